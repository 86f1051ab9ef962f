#include "platform/UserAccount.h"

#include <QFile>
#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

std::optional<UserAccount> UserAccount::find(uid_t uid)
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<size_t>(suggested > 0 ? suggested : 16384));
    passwd entry{};
    passwd* result = nullptr;
    int error = 0;
    // Large entries (long lists of members elsewhere in the database) need more room.
    while ((error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &result)) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !result)
        return std::nullopt;
    return UserAccount{QString::fromLocal8Bit(result->pw_name), QFile::decodeName(result->pw_dir)};
}

QString UserAccount::homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return home;
    if (const std::optional<UserAccount> account = find(::geteuid()))
        return account->home;
    return {};
}

QString UserAccount::describe(uid_t uid)
{
    if (const std::optional<UserAccount> account = find(uid))
        return QStringLiteral("%1 (uid %2)").arg(account->name).arg(uid);
    return QStringLiteral("uid %1").arg(uid);
}
