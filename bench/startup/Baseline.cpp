// The yardstick for the start-up benchmark: a bare Qt Widgets window of the main window's
// size with the same kinds and number of controls, in the same places, and nothing else
// (default style, default font, no resources, no image decoding). The controls come from the
// main window's control table, which the build generates from its layout.

#include "ControlTable.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstddef>

namespace {

using vendaro::app::ControlSpec;
using vendaro::app::TfmMainLayout;

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Place(QWidget* widget, const ControlSpec& stored) {
    widget->setGeometry(stored.Bounds.Left, stored.Bounds.Top, stored.Bounds.Width,
                        stored.Bounds.Height);
}

// A picture: a plain fill of a colour of its own.
QWidget* Picture(QWidget* parent, const ControlSpec& stored, QColor colour) {
    QPixmap pixmap(stored.Bounds.Width, stored.Bounds.Height);
    pixmap.fill(colour);
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    Place(label, stored);
    return label;
}

// A label; one that sizes itself to its text, which the program sets at run time, gets a
// stand-in text and its size from it.
QWidget* Label(QWidget* parent, const ControlSpec& stored) {
    const bool setAtRunTime = stored.Text.empty();
    auto* label =
        new QLabel(setAtRunTime ? QStringLiteral("не рассчитано") : Utf8(stored.Text), parent);
    Place(label, stored);
    if (stored.Bounds.Width == 0)
        label->adjustSize();
    return label;
}

QWidget* Button(QWidget* parent, const ControlSpec& stored, QColor glyphColour) {
    QPixmap glyph(32, 32);
    glyph.fill(glyphColour);
    auto* button = new QPushButton(QIcon(glyph), Utf8(stored.Text), parent);
    button->setIconSize(QSize(32, 32));
    Place(button, stored);
    return button;
}

QWidget* List(QWidget* parent, const ControlSpec& stored) {
    auto* combo = new QComboBox(parent);
    for (const std::string_view item : stored.Items)
        combo->addItem(Utf8(item));
    combo->setCurrentIndex(stored.CurrentIndex);
    Place(combo, stored);
    return combo;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFixedSize(TfmMainLayout.ClientWidth, TfmMainLayout.ClientHeight);

    // The two pictures and the four buttons' glyphs, in the order of the table.
    const std::array pictureColours{QColor(200, 220, 240), QColor(240, 220, 200)};
    const std::array glyphColours{QColor(Qt::darkGreen), QColor(Qt::darkYellow),
                                  QColor(Qt::darkBlue), QColor(Qt::darkRed)};
    std::size_t pictures = 0;
    std::size_t buttons = 0;
    // The table lists parents before their children.
    QMap<QString, QWidget*> made{{Utf8(TfmMainLayout.Name), &window}};
    for (const ControlSpec& stored : TfmMainLayout.Controls) {
        QWidget* parent = made.value(Utf8(stored.Parent), &window);
        QWidget* control = nullptr;
        if (stored.Class == vendaro::app::ControlClass::Frame) {
            auto* panel = new QFrame(parent);
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            panel->setLineWidth(2);
            Place(panel, stored);
            control = panel;
        } else if (stored.Class == vendaro::app::ControlClass::GroupBox) {
            control = new QGroupBox(Utf8(stored.Text), parent);
            Place(control, stored);
        } else if (stored.Class == vendaro::app::ControlClass::Label &&
                   stored.Anchor == vendaro::app::AutoSizeAnchor::None) {
            control = Picture(parent, stored, pictureColours[pictures++ % pictureColours.size()]);
        } else if (stored.Class == vendaro::app::ControlClass::Label) {
            control = Label(parent, stored);
        } else if (stored.Class == vendaro::app::ControlClass::ComboBox) {
            control = List(parent, stored);
        } else if (stored.Class == vendaro::app::ControlClass::LineEdit) {
            control = new QLineEdit(QStringLiteral("100"), parent);
            Place(control, stored);
        } else if (stored.Class == vendaro::app::ControlClass::PushButton) {
            control = Button(parent, stored, glyphColours[buttons++ % glyphColours.size()]);
        }
        if (control)
            made.insert(Utf8(stored.Name), control);
    }

    window.show();
    return app.exec();
}
