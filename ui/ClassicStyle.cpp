#include "ClassicStyle.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

#include <algorithm>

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
                                 const QPalette& palette, bool enabled, const QString& text,
                                 QPalette::ColorRole textRole) const {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    if (NeedsSyntheticBold(painter->font()))
        QProxyStyle::drawItemText(painter, rect.translated(1, 0), flags, palette, enabled, text,
                                  textRole);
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
        painter->save();
        painter->fillRect(option->rect, Qt::white);
        painter->setPen(option->palette.color(QPalette::Active, QPalette::WindowText));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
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
