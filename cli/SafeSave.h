#pragma once

#include <QString>
#include <string>
#include <string_view>

// Writes `bytes` to `path` as a complete new file or not at all: a temporary file in the same
// folder, every write checked, synced to disk, then put in place. An existing `path` is
// replaced only when `replace` is set, and never when it is a link, a folder, read-only or
// locked by another program.
// Empty on success, else why nothing was written (UTF-8).
std::string SaveWholeFile(const QString& path, std::string_view bytes, bool replace);
