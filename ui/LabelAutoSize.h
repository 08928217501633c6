#pragma once

class QLabel;
class QString;
class QWidget;

namespace vendaro::qt {

// Labels size themselves to their text on one line. Each keeps the edge that its
// "autoSizeAnchor" property names in the window layout ("left", "right" or "center"),
// so columns stay aligned whatever face the font falls back to.
void AutoSize(QLabel* label);

// AutoSize for every label below root that carries the property.
void AutoSizeLabels(QWidget* root);

// Sets a label's text and sizes it anew.
void SetLabelText(QLabel* label, const QString& text);

} // namespace vendaro::qt
