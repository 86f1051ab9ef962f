#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>
#include <functional>
#include <optional>

// An icon made only when it is first drawn or measured. Reading any picture loads Qt's image
// format plugins, which costs more than the first paint of a window whose pictures sit in
// menus nobody has opened yet.
class DeferredIconEngine : public QIconEngine
{
public:
    // The icon QIcon(fileName) would be, read on first use.
    static QIcon icon(const QString& fileName);
    // The icon `load` makes, made on first use; until then it counts as not null.
    static QIcon icon(std::function<QIcon()> load);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    DeferredIconEngine(QString fileName, std::function<QIcon()> load);
    DeferredIconEngine(const DeferredIconEngine& other) = default;

    const QIcon& loaded();

    QString fileName_; // empty when made by a function
    std::function<QIcon()> load_;
    std::optional<QIcon> icon_;
};
