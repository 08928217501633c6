/*
 * Builds a modal box whose size follows from its text and caption. The constructor measures both,
 * hands the figures to the window layer and applies the widths that come back; the layout then
 * holds the dialog at the resulting size. Showing it centres it on its screen. The two free
 * functions run such a box from the stack and return once it is closed, differing only in the icon
 * they ask for.
 */
#include "MessageDialog.h"

#include "Centring.h"
#include "MessageBoxGeometry.h"
#include "UiTexts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace vendaro::qt {

TMessageDialog::TMessageDialog(const QString& caption, const QString& text, Icon icon,
                               QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setModal(true);

    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    if (icon == Icon::Stop) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("icon"));
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(
            style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(side, side));
        picture->setAlignment(Qt::AlignTop);
        body->addWidget(picture);
    }
    text_ = new QLabel(text, this);
    text_->setObjectName(QStringLiteral("text"));
    // Without this Qt may take a message containing tags for rich text and show it differently
    // from how it was measured.
    text_->setTextFormat(Qt::PlainText);
    // A text that fits in half the screen's width stays on one line; a longer one wraps
    // there. (A wrapping label left to itself would wrap much earlier.) The box is wide
    // enough for its whole caption: the title in the bold caption font, with room for the
    // window menu's icon and the close box beside it.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    QFont captionFont = font();
    captionFont.setBold(true);
    vendaro::app::MessageBoxMeasures measures;
    measures.ScreenWidth = screen->geometry().width();
    // No wrap flag is given, so the rectangle does not cap the result: on a screen 1920 wide it is
    // 960 wide, yet a text needing 1200 still measures about 1200. That excess is what shows the
    // text to be too long for one line.
    measures.TextLineWidth =
        text_->fontMetrics()
            .boundingRect(QRect(0, 0, measures.ScreenWidth / 2, 0), Qt::TextSingleLine, text)
            .width();
    // The title is read back from the window, so setWindowTitle has to come before this.
    measures.CaptionWidth = QFontMetrics(captionFont).horizontalAdvance(windowTitle());
    measures.TitleBarHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const vendaro::app::MessageBoxWidths widths = vendaro::app::MessageBoxWidth(measures);
    text_->setWordWrap(widths.Wraps);
    text_->setMinimumWidth(widths.TextWidth);
    text_->setMaximumWidth(widths.WrapWidth);
    body->addWidget(text_, 1);

    ok_ = new QPushButton(QString::fromUtf8(vendaro::app::OkCaption.data(),
                                            static_cast<qsizetype>(vendaro::app::OkCaption.size())),
                          this);
    ok_->setDefault(true);                                       // Enter
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept); // Escape rejects: same end

    auto* buttons = new QHBoxLayout;
    // Equal stretches on both sides keep the button in the middle whatever width the text takes.
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // In a vertical layout a strut sets a minimum width, so a short text under a long caption
    // still gets a box wide enough for the caption.
    layout->addStrut(widths.CaptionFit);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TMessageDialog::Text() const {
    return text_->text();
}

// Centring waits for the show event because in the constructor the layout has not yet given the
// dialog its final size.
void TMessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreIn(this, screen()->geometry());
}

namespace {
void ShowModal(const QString& caption, const QString& text, TMessageDialog::Icon icon,
               QWidget* owner) {
    // A hidden owner counts as none; the constructor then measures against the primary screen
    // instead of the owner's.
    TMessageDialog box(caption, text, icon, owner && owner->isVisible() ? owner : nullptr);
    box.exec();
}
} // namespace

void ShowMessage(const QString& caption, const QString& text, QWidget* owner) {
    ShowModal(caption, text, TMessageDialog::Icon::None, owner);
}

void ShowErrorReport(const QString& caption, const QString& text, QWidget* owner) {
    ShowModal(caption, text, TMessageDialog::Icon::Stop, owner);
}

} // namespace vendaro::qt
