/*
 * Fits labels to their current text and places a window's controls, measuring here and leaving the
 * arithmetic to the window layer. One label is resized around its anchored edge; a whole window is
 * measured first, scaled in one call, then moved control by control. Both paths look at the
 * label's anchor property: LayOutWindow passes an empty extent for a label without it, while
 * AutoSize treats its absence as left.
 */
#include "LabelAutoSize.h"

#include "LayoutGeometry.h"
#include "WindowScaling.h"

#include <QLabel>
#include <QString>
#include <QVariant>

#include <vector>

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
    // An unset property arrives as an empty string, so it ends here together with unknown names.
    return AutoSizeAnchor::Left;
}
} // namespace

void AutoSize(QLabel* label) {
    const QRect old = label->geometry();
    // An empty text asks for no width but the present height.
    const QSize hint = label->text().isEmpty() ? QSize(0, old.height()) : label->sizeHint();
    // The arithmetic is the window layer's, the same for every front end.
    const vendaro::app::Rect sized = vendaro::app::AutoSizedLabel(
        {old.x(), old.y(), old.width(), old.height()}, hint.width(), hint.height(),
        Anchor(label->property(AnchorProperty).toString()));
    label->setGeometry(sized.Left, sized.Top, sized.Width, sized.Height);
}

void LayOutWindow(QWidget* window, const vendaro::app::WindowSpec& layout) {
    // Both vectors get one entry per stored control, even where no widget was found, because index
    // i later addresses them and scaled.Bounds alike.
    std::vector<QWidget*> controls;
    std::vector<vendaro::app::TextExtent> extents;
    for (const vendaro::app::ControlSpec& stored : layout.Controls) {
        auto* control = window->findChild<QWidget*>(
            QString::fromUtf8(stored.Name.data(), static_cast<qsizetype>(stored.Name.size())));
        controls.push_back(control);
        auto* label = qobject_cast<QLabel*>(control);
        if (!label || !label->property(AnchorProperty).isValid()) {
            extents.push_back({});
            continue;
        }
        const QSize hint = label->text().isEmpty() ? QSize(0, 0) : label->sizeHint();
        extents.push_back({hint.width(), hint.height()});
    }
    const vendaro::app::ScaledWindow scaled =
        vendaro::app::ScaleWindow(layout, vendaro::app::DesignTextHeight, extents);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const vendaro::app::Rect& r = scaled.Bounds[i];
        // A null from a failed lookup is passed over here.
        if (controls[i] && controls[i]->geometry() != QRect(r.Left, r.Top, r.Width, r.Height))
            controls[i]->setGeometry(r.Left, r.Top, r.Width, r.Height);
    }
    const QSize client(scaled.ClientWidth, scaled.ClientHeight);
    if (window->size() != client)
        window->setFixedSize(client);
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    AutoSize(label);
}

} // namespace vendaro::qt
