#include "controls/UrlOpener.h"

#include <QDesktopServices>

namespace {

UrlOpener::Function& installedOpener()
{
    static UrlOpener::Function replacement;
    return replacement;
}

} // namespace

bool UrlOpener::Open(const QUrl& url)
{
    if (const Function& replacement = installedOpener())
        return replacement(url);
    return QDesktopServices::openUrl(url);
}

UrlOpener::Function UrlOpener::Install(Function opener)
{
    Function previous = std::move(installedOpener());
    installedOpener() = std::move(opener);
    return previous;
}
