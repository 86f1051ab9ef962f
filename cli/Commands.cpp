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

void Write(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// A line on stderr, in the program's name.
void Complain(const std::string& text)
{
    Write(stderr, "ledgerix-cli: " + text + "\n");
}

// "path: why" on stderr.
void ComplainAbout(const QString& path, const QString& why)
{
    Complain(u"%1: %2"_s.arg(path, why).toStdString());
}

// A line of the core's words about `path`: "path: why", or "path: row 5: why" for a row (from
// 1) of a statistics file.
std::string FileLine(const QString& path, std::string_view why, std::size_t row = 0)
{
    const QString reason = CoreMessages::text(why);
    const QString line = row == 0 ? u"%1: %2"_s.arg(path, reason)
                                  : CliText::tr("%1: строка %2: %3", "a row of a statistics file")
                                        .arg(path, QString::number(row), reason);
    return CliText::utf8(line) + "\n";
}

// Files are read as they come: a pipe or a device too, and nothing is locked.
constexpr StatFileStore::ReadMode Reading = StatFileStore::ReadMode::AsStream;

std::optional<QByteArray> ReadBytes(const QString& path)
{
    QByteArray bytes;
    const FileOutcome read = StatFileStore::read(path, Reading, bytes);
    if (!read.ok()) {
        ComplainAbout(path, FileRefusals::read(read));
        return std::nullopt;
    }
    return bytes;
}

// A statistics file read as far as its list goes, and indexed; nothing when it cannot be read,
// which has been said. A file that is not a statistics file comes back with the bytes read.
std::optional<StatFileStore::ListRead> ReadList(const QString& path)
{
    StatFileStore::ListRead read = StatFileStore::readList(path, Reading);
    if (!read.outcome.ok() && read.outcome.failure != FileFailure::NotStatistics) {
        ComplainAbout(path, FileRefusals::read(read.outcome));
        return std::nullopt;
    }
    return read;
}

// Why the bytes read are not a statistics file, as check tells it.
std::string ListProblem(const IndexedListFile& file)
{
    return ListFileProblem(CheckListFile(file.bytes()));
}

// The file indexed, or a complaint about it.
std::optional<IndexedListFile> ReadIndexed(const QString& path)
{
    std::optional<StatFileStore::ListRead> read = ReadList(path);
    if (!read) {
        return std::nullopt;
    }
    if (!read->outcome.ok()) {
        ComplainAbout(path, CoreMessages::text(ListProblem(read->file)));
        return std::nullopt;
    }
    return std::move(read->file);
}

// A refusal of an import: of the input as a whole, of a CSV line (the header is line 1) or of a
// JSON record.
std::string RefusalLine(const QString& path, bool lines, const ImportRefusal& refusal)
{
    if (refusal.place == 0) {
        return FileLine(path, refusal.reason);
    }
    const QString place = QString::number(refusal.place);
    const QString reason = CoreMessages::text(refusal.reason);
    const QString line = lines ? CliText::tr("%1: строка %2: %3", "a line of an imported text")
                                     .arg(path, place, reason)
                               : CliText::tr("%1: запись %2: %3").arg(path, place, reason);
    return CliText::utf8(line) + "\n";
}

// As a new file at `output`.
int Deliver(const Invocation& invocation, const std::string& bytes)
{
    // --force replaces a file, never the one that was read: its rows would be gone.
    if (StatFileStore::sameFile(invocation.output, invocation.file)) {
        ComplainAbout(invocation.output,
                      CliText::tr("это сам входной файл; он не заменяется; ничего не записано"));
        return ExitFailed;
    }
    // Without --force a file that takes the name meanwhile is not replaced either.
    const StatFileStore::Replace replace =
        invocation.force ? StatFileStore::Replace::PlainFile : StatFileStore::Replace::Nothing;
    const FileOutcome written = StatFileStore::write(invocation.output, bytes, {replace, {}});
    if (!written.ok()) {
        ComplainAbout(invocation.output,
                      CliText::tr("%1; ничего не записано").arg(FileRefusals::write(written)));
        return ExitFailed;
    }
    return ExitDone;
}

int Summary(const Invocation& invocation)
{
    const std::optional<IndexedListFile> file = ReadIndexed(invocation.file);
    if (!file) {
        return ExitFailed;
    }
    SummaryReport report = MakeSummary(file->index(), invocation.by, invocation.monthStart);
    // The reasons in the run's language, on stderr and in the JSON form alike.
    for (UnreadableRow& row : report.unreadable) {
        row.reason = CliText::utf8(CoreMessages::text(row.reason));
    }
    switch (invocation.format) {
    case OutputFormat::Text:
        Write(stdout, SummaryText(report));
        break;
    case OutputFormat::Json:
        Write(stdout, SummaryJson(report));
        break;
    case OutputFormat::Csv:
        Write(stdout, SummaryCsv(report));
        break;
    }
    for (const UnreadableRow& row : report.unreadable) {
        Write(stderr, FileLine(invocation.file, row.reason, row.row));
    }
    if (!report.unreadable.empty()) {
        ComplainAbout(invocation.file,
                      CliText::tr("в итогах пропущено нечитаемых строк: %n", nullptr,
                                  static_cast<int>(report.unreadable.size())));
        return ExitFailed;
    }
    return ExitDone;
}

int Export(const Invocation& invocation)
{
    const std::optional<IndexedListFile> file = ReadIndexed(invocation.file);
    if (!file) {
        return ExitFailed;
    }
    const ListIndex& index = file->index();
    const bool json = invocation.format == OutputFormat::Json;
    const auto exportInto = [&](TextOutput& out) {
        if (json) {
            ExportJson(index, out);
        } else {
            ExportCsv(index, out);
        }
    };
    int delivered = ExitDone;
    if (invocation.output.isEmpty()) {
        // Written as it is made: stdout is checked once at the end.
        TextOutput out([](std::string_view piece) {
            Write(stdout, piece);
            return true;
        });
        exportInto(out);
        out.finish();
    } else {
        TextOutput out;
        exportInto(out);
        delivered = Deliver(invocation, out.text());
    }
    if (json) {
        return delivered;
    }
    const std::vector<std::size_t> lost = RowsCsvLoses(index);
    for (const std::size_t row : lost) {
        const QString shape =
            CliText::tr("подэлементов %1, индекс картинки %2: CSV держит четыре подэлемента и "
                        "индекс -1")
                .arg(index.subItemCount(row - 1))
                .arg(index.imageIndex(row - 1));
        Write(stderr, FileLine(invocation.file, CliText::utf8(shape), row));
    }
    if (!lost.empty() && delivered == ExitDone) {
        ComplainAbout(invocation.file,
                      CliText::tr("в CSV не целиком строк: %n; --format json сохраняет их", nullptr,
                                  static_cast<int>(lost.size())));
        return ExitFailed;
    }
    return delivered;
}

int Import(const Invocation& invocation)
{
    const std::optional<QByteArray> bytes = ReadBytes(invocation.file);
    if (!bytes) {
        return ExitFailed;
    }
    const RowImport import =
        ImportRows(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (!import.refusals.empty()) {
        const bool lines = import.unit == RowImport::Unit::Lines;
        for (const ImportRefusal& refusal : import.refusals.shown()) {
            Write(stderr, RefusalLine(invocation.file, lines, refusal));
        }
        if (const std::size_t unshown = import.refusals.unshown(); unshown > 0) {
            const int count = static_cast<int>(unshown);
            const QString more = lines
                                     ? CliText::tr("%1: ещё строк с отказом: %n", nullptr, count)
                                     : CliText::tr("%1: ещё записей с отказом: %n", nullptr, count);
            Write(stderr, CliText::utf8(more.arg(invocation.file)) + "\n");
        }
        ComplainAbout(invocation.file, CliText::tr("отвергнут; ничего не записано"));
        return ExitFailed;
    }
    return Deliver(invocation, import.listBytes);
}

int Check(const Invocation& invocation)
{
    const std::optional<StatFileStore::ListRead> read = ReadList(invocation.file);
    if (!read) {
        return ExitFailed;
    }
    if (!read->outcome.ok()) {
        Write(stdout, FileLine(invocation.file, ListProblem(read->file)));
        return ExitFailed;
    }
    const std::vector<RowFinding> findings = CheckRows(read->file.index());
    for (const RowFinding& finding : findings) {
        Write(stdout, FileLine(invocation.file, finding.text, finding.row));
    }
    return findings.empty() ? ExitDone : ExitFailed;
}

// What is said when memory runs out during a command: nothing is ever half written to a file.
QString OutOfMemory(const Invocation& invocation)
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

int Run(const Invocation& invocation)
{
    switch (invocation.command) {
    case CliCommand::Summary:
        return Summary(invocation);
    case CliCommand::Export:
        return Export(invocation);
    case CliCommand::Import:
        return Import(invocation);
    case CliCommand::Check:
        return Check(invocation);
    case CliCommand::None:
        break;
    }
    return ExitWrongUsage;
}

} // namespace

int RunCli(const QStringList& arguments)
{
    const Invocation invocation = ParseCommandLine(arguments);
    int code = ExitDone;
    switch (invocation.action) {
    case Invocation::Action::Print:
        Write(stdout, invocation.text);
        break;
    case Invocation::Action::WrongUsage: {
        const QString name = CommandName(invocation.command);
        const QString help =
            name.isEmpty() ? u"ledgerix-cli --help"_s : u"ledgerix-cli help %1"_s.arg(name);
        Complain(invocation.text);
        Write(stderr, CliText::utf8(CliText::tr("Справка: «%1».").arg(help)) + "\n");
        return ExitWrongUsage;
    }
    case Invocation::Action::Run:
        // The one place where running out of memory is caught: whatever was being built is
        // gone by now, and there is room to say so.
        try {
            code = Run(invocation);
        } catch (const std::bad_alloc&) {
            std::fflush(stdout);
            ComplainAbout(invocation.file, OutOfMemory(invocation));
            return ExitFailed;
        }
        break;
    }
    // Output that did not arrive (a full disk behind stdout) is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Complain(CliText::utf8(CliText::tr("вывод не записан до конца")));
        return ExitFailed;
    }
    return code;
}
