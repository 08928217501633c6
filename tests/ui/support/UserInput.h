#pragma once

// Mouse and keyboard input that goes through the window system as a user's does, so that
// modal boxes and disabled windows stop it.

#include <QPoint>
#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

namespace uitest {

// The offscreen platform warns of every raise and keyboard grab it cannot do; thousands of
// such lines would bury the test's own output.
void SilenceOffscreenNoise();

// Lets deferred work run to its end: posted events, zero timers, window activations.
void Settle();

// A left click at `pos` of `widget` (its centre by default), delivered to the widget's
// top-level window by the window system.
void ClickAt(QWidget* widget, QPoint pos = {});

// A key pressed and released, delivered where the keyboard's input goes: the open popup
// or the focused window.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// Types `text` one character (one code point) per key, as a keyboard layout gives them.
void TypeText(const QString& text);

// Puts `text` on the clipboard and pastes it with Ctrl+V into the focused input box.
void Paste(const QString& text);

// Clicks into `edit`, pastes `text` over all of it and lets the paste settle.
void PasteOver(QLineEdit* edit, const QString& text);

} // namespace uitest
