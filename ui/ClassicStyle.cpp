#include "ClassicStyle.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace vendaro::qt {

TClassicStyle::TClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

bool NeedsSyntheticBold(const QFont& font) {
    if (!font.bold())
        return false;
    static QHash<QString, bool> lacksBold;
    const QString family = font.family();
    auto it = lacksBold.find(family);
    if (it == lacksBold.end()) {
        const QStringList styles = QFontDatabase::styles(family);
        const bool hasBold = std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
            return QFontDatabase::weight(family, style) >= QFont::Bold;
        });
        it = lacksBold.insert(family, !styles.isEmpty() && !hasBold);
    }
    return *it;
}

void TClassicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                 const QPalette& palette, bool /*enabled*/, const QString& text,
                                 QPalette::ColorRole textRole) const {
    // Text is drawn as enabled always (no etched grey): see the class comment.
    QProxyStyle::drawItemText(painter, rect, flags, palette, true, text, textRole);
    if (NeedsSyntheticBold(painter->font())) {
        // The second stroke lies one device pixel to the right: at a scale above 1 a whole
        // logical pixel would smear each letter into the next.
        const qreal offset = 1.0 / painter->device()->devicePixelRatioF();
        painter->save();
        painter->translate(offset, 0);
        QProxyStyle::drawItemText(painter, rect, flags, palette, true, text, textRole);
        painter->restore();
    }
}

namespace {
// When option is a disabled option of type Option, draws a copy of it that says "enabled"
// and returns true; otherwise draws nothing and returns false.
template <class Option, class Draw> bool DrawAsEnabled(const QStyleOption* option, Draw draw) {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    if (!typed || (typed->state & QStyle::State_Enabled))
        return false;
    Option enabled = *typed;
    enabled.state |= QStyle::State_Enabled;
    draw(&enabled);
    return true;
}
} // namespace

void TClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const auto draw = [&](const QStyleOption* shown) {
        QProxyStyle::drawControl(element, shown, painter, widget);
    };
    if (!DrawAsEnabled<QStyleOptionButton>(option, draw) &&
        !DrawAsEnabled<QStyleOptionComboBox>(option, draw))
        draw(option);
}

void TClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto draw = [&](const QStyleOptionComplex* shown) {
        QProxyStyle::drawComplexControl(control, shown, painter, widget);
    };
    if (!DrawAsEnabled<QStyleOptionComboBox>(option, draw) &&
        !DrawAsEnabled<QStyleOptionGroupBox>(option, draw))
        draw(option);
}

QPixmap TClassicStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                           const QStyleOption* option) const {
    if (mode == QIcon::Disabled)
        return pixmap; // pictures and glyphs of a disabled window are not greyed
    return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

void TClassicStyle::polish(QPalette& palette) {
    QProxyStyle::polish(palette);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Disabled, r, palette.brush(QPalette::Inactive, r));
    }
}

namespace {
// The input boxes on the sheet diagram: white, in a one-pixel frame of the text colour,
// one pixel of room left and right of the text.
bool IsBoxedEdit(const QWidget* widget) {
    return widget && widget->property("boxedEdit").toBool();
}
} // namespace

void TClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelLineEdit && IsBoxedEdit(widget)) {
        // The frame is four filled strips one logical pixel thick: a one-pixel outline
        // would fall between device pixels at a scale of 1.5 and lose two of its sides.
        const QRectF r(option->rect);
        const QColor line = option->palette.color(QPalette::Active, QPalette::WindowText);
        painter->fillRect(r, Qt::white);
        painter->fillRect(QRectF(r.left(), r.top(), r.width(), 1), line);
        painter->fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), line);
        painter->fillRect(QRectF(r.left(), r.top(), 1, r.height()), line);
        painter->fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), line);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect TClassicStyle::subElementRect(SubElement element, const QStyleOption* option,
                                    const QWidget* widget) const {
    if (element == SE_LineEditContents && IsBoxedEdit(widget))
        return option->rect.adjusted(2, 1, -2, -1);
    return QProxyStyle::subElementRect(element, option, widget);
}

namespace {
// The advance a font adds to every glyph, in pixels; 0 also for a font whose spacing was
// never set (percentage spacing of 0 or 100 adds nothing). Setting a font on a widget
// that already has the advance wanted would only re-resolve the fonts of all its children.
qreal ExtraAdvance(const QFont& font) {
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        return font.letterSpacing();
    const qreal percent = font.letterSpacing();
    return percent == 0.0 || percent == 100.0 ? 0.0 : -1.0; // -1: some other, relative advance
}
} // namespace

void ApplySyntheticBold(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root); // parents come before their children
    for (QWidget* widget : widgets) {
        const qreal spacing = NeedsSyntheticBold(widget->font()) ? 1.0 : 0.0;
        if (ExtraAdvance(widget->font()) != spacing) {
            QFont font = widget->font();
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
            widget->setFont(font);
        }
    }
}

} // namespace vendaro::qt
