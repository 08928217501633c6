#include "LabelAutoSize.h"

#include "LayoutGeometry.h"

#include <QLabel>
#include <QVariant>

namespace vendaro::qt {

namespace {
constexpr char AnchorProperty[] = "autoSizeAnchor";
}

namespace {
vendaro::app::AutoSizeAnchor Anchor(const QString& name) {
    using vendaro::app::AutoSizeAnchor;
    if (name == QLatin1String("right"))
        return AutoSizeAnchor::Right;
    if (name == QLatin1String("center"))
        return AutoSizeAnchor::Center;
    return AutoSizeAnchor::Left;
}
} // namespace

void AutoSize(QLabel* label) {
    const QRect old = label->geometry();
    const QSize hint = label->text().isEmpty() ? QSize(0, old.height()) : label->sizeHint();
    // The arithmetic is the window layer's, the same for every front end.
    const vendaro::app::Rect sized = vendaro::app::AutoSizedLabel(
        {old.x(), old.y(), old.width(), old.height()}, hint.width(), hint.height(),
        Anchor(label->property(AnchorProperty).toString()));
    label->setGeometry(sized.Left, sized.Top, sized.Width, sized.Height);
}

void AutoSizeLabels(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->property(AnchorProperty).isValid())
            AutoSize(label);
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    AutoSize(label);
}

} // namespace vendaro::qt
