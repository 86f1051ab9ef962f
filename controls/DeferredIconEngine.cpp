#include "controls/DeferredIconEngine.h"

#include <QFile>
#include <utility>

QIcon DeferredIconEngine::icon(const QString& fileName)
{
    return QIcon(new DeferredIconEngine(
        fileName, [fileName] { return QIcon(fileName); }));
}

QIcon DeferredIconEngine::icon(std::function<QIcon()> load)
{
    return QIcon(new DeferredIconEngine(QString(), std::move(load)));
}

DeferredIconEngine::DeferredIconEngine(QString fileName, std::function<QIcon()> load)
    : fileName_(std::move(fileName)), load_(std::move(load))
{}

const QIcon& DeferredIconEngine::loaded()
{
    if (!icon_)
        icon_ = load_();
    return *icon_;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state)
{
    loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // The size asked for is in device pixels already.
    return loaded().pixmap(size, 1.0, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale)
{
    return loaded().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return loaded().availableSizes(mode, state);
}

bool DeferredIconEngine::isNull()
{
    // Asked early and often (a menu item asks when it is added): a missing file is told
    // without reading the picture.
    if (icon_)
        return icon_->isNull();
    return !fileName_.isEmpty() && !QFile::exists(fileName_);
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

QIconEngine* DeferredIconEngine::clone() const
{
    return new DeferredIconEngine(*this);
}
