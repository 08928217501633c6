#include "Form.h"

#include "Application.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindow>

#include <algorithm>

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
    if (QWindow* window = windowHandle())
        window->setFlag(Qt::WindowDoesNotAcceptFocus, !enabled);
}

void TForm::CentreIn(const QRect& area) {
    const QSize outer = frameGeometry().size();
    move(std::max(0, (area.width() - outer.width()) / 2),
         std::max(0, (area.height() - outer.height()) / 2));
}
