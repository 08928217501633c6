#include "Form.h"

#include "Application.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindow>

TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        App()->FormActivated(this);
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    App()->FormClosed(this);
}

void TForm::SetFormEnabled(bool enabled) {
    setEnabled(enabled);
}
