// Checks the generated control tables against the windows that Qt builds from the same
// layout files. uic reads the .ui files with its own XML reader and Qt applies every
// property, so this compares the table with what the Linux program really shows, by a
// road that shares nothing with the generator.

#include "ControlTable.h"

#include "ui_Unit1.h"
#include "ui_Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace vendaro::app {

// Readable failures for the table's own types.
void PrintTo(FocusPolicy focus, std::ostream* out) {
    // Indexed by the enumerator's value, so the names must keep FocusPolicy's declaration order:
    // StrongFocus is 3 and picks the fourth.
    constexpr const char* names[] = {"NoFocus", "TabFocus", "ClickFocus", "StrongFocus",
                                     "WheelFocus"};
    *out << names[static_cast<int>(focus)];
}
void PrintTo(const Alignment& alignment, std::ostream* out) {
    // Both arrays follow the declaration order of their enums; a default Alignment prints as
    // "left, centre".
    constexpr const char* across[] = {"left", "centre", "right"};
    constexpr const char* down[] = {"top", "centre", "bottom"};
    *out << across[static_cast<int>(alignment.Horizontal)] << ", "
         << down[static_cast<int>(alignment.Vertical)];
}
// The channels are widened to int because a std::uint8_t would be streamed as a character.
void PrintTo(const Rgb& rgb, std::ostream* out) {
    *out << "rgb(" << int{rgb.Red} << ", " << int{rgb.Green} << ", " << int{rgb.Blue} << ")";
}

} // namespace vendaro::app

namespace {

using namespace vendaro;
using namespace vendaro::app;

// The length is passed along because a string_view need not end in a null character.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The words are the values of the layout's autoSizeAnchor property. None gives an empty string,
// equal to what toString() returns for a widget without that property.
QString AnchorName(AutoSizeAnchor anchor) {
    switch (anchor) {
    case AutoSizeAnchor::Left:
        return QStringLiteral("left");
    case AutoSizeAnchor::Right:
        return QStringLiteral("right");
    case AutoSizeAnchor::Center:
        return QStringLiteral("center");
    case AutoSizeAnchor::None:
        break;
    }
    return {};
}

// A plain frame falls through to the empty string too, so the table must hold no text for it.
QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return {}; // a combo box's entries come from the paper-format table, not from here
}

// A list is flat when its frame is off; other widgets carry the boxedEdit property, which reads as
// false where it is not set.
bool IsFlat(const QWidget* widget) {
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return !combo->hasFrame();
    return widget->property("boxedEdit").toBool();
}

// 0 stands for "not an edit". An edit whose layout sets no limit reports Qt's default of 32767,
// and the table must hold that number.
int MaxLengthOf(const QWidget* widget) {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit ? edit->maxLength() : 0;
}

// The colour a control paints in place of the system's: a panel's filled face, a list's
// face (Button) and entries (Base), the same in every state.
std::optional<Rgb> BackgroundOf(const QWidget* widget) {
    // Qt sets this attribute when a widget is given a palette of its own; a palette merely
    // inherited counts as no background.
    if (!widget->testAttribute(Qt::WA_SetPalette))
        return std::nullopt;
    const bool list = qobject_cast<const QComboBox*>(widget) != nullptr;
    const QPalette::ColorRole role = list ? QPalette::Button : QPalette::Window;
    const QPalette& palette = widget->palette();
    const QColor colour = palette.color(QPalette::Active, role);
    // The active colour is the reference for the other two groups. The checks are EXPECTs because
    // gtest's ASSERTs cannot be used in a function that returns a value.
    for (const QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(palette.color(group, role), colour) << group;
        if (list) {
            EXPECT_EQ(palette.color(group, QPalette::Base), colour) << group;
        }
    }
    // The loop leaves out the active group, so a list's active Base is compared here. A panel's
    // Window colour is painted only if the widget fills its background.
    if (list) {
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), colour);
    } else {
        EXPECT_TRUE(widget->autoFillBackground());
    }
    return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
               static_cast<std::uint8_t>(colour.blue())};
}

// Left and vertically centred are the defaults, so neither flag is tested: AlignRight with
// AlignVCenter becomes Right and Center.
Alignment AlignmentOf(Qt::Alignment flags) {
    Alignment alignment;
    if (flags & Qt::AlignHCenter)
        alignment.Horizontal = HorizontalAlignment::Center;
    else if (flags & Qt::AlignRight)
        alignment.Horizontal = HorizontalAlignment::Right;
    if (flags & Qt::AlignTop)
        alignment.Vertical = VerticalAlignment::Top;
    else if (flags & Qt::AlignBottom)
        alignment.Vertical = VerticalAlignment::Bottom;
    return alignment;
}

// Qt's policies are bit masks (StrongFocus is 11), so they are mapped by name and cannot be cast
// to the table's consecutive values.
FocusPolicy FocusOf(Qt::FocusPolicy policy) {
    switch (policy) {
    case Qt::TabFocus:
        return FocusPolicy::TabFocus;
    case Qt::ClickFocus:
        return FocusPolicy::ClickFocus;
    case Qt::StrongFocus:
        return FocusPolicy::StrongFocus;
    case Qt::WheelFocus:
        return FocusPolicy::WheelFocus;
    case Qt::NoFocus:
        break;
    }
    return FocusPolicy::NoFocus;
}

bool IsDefault(const QWidget* widget) {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    return button && button->isDefault();
}

std::vector<QString> ItemsOf(const QWidget* widget) {
    std::vector<QString> items;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(combo->itemText(i));
    return items;
}

// -1 marks a widget without a list, and is also what an empty combo box reports.
int CurrentIndexOf(const QWidget* widget) {
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    return combo ? combo->currentIndex() : -1;
}

