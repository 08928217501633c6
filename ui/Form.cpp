/*
 * Turns Qt's activation and close events into signals, on which TApplication runs the activation
 * step or quits.
 */
#include "Form.h"

#include <QCloseEvent>
#include <QEvent>

namespace vendaro::qt {

TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        emit WindowActivated();
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    // Directly connected slots run here, before Qt hides the window.
    emit Closed();
}

} // namespace vendaro::qt
