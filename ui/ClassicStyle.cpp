#include "ClassicStyle.h"

#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QStyleFactory>
#include <QWidget>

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

void ApplySyntheticBold(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root); // parents come before their children
    for (QWidget* widget : widgets) {
        const qreal spacing = NeedsSyntheticBold(widget->font()) ? 1.0 : 0.0;
        if (widget->font().letterSpacing() != spacing ||
            widget->font().letterSpacingType() != QFont::AbsoluteSpacing) {
            QFont font = widget->font();
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
            widget->setFont(font);
        }
    }
}
