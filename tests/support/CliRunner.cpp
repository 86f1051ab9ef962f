#include "tests/support/CliRunner.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

bool& inRussian()
{
    static bool russian = false;
    return russian;
}

CliOutput run(const QString& program, const QStringList& arguments, const QString& folder,
              const std::string* input = nullptr)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    // No display at all: the program must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (inRussian()) {
        environment.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8"));
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    process.start();
    if (input && process.waitForStarted()) {
        process.write(input->data(), static_cast<qint64>(input->size()));
        process.closeWriteChannel();
    }
    CliOutput output;
    if (!process.waitForStarted() || !process.waitForFinished(60000) ||
        process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "ledgerix-cli did not run to its end";
        return output;
    }
    output.exitCode = process.exitCode();
    output.out = process.readAllStandardOutput().toStdString();
    output.err = process.readAllStandardError().toStdString();
    return output;
}

} // namespace

RussianCli::RussianCli()
{
    inRussian() = true;
}

RussianCli::~RussianCli()
{
    inRussian() = false;
}

CliOutput runLedgerixCli(const QStringList& arguments, const QString& folder)
{
    return run(QStringLiteral(LEDGERIX_CLI_PROGRAM), arguments, folder);
}

CliOutput runLedgerixCliFed(const QStringList& arguments, const std::string& input)
{
    return run(QStringLiteral(LEDGERIX_CLI_PROGRAM), arguments, {}, &input);
}

CliOutput runLedgerixCliLimited(const QStringList& arguments, const QString& limit)
{
    // The child inherits an ignored signal; without it a write beyond the limit kills it.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const CliOutput output = run(
        QStringLiteral("prlimit"),
        QStringList{limit, QStringLiteral("--"), QStringLiteral(LEDGERIX_CLI_PROGRAM)} + arguments,
        {});
    std::signal(SIGXFSZ, handler);
    return output;
}

CliOutput runLedgerixCliFileSizeLimited(const QStringList& arguments, qint64 bytes)
{
    return runLedgerixCliLimited(arguments, QStringLiteral("--fsize=") + QString::number(bytes));
}

CliOutput runLedgerixCliFromShell(const QString& script, const QString& folder)
{
    return run(QStringLiteral("sh"),
               {QStringLiteral("-c"), QStringLiteral("CLI=\"$0\"; ") + script,
                QStringLiteral(LEDGERIX_CLI_PROGRAM)},
               folder);
}

CliOutput runLedgerixCliUnprivileged(const QStringList& arguments)
{
    if (::geteuid() != 0)
        return runLedgerixCli(arguments);
    const QString id = QString::number(UnprivilegedId);
    return run(QStringLiteral("setpriv"),
               QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                           QStringLiteral("--clear-groups"), QStringLiteral(LEDGERIX_CLI_PROGRAM)} +
                   arguments,
               {});
}

std::string readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll().toStdString();
}

void writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

QString writeRows(const QTemporaryDir& folder, const QString& name,
                  const std::vector<StatRow>& rows)
{
    const QString path = folder.filePath(name);
    writeBytes(path, WriteListFile(rows).bytes);
    return path;
}

QString sourceFile(const QString& relative)
{
    return qEnvironmentVariable("LEDGERIX_SOURCE_DIR") + QLatin1Char('/') + relative;
}
