#pragma once

#include <QIcon>
#include <QObject>

// Sets the application's window icon once the first window has painted:
// loading the icon's images costs the first paint time and shows nothing
// before a window is on the screen anyway. Ends its watch when done.
class DeferredWindowIcon : public QObject
{
public:
    explicit DeferredWindowIcon(QIcon (*load)(), QObject* parent = nullptr);
    ~DeferredWindowIcon() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stopWatching();

    QIcon (*load_)();
    bool watching_ = false;
};
