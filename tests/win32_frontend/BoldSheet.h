#pragma once

// A window of the test's own for a screenshot: the program's bold texts, drawn on the left as
// the program draws its bold at a resolution and on the right in the face's own bold as the
// system draws it, line by line, to compare the two.

#include <windows.h>

namespace win32test {

// Shows the sheet, drawn; the window stays until the test ends.
HWND ShowBoldSheet(int dpi);

} // namespace win32test
