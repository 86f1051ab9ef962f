// The program that fault tests run as a child process: it drives the list control's real
// load and save paths and prints the outcome on one line, so that the test can limit it,
// run it as another user, kill it or measure its memory.
//   faults_helper load FILE
//       "loaded <rows>" or "error: <message>"
//   faults_helper save SOURCE TARGET
//       loads SOURCE and saves it as TARGET: "saved" or "error: <message>"
//   faults_helper loop FIRST SECOND TARGET
//       saves SECOND, FIRST, SECOND, ... as TARGET until killed; "ready <microseconds>" after
//       the first save
#include "controls/SmartListView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int failed(const ListError& error)
{
    say(QStringLiteral("error: ") + error.message);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);

    if (mode == QLatin1String("load") && args.size() == 2) {
        TSmartListView list;
        if (const std::optional<ListError> error = list.LoadFromFile(args[1]))
            return failed(*error);
        say(QStringLiteral("loaded %1").arg(list.rowCount()));
        return 0;
    }
    if (mode == QLatin1String("save") && args.size() == 3) {
        TSmartListView list;
        if (const std::optional<ListError> error = list.LoadFromFile(args[1]))
            return failed(*error);
        if (const std::optional<ListError> error = list.SaveToFile(args[2]))
            return failed(*error);
        say(QStringLiteral("saved"));
        return 0;
    }
    if (mode == QLatin1String("loop") && args.size() == 4) {
        TSmartListView first;
        TSmartListView second;
        for (TSmartListView* list : {&first, &second}) {
            if (const std::optional<ListError> error =
                    list->LoadFromFile(args[list == &first ? 1 : 2]))
                return failed(*error);
        }
        for (long round = 0;; ++round) {
            QElapsedTimer timer;
            timer.start();
            const TSmartListView& list = round % 2 == 0 ? second : first;
            if (const std::optional<ListError> error = list.SaveToFile(args[3]))
                return failed(*error);
            if (round == 0)
                say(QStringLiteral("ready %1").arg(timer.nsecsElapsed() / 1000));
        }
    }
    say(QStringLiteral("usage: faults_helper load FILE | save SOURCE TARGET | "
                       "loop FIRST SECOND TARGET"));
    return 2;
}
