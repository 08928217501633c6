#pragma once

#include <QProxyStyle>

class QFont;
class QWidget;

namespace vendaro::qt {

// The classic desktop style, with bold text drawn the way the classic desktop draws a face
// that has no bold of its own (as "MS Sans Serif" has none): every glyph one pixel wider and
// struck twice, one pixel apart. That keeps bold captions the widths the layout expects.
// It also draws the flat input boxes of the sheet diagram (property "boxedEdit"): white, in
// a one-pixel frame, without the cost of a style sheet.
// The program disables only a whole window (the main window under the About window), and a
// window disabled that way keeps its look on the classic desktop: nothing is drawn greyed.
class TClassicStyle : public QProxyStyle {
    Q_OBJECT
public:
    TClassicStyle();

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
};

// Whether bold in this font must be made by overstriking.
bool NeedsSyntheticBold(const QFont& font);

// Gives every bold control below root (root included) the one pixel of extra advance per
// glyph that overstruck bold takes, and takes it away again from the regular ones.
void ApplySyntheticBold(QWidget* root);

} // namespace vendaro::qt
