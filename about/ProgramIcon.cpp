#include "about/ProgramIcon.h"

#include <QString>

// The icon resources live in a static library, so nothing registers them
// unless someone asks; this must stay outside any namespace.
static void registerIconResources()
{
    Q_INIT_RESOURCE(icons);
}

QIcon programIcon()
{
    registerIconResources();
    QIcon icon;
    for (const int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icon/ledgerix-%1.png").arg(size), QSize(size, size));
    return icon;
}
