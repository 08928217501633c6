#pragma once

class QLabel;
class QString;
class QWidget;

namespace vendaro::app {
struct WindowSpec;
}

namespace vendaro::qt {

// The window laid out by the window layer's scaling rule for the texts its controls hold:
// labels sized to them, caption columns moved rather than clipped in a wider face, and
// containers and the window grown to keep their margins (nothing moves in the layout's own
// face). Qt itself scales the whole window on a screen of another resolution, so the rule
// runs at the layout's own text height here.
void LayOutWindow(QWidget* window, const vendaro::app::WindowSpec& layout);

// Sets a label's text and sizes it anew on one line, keeping the edge that its row of the
// window's table anchors, so columns stay aligned whatever face the font falls back to.
void SetLabelText(QLabel* label, const QString& text, const vendaro::app::WindowSpec& layout);

} // namespace vendaro::qt
