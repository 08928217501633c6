#include "LabelAutoSize.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace vendaro::qt {

namespace {
constexpr char AnchorProperty[] = "autoSizeAnchor";
}

void AutoSize(QLabel* label) {
    const QString anchor = label->property(AnchorProperty).toString();
    const QRect old = label->geometry();
    const QSize hint = label->text().isEmpty() ? QSize(0, old.height()) : label->sizeHint();
    const int width = hint.width();
    const int height = std::max(old.height(), hint.height());
    int left = old.x();
    if (anchor == QLatin1String("right"))
        left = old.x() + old.width() - width;
    else if (anchor == QLatin1String("center"))
        left = old.x() + (old.width() - width) / 2;
    label->setGeometry(left, old.y(), width, height);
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
