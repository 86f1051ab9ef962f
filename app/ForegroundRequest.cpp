#include "app/ForegroundRequest.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ForegroundRequest::ForegroundRequest(QObject* parent) : QObject(parent) {}

ForegroundRequest::~ForegroundRequest()
{
    disarm();
}

void ForegroundRequest::arm()
{
    // A window that is up already is brought forward now.
    if (QWidget* active = QApplication::activeWindow()) {
        active->raise();
        active->activateWindow();
        return;
    }
    if (!armed_ && qApp) {
        qApp->installEventFilter(this);
        armed_ = true;
    }
}

void ForegroundRequest::disarm()
{
    if (armed_ && qApp)
        qApp->removeEventFilter(this);
    armed_ = false;
}

bool ForegroundRequest::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            disarm();
            widget->raise();
            widget->activateWindow();
        }
    }
    return false;
}
