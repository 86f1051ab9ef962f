#pragma once

#include "statfile/ListFile.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

struct CliOutput
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// While one lives, the program runs as for a reader of Russian (LANG=ru_RU.UTF-8); otherwise
// in the suite's own C.UTF-8, which it speaks English to.
class RussianCli
{
public:
    RussianCli();
    ~RussianCli();
    RussianCli(const RussianCli&) = delete;
    RussianCli& operator=(const RussianCli&) = delete;
};

// Runs the built ledgerix-cli as a process with `arguments`, in `folder` when given.
CliOutput runLedgerixCli(const QStringList& arguments, const QString& folder = {});
// The same with `input` on its standard input, a pipe.
CliOutput runLedgerixCliFed(const QStringList& arguments, const std::string& input);

// The same under prlimit with `limit`, one of its options ("--as=…", "--cpu=…", "--fsize=…").
// SIGXFSZ is ignored, so that a write beyond a file size limit fails as on a full disk.
CliOutput runLedgerixCliLimited(const QStringList& arguments, const QString& limit);
CliOutput runLedgerixCliFileSizeLimited(const QStringList& arguments, qint64 bytes);

// Runs `script` with sh, where "$CLI" is the built ledgerix-cli, in `folder`: for arguments
// that are not UTF-8, which a QString cannot carry.
CliOutput runLedgerixCliFromShell(const QString& script, const QString& folder);

// Root ignores permission bits: run as root, this starts the program as nobody (setpriv).
inline constexpr unsigned UnprivilegedId = 65534;
CliOutput runLedgerixCliUnprivileged(const QStringList& arguments);

std::string readBytes(const QString& path);
void writeBytes(const QString& path, const std::string& bytes);
// The list file of `rows`, written into `folder` under `name`; returns its path.
QString writeRows(const QTemporaryDir& folder, const QString& name,
                  const std::vector<StatRow>& rows);
// A file of the source tree, e.g. "examples/month.data".
QString sourceFile(const QString& relative);
