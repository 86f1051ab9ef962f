#include "app/LastChance.h"

#include "app/StartFailure.h"
#include "controls/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <dlfcn.h>

QString LastChance::text(const StartFailure& failure, const QString& module, quintptr offset)
{
    const QString stop = failure.message.endsWith(u'.') ? QString() : QStringLiteral(".");
    return QStringLiteral("Exception %1 in module %2 at %3.\r\n%4%5\r\n")
        .arg(failure.kind, module,
             QStringLiteral("%1")
                 .arg(offset, 2 * int(sizeof(void*)), 16, QLatin1Char('0'))
                 .toUpper(),
             failure.message, stop);
}

quintptr LastChance::moduleOffset(quintptr address)
{
    Dl_info info{};
    if (address == 0 || ::dladdr(reinterpret_cast<void*>(address), &info) == 0 || !info.dli_fbase)
        return address;
    return address - reinterpret_cast<quintptr>(info.dli_fbase);
}

int LastChance::report(const StartFailure& failure)
{
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString message = text(failure, module, moduleOffset(failure.address));
    // Standard error first: it stays even when nobody is there to close the box.
    const QByteArray bytes = message.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
    Dialogs::instance().message(nullptr, QStringLiteral("Application Error"), message,
                                Dialogs::Icon::Stop, {Dialogs::Button::Ok}, Dialogs::Button::Ok);
    return 1;
}
