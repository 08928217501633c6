#include "MessageDialog.h"

#include "Application.h"
#include "Form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TMessageDialog::TMessageDialog(const QString& text, Icon icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(App()->Title());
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
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    text_->setMaximumWidth(screen->geometry().width() / 2);
    body->addWidget(text_, 1);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);                                       // Enter
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept); // Escape rejects: same end

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TMessageDialog::Text() const {
    return text_->text();
}

void TMessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QRect area = screen()->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
         area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

namespace {
void ShowModal(const QString& text, TMessageDialog::Icon icon) {
    TForm* owner = App()->ActiveForm();
    TMessageDialog box(text, icon, owner && owner->isVisible() ? owner : nullptr);
    box.exec();
}
} // namespace

void ShowMessage(const QString& text) {
    ShowModal(text, TMessageDialog::Icon::None);
}

void ShowErrorReport(const QString& message) {
    ShowModal(WithFullStop(message), TMessageDialog::Icon::Stop);
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
