// The program that fault tests run as a child process: it drives the document's real load
// and save paths, worded as the window words them, and prints the outcome on one line, so that
// the test can limit it, run it as another user, kill it or measure its memory. It needs no
// application object and no display.
//   faults_helper load FILE
//       "loaded <rows>" or "error: <message>"
//   faults_helper save SOURCE TARGET
//       loads SOURCE and saves it as TARGET: "saved" or "error: <message>"
//   faults_helper loop FIRST SECOND TARGET
//       saves SECOND, FIRST, SECOND, ... as TARGET until killed; "ready <microseconds>" after
//       the first save
#include "document/StatDocument.h"
#include "platform/FileMessages.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <optional>

namespace {

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int failed(const QString& message)
{
    say(QStringLiteral("error: ") + message);
    return 1;
}

std::optional<QString> load(StatDocument& document, const QString& fileName)
{
    const FileOutcome loaded = document.load(fileName);
    if (loaded.ok())
        return std::nullopt;
    return FileMessages::loadFailure(loaded, fileName, FileMessages::defaultMsg1(),
                                     FileMessages::defaultMsg2());
}

std::optional<QString> save(StatDocument& document, const QString& fileName)
{
    const FileOutcome saved = document.save(fileName);
    if (saved.ok())
        return std::nullopt;
    return FileMessages::saveFailure(saved);
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QString mode = args.value(0);

    if (mode == QLatin1String("load") && args.size() == 2) {
        StatDocument document;
        if (const std::optional<QString> error = load(document, args[1]))
            return failed(*error);
        say(QStringLiteral("loaded %1").arg(document.rowCount()));
        return 0;
    }
    if (mode == QLatin1String("save") && args.size() == 3) {
        StatDocument document;
        if (const std::optional<QString> error = load(document, args[1]))
            return failed(*error);
        if (const std::optional<QString> error = save(document, args[2]))
            return failed(*error);
        say(QStringLiteral("saved"));
        return 0;
    }
    if (mode == QLatin1String("loop") && args.size() == 4) {
        StatDocument first;
        StatDocument second;
        if (const std::optional<QString> error = load(first, args[1]))
            return failed(*error);
        if (const std::optional<QString> error = load(second, args[2]))
            return failed(*error);
        for (long round = 0;; ++round) {
            QElapsedTimer timer;
            timer.start();
            if (const std::optional<QString> error = save(round % 2 == 0 ? second : first, args[3]))
                return failed(*error);
            if (round == 0)
                say(QStringLiteral("ready %1").arg(timer.nsecsElapsed() / 1000));
        }
    }
    say(QStringLiteral("usage: faults_helper load FILE | save SOURCE TARGET | "
                       "loop FIRST SECOND TARGET"));
    return 2;
}
