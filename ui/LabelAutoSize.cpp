/*
 * Fits labels to the text they hold by measuring them with Qt and leaving the arithmetic to the
 * window layer. LayOutWindow measures every self-sizing label first, has the whole window scaled
 * in one call, then applies the resulting rectangles. SetLabelText later resizes a single label
 * without moving its neighbours. Both tie a widget to its row of the layout table by object name.
 */
#include "LabelAutoSize.h"

#include "LayoutGeometry.h"
#include "WindowScaling.h"

#include <QLabel>
#include <QString>

#include <stdexcept>
#include <string>
#include <vector>

namespace vendaro::qt {

namespace {
// A label sized to its text, keeping the edge its row of the table anchors.
void AutoSize(QLabel* label, vendaro::app::AutoSizeAnchor anchor) {
    const QRect old = label->geometry();
    // An empty label shrinks to zero width but keeps its present height.
    const QSize hint = label->text().isEmpty() ? QSize(0, old.height()) : label->sizeHint();
    // The arithmetic is the window layer's, the same for every front end.
    const vendaro::app::Rect sized = vendaro::app::AutoSizedLabel(
        {old.x(), old.y(), old.width(), old.height()}, hint.width(), hint.height(), anchor);
    label->setGeometry(sized.Left, sized.Top, sized.Width, sized.Height);
}

bool SizesItself(const vendaro::app::ControlSpec& stored) {
    return stored.Class == vendaro::app::ControlClass::Label &&
           stored.Anchor != vendaro::app::AutoSizeAnchor::None;
}
} // namespace

void LayOutWindow(QWidget* window, const vendaro::app::WindowSpec& layout) {
    std::vector<QWidget*> controls;
    std::vector<vendaro::app::TextExtent> extents;
    for (const vendaro::app::ControlSpec& stored : layout.Controls) {
        auto* control = window->findChild<QWidget*>(
            QString::fromUtf8(stored.Name.data(), static_cast<qsizetype>(stored.Name.size())));
        // A control that is not found is stored as null, so that index i means the same row in
        // controls, extents and scaled.Bounds.
        controls.push_back(control);
        auto* label = qobject_cast<QLabel*>(control);
        if (!label || !SizesItself(stored)) {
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
        // The client size is applied separately below; here missing controls are skipped, and
        // those already in place are left untouched.
        if (controls[i] && controls[i]->geometry() != QRect(r.Left, r.Top, r.Width, r.Height))
            controls[i]->setGeometry(r.Left, r.Top, r.Width, r.Height);
    }
    const QSize client(scaled.ClientWidth, scaled.ClientHeight);
    if (window->size() != client)
        window->setFixedSize(client);
}

void SetLabelText(QLabel* label, const QString& text, const vendaro::app::WindowSpec& layout) {
    // The text goes in first because AutoSize measures whatever the label holds at that moment.
    label->setText(text);
    const std::string name = label->objectName().toStdString();
    const vendaro::app::ControlSpec* stored = vendaro::app::FindControl(layout, name);
    if (!stored || !SizesItself(*stored))
        throw std::logic_error("a text for a label that does not size itself");
    AutoSize(label, stored->Anchor);
}

} // namespace vendaro::qt
