#pragma once

// What the main window shows, read the same way by every window test.

#include <QLineEdit>
#include <QStringList>

#include <vector>

namespace uitest {

// The four result labels, in their order.
QStringList ResultTexts();

// The five input boxes, and their texts, in the order the calculation reads them.
std::vector<QLineEdit*> InputBoxes();
QStringList InputTexts();

} // namespace uitest
