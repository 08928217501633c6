#pragma once

class QRect;
class QWidget;

namespace vendaro::qt {

// Puts a window's outer frame (title bar and borders included) in the middle of area, in
// screen coordinates, with a negative offset clamped to the area's own origin. A window
// manager frames a window only after it is shown; until its frame is known the window is
// centred by its client area and centred again, once, when the frame arrives.
void CentreIn(QWidget* window, const QRect& area);

} // namespace vendaro::qt
