#pragma once

#include <QObject>

// Brings the application forward as far as an X11 or Wayland desktop lets a
// program do so: before any window exists there is nothing to raise, so the
// next top-level window shown (the password prompt) is raised and asks for
// activation. Qt passes on a launcher's startup token with the first window.
class ForegroundRequest : public QObject
{
    Q_OBJECT

public:
    explicit ForegroundRequest(QObject* parent = nullptr);
    ~ForegroundRequest() override;

    void arm(); // for the next top-level window shown

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void disarm();

    bool armed_ = false;
};
