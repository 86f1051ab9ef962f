#pragma once

#include <QString>

// An XDG base folder such as XDG_CONFIG_HOME: `value` when it is an absolute path (the XDG
// rules ask to ignore a relative one), else `fallback` below `home`.
QString xdgBaseFolder(const QString& value, const QString& home, const QString& fallback);
