#pragma once

// How the controls of the layouts are made on Win32: each kind of control of the table has
// a window class and the styles it is made with (ControlClassOf), and MakeControl makes one
// from its row, with its font and what its kind sets up after it is made.

#include "ControlTable.h"
#include "Fonts.h"

#include <windows.h>

#include <optional>

namespace vendaro::win32 {

enum class ControlKind {
    Panel,        // QFrame: the program's own panel class
    Picture,      // QLabel that does not size itself: drawn by its window
    Label,        // QLabel that sizes itself to its text
    List,         // QComboBox: a drop-down list
    InputBox,     // QLineEdit with a 3-D edge
    FlatInputBox, // QLineEdit with a one-pixel border
    GroupBox,     // QGroupBox
    Button,       // QPushButton
};

// The kind of a control of the layout; none for a class the front end cannot make.
std::optional<ControlKind> KindOf(const app::ControlSpec& control);

struct ControlClass {
    ControlKind Kind;
    const wchar_t* WindowClass;
    DWORD Style; // besides WS_CHILD | WS_VISIBLE; WS_TABSTOP goes where Tab gives no focus
    DWORD ExStyle;
    // The height a control is made with, in its layout's heights: a list's takes the room
    // of its dropped entries below the field.
    int HeightFactor;
};
const ControlClass& ControlClassOf(ControlKind kind);

// Where and how a control is made, besides its row of the layout.
struct ControlPlacement {
    HWND Parent;
    app::Rect Bounds; // at the screen's resolution, in the parent's client area
    int Id;
    DWORD ButtonStyle;   // added to a push button's: BS_PUSHBUTTON, or BS_OWNERDRAW
    int ListEntryHeight; // of a list's dropped entries, at the screen's resolution
};

// A drop-down list's field as high as the layout says, its dropped entries as given.
void SetListHeights(HWND list, int fieldHeight, int entryHeight);

// Makes a control; throws if its kind is unknown or the system cannot make it.
HWND MakeControl(const app::ControlSpec& stored, const ControlPlacement& placement,
                 WindowFonts& fonts);

} // namespace vendaro::win32
