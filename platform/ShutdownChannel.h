#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/un.h>

// How a second start tells the running editor to quit: a Unix socket named
// after the main window's class in the runtime folder. The client sends one
// request line; the editor answers once it has handled the request.
class ShutdownChannel
{
public:
    static constexpr int ShutdownMessage = 1500;

    static QString socketPath(const QString& runtimeFolder);
    // The Unix socket address of the path, when it fits (sun_path, with its NUL).
    static std::optional<sockaddr_un> socketAddress(const QString& path);
    static QByteArray request(); // the message number and both parameters, 0
    static QByteArray reply();
};
