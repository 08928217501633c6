#pragma once

#include <QWidget>

namespace vendaro::qt {

// Builds a window's controls from its stored layout (a generated Ui:: class).
template <class Layout> Layout* BuildControls(QWidget* window) {
    auto* layout = new Layout;
    layout->setupUi(window);
    return layout;
}

// A window of the program, as the application object knows it: built hidden from its
// stored layout, then given its creation step; told when it becomes the program's
// focused window after another window (or none) was. It reports its activation and its
// close to whoever listens (the application object).
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The creation step, run once by TApplication::CreateForm after the program-wide
    // reference to this window has been filled.
    virtual void FormCreate() {}

    // Runs when this window becomes the program's focused window and another of its
    // windows, or none, was that before.
    virtual void FormActivate() {}

signals:
    // The platform made this window the active window (the application object decides
    // whether that runs the activation handler).
    void WindowActivated();
    // Emitted each time the activation handler has run.
    void Activated();
    // The window was closed.
    void Closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace vendaro::qt
