#include "cli/Commands.h"

#include "cli/CliText.h"
#include "cli/CommandLine.h"
#include "cli/FileRefusals.h"
#include "cli/SummaryReport.h"
#include "language/CoreMessages.h"
#include "ledger/ListFileCheck.h"
#include "ledger/RowCheck.h"
#include "ledger/RowExport.h"
#include "ledger/RowImport.h"
#include "platform/StatFileStore.h"

#include <QByteArray>
#include <cstdio>
#include <new>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

void writeText(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// A line on stderr, in the program's name.
void complain(const std::string& text)
{
    writeText(stderr, "ledgerix-cli: " + text + "\n");
}

// "path: why" on stderr.
void complainAbout(const QString& path, const QString& why)
{
    complain(u"%1: %2"_s.arg(path, why).toStdString());
}

// A line of the core's words about `path`: "path: why", or "path: row 5: why" for a row (from
// 1) of a statistics file.
std::string fileLine(const QString& path, std::string_view why, std::size_t row = 0)
{
    const QString reason = CoreMessages::text(why);
    const QString line = row == 0 ? u"%1: %2"_s.arg(path, reason)
                                  : CliText::tr("%1: строка %2: %3", "a row of a statistics file")
                                        .arg(path, QString::number(row), reason);
    return CliText::utf8(line) + "\n";
}

// Files are read as they come: a pipe or a device too, and nothing is locked.
constexpr StatFileStore::ReadMode Reading = StatFileStore::ReadMode::AsStream;

std::optional<QByteArray> readBytes(const QString& path)
{
    QByteArray bytes;
    const FileOutcome read = StatFileStore::read(path, Reading, bytes);
    if (!read.ok()) {
        complainAbout(path, FileRefusals::read(read));
        return std::nullopt;
    }
    return bytes;
}

// A statistics file read as far as its list goes, and indexed; nothing when it cannot be read,
// which has been said. A file that is not a statistics file comes back with the bytes read.
std::optional<StatFileStore::ListRead> readList(const QString& path)
{
    StatFileStore::ListRead read = StatFileStore::readList(path, Reading);
    if (!read.outcome.ok() && read.outcome.failure != FileFailure::NotStatistics) {
        complainAbout(path, FileRefusals::read(read.outcome));
        return std::nullopt;
    }
    return read;
}

// Why the bytes read are not a statistics file, as check tells it.
std::string listProblem(const IndexedListFile& file)
{
    return listFileProblem(checkListFile(file.bytes()));
}

// The file indexed, or a complaint about it.
std::optional<IndexedListFile> readIndexed(const QString& path)
{
    std::optional<StatFileStore::ListRead> read = readList(path);
    if (!read)
        return std::nullopt;
    if (!read->outcome.ok()) {
        complainAbout(path, CoreMessages::text(listProblem(read->file)));
        return std::nullopt;
    }
    return std::move(read->file);
}

// A refusal of an import: of the input as a whole, of a CSV line (the header is line 1) or of a
// JSON record.
std::string refusalLine(const QString& path, bool lines, const ImportRefusal& refusal)
{
    if (refusal.place == 0)
        return fileLine(path, refusal.reason);
    const QString place = QString::number(refusal.place);
    const QString reason = CoreMessages::text(refusal.reason);
    const QString line = lines ? CliText::tr("%1: строка %2: %3", "a line of an imported text")
                                     .arg(path, place, reason)
                               : CliText::tr("%1: запись %2: %3").arg(path, place, reason);
    return CliText::utf8(line) + "\n";
}

// As a new file at `output`.
int deliver(const Invocation& invocation, const std::string& bytes)
{
    // --force replaces a file, never the one that was read: its rows would be gone.
    if (StatFileStore::sameFile(invocation.output, invocation.file)) {
        complainAbout(invocation.output,
                      CliText::tr("это сам входной файл; он не заменяется; ничего не записано"));
        return ExitFailed;
    }
    // Without --force a file that takes the name meanwhile is not replaced either.
    const StatFileStore::Replace replace =
        invocation.force ? StatFileStore::Replace::PlainFile : StatFileStore::Replace::Nothing;
    const FileOutcome written = StatFileStore::write(invocation.output, bytes, {replace, {}});
    if (!written.ok()) {
        complainAbout(invocation.output,
                      CliText::tr("%1; ничего не записано").arg(FileRefusals::write(written)));
        return ExitFailed;
    }
    return ExitDone;
}

int summaryCommand(const Invocation& invocation)
{
    const std::optional<IndexedListFile> file = readIndexed(invocation.file);
    if (!file)
        return ExitFailed;
    SummaryReport report = makeSummary(file->index(), invocation.by, invocation.monthStart);
    // The reasons in the run's language, on stderr and in the JSON form alike.
    for (UnreadableRow& row : report.unreadable)
        row.reason = CliText::utf8(CoreMessages::text(row.reason));
    switch (invocation.format) {
    case OutputFormat::Text:
        writeText(stdout, summaryText(report));
        break;
    case OutputFormat::Json:
        writeText(stdout, summaryJson(report));
        break;
    case OutputFormat::Csv:
        writeText(stdout, summaryCsv(report));
        break;
    }
    for (const UnreadableRow& row : report.unreadable)
        writeText(stderr, fileLine(invocation.file, row.reason, row.row));
    if (!report.unreadable.empty()) {
        complainAbout(invocation.file,
                      CliText::tr("в итогах пропущено нечитаемых строк: %n", nullptr,
                                  static_cast<int>(report.unreadable.size())));
        return ExitFailed;
    }
    return ExitDone;
}

int exportCommand(const Invocation& invocation)
{
    const std::optional<IndexedListFile> file = readIndexed(invocation.file);
    if (!file)
        return ExitFailed;
    const ListIndex& index = file->index();
    const bool json = invocation.format == OutputFormat::Json;
    const auto exportInto = [&](TextOutput& out) {
        if (json)
            exportJson(index, out);
        else
            exportCsv(index, out);
    };
    int delivered = ExitDone;
    if (invocation.output.isEmpty()) {
        // Written as it is made: stdout is checked once at the end.
        TextOutput out([](std::string_view piece) {
            writeText(stdout, piece);
            return true;
        });
        exportInto(out);
        out.finish();
    } else {
        TextOutput out;
        exportInto(out);
        delivered = deliver(invocation, out.text());
    }
    if (json)
        return delivered;
    const std::vector<std::size_t> lost = rowsCsvLoses(index);
    for (const std::size_t row : lost) {
        const QString shape =
            CliText::tr("подэлементов %1, индекс картинки %2: CSV держит четыре подэлемента и "
                        "индекс -1")
                .arg(index.subItemCount(row - 1))
                .arg(index.imageIndex(row - 1));
        writeText(stderr, fileLine(invocation.file, CliText::utf8(shape), row));
    }
    if (!lost.empty() && delivered == ExitDone) {
        complainAbout(invocation.file,
                      CliText::tr("в CSV не целиком строк: %n; --format json сохраняет их", nullptr,
                                  static_cast<int>(lost.size())));
        return ExitFailed;
    }
    return delivered;
}

int importCommand(const Invocation& invocation)
{
    const std::optional<QByteArray> bytes = readBytes(invocation.file);
    if (!bytes)
        return ExitFailed;
    const RowImport import =
        importRows(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (!import.refusals.empty()) {
        const bool lines = import.unit == RowImport::Unit::Lines;
        for (const ImportRefusal& refusal : import.refusals.shown())
            writeText(stderr, refusalLine(invocation.file, lines, refusal));
        if (const std::size_t unshown = import.refusals.unshown(); unshown > 0) {
            const int count = static_cast<int>(unshown);
            const QString more = lines
                                     ? CliText::tr("%1: ещё строк с отказом: %n", nullptr, count)
                                     : CliText::tr("%1: ещё записей с отказом: %n", nullptr, count);
            writeText(stderr, CliText::utf8(more.arg(invocation.file)) + "\n");
        }
        complainAbout(invocation.file, CliText::tr("отвергнут; ничего не записано"));
        return ExitFailed;
    }
    return deliver(invocation, import.listBytes);
}

int checkCommand(const Invocation& invocation)
{
    const std::optional<StatFileStore::ListRead> read = readList(invocation.file);
    if (!read)
        return ExitFailed;
    if (!read->outcome.ok()) {
        writeText(stdout, fileLine(invocation.file, listProblem(read->file)));
        return ExitFailed;
    }
    const std::vector<RowFinding> findings = checkRows(read->file.index());
    for (const RowFinding& finding : findings)
        writeText(stdout, fileLine(invocation.file, finding.text, finding.row));
    return findings.empty() ? ExitDone : ExitFailed;
}

// What is said when memory runs out during a command: nothing is ever half written to a file.
QString outOfMemory(const Invocation& invocation)
{
    switch (invocation.command) {
    case CliCommand::Summary:
        return CliText::tr("не хватает памяти, чтобы подвести итоги");
    case CliCommand::Export:
        return invocation.output.isEmpty()
                   ? CliText::tr("не хватает памяти для экспорта; вывод обрывается")
                   : CliText::tr("не хватает памяти для экспорта; ничего не записано");
    case CliCommand::Import:
        return CliText::tr("не хватает памяти для импорта; ничего не записано");
    case CliCommand::Check:
    case CliCommand::None:
        break;
    }
    return CliText::tr("не хватает памяти для проверки");
}

int run(const Invocation& invocation)
{
    switch (invocation.command) {
    case CliCommand::Summary:
        return summaryCommand(invocation);
    case CliCommand::Export:
        return exportCommand(invocation);
    case CliCommand::Import:
        return importCommand(invocation);
    case CliCommand::Check:
        return checkCommand(invocation);
    case CliCommand::None:
        break;
    }
    return ExitWrongUsage;
}

} // namespace

int runCli(const QStringList& arguments)
{
    const Invocation invocation = parseCommandLine(arguments);
    int code = ExitDone;
    switch (invocation.action) {
    case Invocation::Action::Print:
        writeText(stdout, invocation.text);
        break;
    case Invocation::Action::WrongUsage: {
        const QString name = commandName(invocation.command);
        const QString help =
            name.isEmpty() ? u"ledgerix-cli --help"_s : u"ledgerix-cli help %1"_s.arg(name);
        complain(invocation.text);
        writeText(stderr, CliText::utf8(CliText::tr("Справка: «%1».").arg(help)) + "\n");
        return ExitWrongUsage;
    }
    case Invocation::Action::Run:
        // The one place where running out of memory is caught: whatever was being built is
        // gone by now, and there is room to say so.
        try {
            code = run(invocation);
        } catch (const std::bad_alloc&) {
            std::fflush(stdout);
            complainAbout(invocation.file, outOfMemory(invocation));
            return ExitFailed;
        }
        break;
    }
    // Output that did not arrive (a full disk behind stdout) is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        complain(CliText::utf8(CliText::tr("вывод не записан до конца")));
        return ExitFailed;
    }
    return code;
}
