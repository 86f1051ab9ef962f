#include "app/StartFailure.h"

#include "platform/FileMessages.h"

namespace {

// One byte back from the return address lies inside the call itself, so the
// address names the line that raised the failure, not the one after it.
quintptr callerOf(void* returnAddress)
{
    return reinterpret_cast<quintptr>(returnAddress) - 1;
}

} // namespace

[[gnu::noinline]] StartFailure StartFailure::cannotCreate(const QString& path,
                                                          const QString& systemText)
{
    return {QStringLiteral("EFCreateError"),
            FileMessages::cannotCreate(path, trimmedSystemText(systemText)),
            callerOf(__builtin_return_address(0))};
}

[[gnu::noinline]] StartFailure StartFailure::cannotOpen(const QString& path,
                                                        const QString& systemText)
{
    return {QStringLiteral("EFOpenError"),
            FileMessages::cannotOpen(path, trimmedSystemText(systemText)),
            callerOf(__builtin_return_address(0))};
}

[[gnu::noinline]] StartFailure StartFailure::unexpected(const QString& kind, const QString& message)
{
    return {kind, message, callerOf(__builtin_return_address(0))};
}

QString StartFailure::trimmedSystemText(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1].isSpace() || text[end - 1] == u'.'))
        --end;
    return text.left(end);
}