// The values the table gained with its generator, each against the one Qt applied.
void CompareLooksWithQt(const ControlSpec& control, const QWidget* widget) {
    EXPECT_EQ(MaxLengthOf(widget), control.MaxLength);
    EXPECT_EQ(BackgroundOf(widget), control.Background);
    // Only labels are compared; the Align value of other controls goes unchecked.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        EXPECT_EQ(AlignmentOf(label->alignment()), control.Align);
    }
    EXPECT_EQ(FocusOf(widget->focusPolicy()), control.Focus);
    EXPECT_EQ(IsDefault(widget), control.Default);
    EXPECT_EQ(widget->accessibleName(), FromView(control.AccessibleName));
    std::vector<QString> items;
    for (std::string_view item : control.Items)
        items.push_back(FromView(item));
    EXPECT_EQ(ItemsOf(widget), items);
    EXPECT_EQ(CurrentIndexOf(widget), control.CurrentIndex);
}

// The window's Tab cycle as Qt built it, from its first tab stop round to it again.
std::vector<QString> QtTabCycle(QWidget* first) {
    std::vector<QString> cycle;
    QWidget* widget = first;
    // Qt's focus chain is a ring, so the body runs once before the end test, or the first widget
    // would end the walk at once. Strong and wheel focus contain the Tab bit and count as stops.
    // The limit of 100 names ends a walk that keeps finding stops without returning to its start.
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            cycle.push_back(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first && cycle.size() < 100);
    return cycle;
}

// Checks both directions, table to window and window to table, then the Tab order. EXPECT lets one
// run report several differences; ASSERT guards what later lines dereference and leaves only this
// function.
void CompareWithQt(const WindowSpec& stored, QWidget& window) {
    EXPECT_EQ(window.objectName(), FromView(stored.Name));
    EXPECT_EQ(window.windowTitle(), FromView(stored.Caption));
    EXPECT_EQ(window.width(), stored.ClientWidth);
    EXPECT_EQ(window.height(), stored.ClientHeight);

    for (const ControlSpec& control : stored.Controls) {
        // Puts the control's name on every failure in this pass, those from CompareLooksWithQt
        // included.
        SCOPED_TRACE(std::string(control.Name));
        auto* widget = window.findChild<QWidget*>(FromView(control.Name));
        ASSERT_NE(widget, nullptr);
        // The exact class name is compared, so a subclass would not pass.
        EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()),
                  FromView(schema::UiName(control.Class)));
        EXPECT_EQ(widget->parentWidget()->objectName(), FromView(control.Parent));
        // Qt gives the geometry relative to the parent widget, so the table's bounds are too.
        const QRect geometry = widget->geometry();
        EXPECT_EQ(geometry.x(), control.Bounds.Left);
        EXPECT_EQ(geometry.y(), control.Bounds.Top);
        EXPECT_EQ(geometry.width(), control.Bounds.Width);
        EXPECT_EQ(geometry.height(), control.Bounds.Height);
        EXPECT_EQ(TextOf(widget), FromView(control.Text));
        EXPECT_EQ(widget->font().bold(), control.Bold);
        EXPECT_EQ(widget->font().pointSize(), control.PointSize);
        EXPECT_EQ(widget->property("autoSizeAnchor").toString(), AnchorName(control.Anchor));
        EXPECT_EQ(IsFlat(widget), control.Flat);
        CompareLooksWithQt(control, widget);
    }

    // Every named control of the window is in the table.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // findChildren also returns widgets that Qt creates inside its controls; these are unnamed
        // or have a "qt_" name and have no row in the table.
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        EXPECT_NE(FindControl(stored, name.toStdString()), nullptr) << name.toStdString();
    }

    std::vector<QString> tableCycle;
    for (const ControlSpec* control : TabCycle(stored))
        tableCycle.push_back(FromView(control->Name));
    ASSERT_FALSE(tableCycle.empty());
    // Qt's ring is entered at the table's first stop, so both lists start at the same control and
    // can be compared element by element.
    auto* first = window.findChild<QWidget*>(tableCycle.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(QtTabCycle(first), tableCycle);
}

// Layout is a class that uic generated. The window is built but not shown, and it owns the
// children that setupUi creates.
template <class Layout> void CheckLayout(const WindowSpec& stored) {
    QWidget window;
    Layout layout;
    layout.setupUi(&window);
    CompareWithQt(stored, window);
}

TEST(ControlTable, MainWindowMatchesTheQtWindow) {
    CheckLayout<Ui::TfmMain>(TfmMainLayout);
}

TEST(ControlTable, AboutWindowMatchesTheQtWindow) {
    CheckLayout<Ui::TAboutBox>(TAboutBoxLayout);
}

TEST(ControlTable, IdentifiersAreDistinctAndClearOfTheDialogManagers) {
    for (const WindowSpec* stored : {&TfmMainLayout, &TAboutBoxLayout}) {
        // Starts afresh for each window: identifiers must differ within a window but may recur in
        // the other.
        std::vector<int> seen;
        for (const ControlSpec& control : stored->Controls) {
            const int id = ControlId(*stored, control);
            EXPECT_GE(id, FirstControlId);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0);
            // Looking the identifier up by name must agree with looking it up by control.
            EXPECT_EQ(ControlId(*stored, control.Name), id);
            seen.push_back(id);
        }
    }
    // An unknown name gives 0.
    EXPECT_EQ(ControlId(TfmMainLayout, "noSuchControl"), 0);
}

} // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen while QApplication is constructed, so this comes first. A
    // value already in the environment wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window font of the layouts: 8 points, which every control takes unless it sets
    // another size.
    QFont font = QApplication::font();
    font.setPointSize(8);
    // Set before any test builds a window, since widgets take the application's font as their
    // starting point.
    QApplication::setFont(font);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
