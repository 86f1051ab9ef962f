#include "controls/UrlOpener.h"

#include <QDesktopServices>

namespace {

UrlOpener::Function& Replacement()
{
    static UrlOpener::Function replacement;
    return replacement;
}

} // namespace

bool UrlOpener::Open(const QUrl& url)
{
    if (const Function& replacement = Replacement())
        return replacement(url);
    return QDesktopServices::openUrl(url);
}

UrlOpener::Function UrlOpener::Install(Function opener)
{
    Function previous = std::move(Replacement());
    Replacement() = std::move(opener);
    return previous;
}
