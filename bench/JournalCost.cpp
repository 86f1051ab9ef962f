// (h) and (i) of make bench, in a process of its own as (b) is: what the journal of unsaved
// edits costs, on a copy of FILE (65535 rows). Prints, in seconds:
//   in the window on the offscreen platform, with the journal and without (its folder refused):
//   the median of an Add to 65534 rows, each undone after; the median of the first edit after
//   a save (a Delete: with the journal it writes the journal's base) and of the save itself;
//   and at the document: reading the file and making 1000 edits without a journal, against a
//   recovery of the same 1000 edits at Open (the journal read and checked, the file read and
//   compared, the edits applied and journaled anew); and the window's Open with that recovery.
#include "controls/Dialogs.h"
#include "document/DocumentJournal.h"
#include "document/JournalRecovery.h"
#include "document/StatDocument.h"
#include "editor/MainUnit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Runs = 31;
constexpr int OpenRuns = 9;
constexpr int SaveRuns = 9;
constexpr int Edits = 1000;

using Clock = std::chrono::steady_clock;

// Every question answered with its default button (Yes to the delete and to the recovery),
// but No to saving the changes; every other dialog cancelled.
class DefaultAnswers : public Dialogs
{
public:
    Button message(QWidget*, const QString&, const QString&, Icon, const QList<Button>& buttons,
                   Button defaultButton) override
    {
        return buttons.contains(Button::Cancel) ? Button::No : defaultButton;
    }
    std::optional<QString> openFile(QWidget*, const OpenFileOptions&) override { return {}; }
    std::optional<SavedFile> saveFile(QWidget*, const SaveFileOptions&) override { return {}; }
    std::optional<QString> password(QWidget*, const PasswordOptions&) override { return {}; }
    std::optional<QString> date(QWidget*, const DateOptions&) override { return {}; }
    void cancelOpen() override {}
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// `work` and the events it leaves, timed.
double timed(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void setStateFolder(const QString& folder)
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder));
}

struct EditTimes
{
    double add = 0;
    double firstEdit = 0;
    double save = 0;
};

// The window on FILE: Adds, each undone; then rounds of a first edit (a Delete, asked and
// answered) and a save.
EditTimes editTimes(const QString& file)
{
    TDBStatEditForm window(file);
    window.show();
    QCoreApplication::processEvents();
    auto* add = window.findChild<QPushButton*>(QStringLiteral("AddBtn"));
    auto* remove = window.findChild<QPushButton*>(QStringLiteral("DeleteBtn"));
    auto* undo = window.findChild<QAction*>(QStringLiteral("mtUndo"));
    auto* save = window.findChild<QAction*>(QStringLiteral("mtSave"));
    remove->click(); // room for an Add
    QCoreApplication::processEvents();
    std::vector<double> adds;
    for (int run = 0; run < Runs; ++run) {
        adds.push_back(timed([add] { add->click(); }));
        undo->trigger();
        QCoreApplication::processEvents();
    }
    std::vector<double> firstEdits;
    std::vector<double> saves;
    for (int run = 0; run < SaveRuns; ++run) {
        saves.push_back(timed([save] { save->trigger(); }));
        firstEdits.push_back(timed([remove] { remove->click(); }));
    }
    window.close(); // the last edit given up
    return {median(adds), median(firstEdits), median(saves)};
}

// The 1000 edits: Replace, Add and Delete, spread over the rows.
void makeEdits(StatDocument& document)
{
    document.deleteRow(0);
    for (int edit = 1; edit < Edits; ++edit) {
        const int row = edit * 61 % document.rowCount();
        if (edit % 3 == 0)
            document.deleteRow(row);
        else if (edit % 3 == 1)
            document.insertRow(row, document.row(row + 1));
        else
            document.replaceRow(row, document.row(row + 1));
    }
}

// The window opening FILE at start-up; -1 unless it comes up modified exactly when edits were
// to be recovered.
double openTime(const QString& file, bool recovering)
{
    std::vector<double> opens;
    for (int run = 0; run < OpenRuns; ++run) {
        std::unique_ptr<TDBStatEditForm> window;
        opens.push_back(
            timed([&window, &file] { window = std::make_unique<TDBStatEditForm>(file); }));
        if (window->document().rowCount() == 0 || window->state().Modified != recovering)
            return -1;
        // Destroyed, not closed: the journal, if any, stays for the next run.
        window.reset();
    }
    return median(opens);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    DefaultAnswers answers;
    Dialogs::install(&answers);
    const QTemporaryDir state;
    // The rows are saved as they are edited: a copy of them.
    const QString file = state.filePath(QStringLiteral("full.data"));
    QFile::copy(QString::fromLocal8Bit(argv[1]), file);
    // A file where the folder belongs: the journal is refused, once, and the edits go on.
    const QString refused = state.filePath(QStringLiteral("refused"));
    QFile(refused).open(QIODevice::WriteOnly);
    const QByteArray rows = [&file] {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    const auto restore = [&file, &rows] {
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(rows);
    };

    setStateFolder(refused);
    const EditTimes without = editTimes(file);
    restore();
    const double editsWithout = median([&file] {
        std::vector<double> runs;
        for (int run = 0; run < OpenRuns; ++run)
            runs.push_back(timed([&file] {
                StatDocument document;
                document.load(file);
                makeEdits(document);
            }));
        return runs;
    }());
    const double openWithout = openTime(file, false);

    setStateFolder(state.path());
    const EditTimes with = editTimes(file);
    restore();
    {
        // The journal of the 1000 edits, left as a kill leaves it.
        StatDocument document;
        DocumentJournal journal(&document);
        document.load(file);
        document.setFileName(file);
        makeEdits(document);
    }
    std::size_t recovered = 0;
    const double recovery = median([&file, &recovered] {
        std::vector<double> runs;
        for (int run = 0; run < OpenRuns; ++run)
            runs.push_back(timed([&file, &recovered] {
                const JournalRecovery::Found found = JournalRecovery::find(file);
                StatDocument document;
                DocumentJournal journal(&document);
                document.load(file);
                document.setFileName(file);
                recovered = JournalRecovery::apply(document, found);
            }));
        return runs;
    }());
    const double openRecovering = openTime(file, true);
    Dialogs::install(nullptr);
    if (recovered != static_cast<std::size_t>(Edits) || openWithout < 0 || openRecovering < 0) {
        std::fprintf(stderr, "%zu edits recovered of %d, or the window did not open %s\n",
                     recovered, Edits, argv[1]);
        return 1;
    }
    std::printf("%.9f %.9f %.9f %.9f %.9f %.9f %.9f %.9f %.9f %.9f\n", without.add, with.add,
                without.firstEdit, with.firstEdit, without.save, with.save, editsWithout, recovery,
                openWithout, openRecovering);
    return 0;
}
