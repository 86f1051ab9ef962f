#include "app/DeferredWindowIcon.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>

DeferredWindowIcon::DeferredWindowIcon(QIcon (*load)(), QObject* parent)
    : QObject(parent), load_(load)
{
    if (qApp) {
        qApp->installEventFilter(this);
        watching_ = true;
    }
}

DeferredWindowIcon::~DeferredWindowIcon()
{
    stopWatching();
}

void DeferredWindowIcon::stopWatching()
{
    if (watching_ && qApp)
        qApp->removeEventFilter(this);
    watching_ = false;
}

bool DeferredWindowIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        stopWatching();
        // Queued, so that the paint this belongs to is done and on the screen first.
        QMetaObject::invokeMethod(
            this, [this] { QApplication::setWindowIcon(load_()); }, Qt::QueuedConnection);
    }
    return false;
}
