// (f) and (g) of make bench, in a process of its own as (b) is. Reads FILE into the document and
// prints the medians in seconds of: a find through every row that matches none, over the list's
// shown texts (the anchor) and over the document's index (before and after an edit has laid the
// rows out); the check window's findings; and the ledger's row check of the file's index, as
// ledgerix-cli check makes it (the anchor).
#include "bench/MedianTime.h"
#include "controls/StatRowModel.h"
#include "document/StatDocument.h"
#include "editor/DocumentSearch.h"
#include "editor/FindingsModel.h"
#include "ledger/RowCheck.h"
#include "ledger/TextPattern.h"
#include "statfile/ListIndex.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr int Runs = 31;
constexpr int ShownRuns = 9; // the slow anchor

// Letters of both cases and a digit, which no row holds: every text of every row is looked at.
const char* const Nowhere = "Ыz9";

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    QFile in(file);
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    const ListIndexResult index =
        ReadListIndex(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    StatDocument document;
    if (index.error != ListFileError::None || !document.load(file).ok() ||
        document.rowCount() == 0) {
        std::fprintf(stderr, "the document did not read %s\n", argv[1]);
        return 1;
    }

    bool foundNone = true;
    const StatRowModel model(&document);
    const QString typed = QString::fromUtf8(Nowhere);
    const double shown = medianSeconds(ShownRuns, [&] {
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < StatRowModel::ColumnCount; ++column)
                foundNone =
                    !model.cellText(row, column).contains(typed, Qt::CaseInsensitive) && foundNone;
    });
    const TextPattern pattern(Nowhere);
    const auto findAll = [&] {
        foundNone =
            !DocumentSearch::findText(document, pattern, 0, false, SearchDirection::Forward) &&
            foundNone;
    };
    const double find = medianSeconds(Runs, findAll);
    document.replaceRow(0, document.row(0));
    const double findLaidOut = medianSeconds(Runs, findAll);
    if (!foundNone) {
        std::fprintf(stderr, "a row of %s holds the text no row should hold\n", argv[1]);
        return 1;
    }

    const double check = medianSeconds(
        Runs,
        [&document] {
            const FindingsModel findings(&document);
            keepResult(findings.rowCount());
        });
    const double ledgerCheck =
        medianSeconds(Runs, [&index] { keepResult(checkRows(index.index).size()); });
    std::printf("%.9f %.9f %.9f %.9f %.9f\n", shown, find, findLaidOut, check, ledgerCheck);
    return 0;
}
