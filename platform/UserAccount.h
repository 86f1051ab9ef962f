#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

// An entry of the system's account database, looked up by uid.
struct UserAccount
{
    QString name;
    QString home;

    static std::optional<UserAccount> find(uid_t uid);
    // Our home folder: $HOME, else our account's; empty when neither is known.
    static QString homeFolder();
    // "name (uid N)", or "uid N" when the account is unknown: how the program names an owner.
    static QString describe(uid_t uid);
};
