#include "Centring.h"

#include "LayoutGeometry.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace vendaro::qt {

namespace {

// How long a window manager may take to frame a window that has just been shown.
constexpr int FrameWaitMs = 2000;

void MoveToCentre(QWidget* window, const QRect& area) {
    const QSize outer = window->frameGeometry().size();
    const vendaro::app::Point at =
        vendaro::app::CentredPosition(area.width(), area.height(), outer.width(), outer.height());
    window->move(area.x() + at.X, area.y() + at.Y);
}

bool FrameKnown(const QWidget* window) {
    return window->frameGeometry().size() != window->size();
}

// Centres its window again when the window manager's frame first shows up, then goes.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* window, const QRect& area) : QObject(window), area_(area) {
        window->installEventFilter(this);
        QTimer::singleShot(FrameWaitMs, this, [this] { deleteLater(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            FrameKnown(window)) {
            window->removeEventFilter(this);
            MoveToCentre(window, area_);
            deleteLater();
        }
        return false;
    }

private:
    QRect area_;
};

} // namespace

void CentreIn(QWidget* window, const QRect& area) {
    MoveToCentre(window, area);
    if (!FrameKnown(window) && !(window->windowFlags() & Qt::FramelessWindowHint))
        new FrameWatcher(window, area);
}

} // namespace vendaro::qt
