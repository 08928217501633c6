#pragma once

class QLabel;
class QString;
class QWidget;

namespace vendaro::app {
struct WindowSpec;
}

namespace vendaro::qt {

// Labels size themselves to their text on one line. Each keeps the edge that its
// "autoSizeAnchor" property names in the window layout ("left", "right" or "center"),
// so columns stay aligned whatever face the font falls back to.
void AutoSize(QLabel* label);

// The window laid out by the window layer's scaling rule for the texts its controls hold:
// labels sized to them, caption columns moved rather than clipped in a wider face, and
// containers and the window grown to keep their margins (nothing moves in the layout's own
// face). Qt itself scales the whole window on a screen of another resolution, so the rule
// runs at the layout's own text height here.
void LayOutWindow(QWidget* window, const vendaro::app::WindowSpec& layout);

// Sets a label's text and sizes it anew.
void SetLabelText(QLabel* label, const QString& text);

} // namespace vendaro::qt
