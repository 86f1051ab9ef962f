#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "cli/SummaryReport.h"
#include "ledger/ListFileCheck.h"
#include "ledger/RowCheck.h"
#include "ledger/RowExport.h"
#include "ledger/RowImport.h"
#include "ledger/RowLine.h"
#include "platform/FileMessages.h"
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

// "1 row is", "2 rows are"; `what`, when given, ends in a space.
std::string RowsAre(std::size_t count, const std::string& what)
{
    return std::to_string(count) + " " + what + (count == 1 ? "row is" : "rows are");
}

std::string RowLine(std::size_t row, const std::string& text)
{
    return RowLineText(row, text) + "\n";
}

// "'path': why" on stderr.
void ComplainAbout(const QString& path, const QString& why)
{
    Complain(u"'%1': %2"_s.arg(path, why).toStdString());
}

// Files are read as they come: a pipe or a device too, and nothing is locked.
constexpr StatFileStore::ReadMode Reading = StatFileStore::ReadMode::AsStream;

std::optional<QByteArray> ReadBytes(const QString& path)
{
    QByteArray bytes;
    const FileOutcome read = StatFileStore::read(path, Reading, bytes);
    if (!read.ok()) {
        ComplainAbout(path, FileMessages::readRefusal(read));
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
        ComplainAbout(path, FileMessages::readRefusal(read.outcome));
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
        ComplainAbout(path, QString::fromStdString(ListProblem(read->file)));
        return std::nullopt;
    }
    return std::move(read->file);
}

// As a new file at `output`.
int Deliver(const Invocation& invocation, const std::string& bytes)
{
    // --force replaces a file, never the one that was read: its rows would be gone.
    if (StatFileStore::sameFile(invocation.output, invocation.file)) {
        Complain(u"'%1': is the input itself; it is not replaced; nothing written"_s
                     .arg(invocation.output)
                     .toStdString());
        return ExitFailed;
    }
    // Without --force a file that takes the name meanwhile is not replaced either.
    const StatFileStore::Replace replace =
        invocation.force ? StatFileStore::Replace::PlainFile : StatFileStore::Replace::Nothing;
    const FileOutcome written = StatFileStore::write(invocation.output, bytes, {replace, {}});
    if (!written.ok()) {
        ComplainAbout(invocation.output,
                      FileMessages::writeRefusal(written) + u"; nothing written"_s);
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
    const SummaryReport report = MakeSummary(file->index(), invocation.by, invocation.monthStart);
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
        Write(stderr, RowLine(row.row, row.reason));
    }
    if (!report.unreadable.empty()) {
        Complain(RowsAre(report.unreadable.size(), "unreadable ") + " left out of the totals");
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
        Write(stderr,
              RowLine(row, "подэлементов " + std::to_string(index.subItemCount(row - 1)) +
                               ", индекс картинки " + std::to_string(index.imageIndex(row - 1)) +
                               ": CSV держит четыре подэлемента и индекс -1"));
    }
    if (!lost.empty() && delivered == ExitDone) {
        Complain(RowsAre(lost.size(), "") + " not whole in CSV; --format json keeps them");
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
        for (const ImportRefusal& refusal : import.refusals.shown()) {
            Write(stderr, import.refusalLine(refusal) + "\n");
        }
        if (const std::string unshown = import.unshownLine(); !unshown.empty()) {
            Write(stderr, unshown + "\n");
        }
        Complain(u"'%1': refused; nothing written"_s.arg(invocation.file).toStdString());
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
        Write(stdout, "файл: " + ListProblem(read->file) + "\n");
        return ExitFailed;
    }
    const std::vector<RowFinding> findings = CheckRows(read->file.index());
    for (const RowFinding& finding : findings) {
        Write(stdout, RowLine(finding.row, finding.text));
    }
    return findings.empty() ? ExitDone : ExitFailed;
}

// What is said when memory runs out during a command: nothing is ever half written to a file.
std::string OutOfMemory(const Invocation& invocation)
{
    const std::string file = u"'%1': "_s.arg(invocation.file).toStdString();
    switch (invocation.command) {
    case CliCommand::Summary:
        return file + "not enough memory to add it up";
    case CliCommand::Export:
        return file + "not enough memory to export it; " +
               (invocation.output.isEmpty() ? "the output stops short" : "nothing written");
    case CliCommand::Import:
        return file + "not enough memory to import it; nothing written";
    case CliCommand::Check:
    case CliCommand::None:
        break;
    }
    return file + "not enough memory to check it";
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
            name.isEmpty() ? u"ledgerix-cli --help"_s : u"ledgerix-cli %1 --help"_s.arg(name);
        Complain(invocation.text);
        Write(stderr, u"Try '%1'.\n"_s.arg(help).toStdString());
        return ExitWrongUsage;
    }
    case Invocation::Action::Run:
        // The one place where running out of memory is caught: whatever was being built is
        // gone by now, and there is room to say so.
        try {
            code = Run(invocation);
        } catch (const std::bad_alloc&) {
            std::fflush(stdout);
            Complain(OutOfMemory(invocation));
            return ExitFailed;
        }
        break;
    }
    // Output that did not arrive (a full disk behind stdout) is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Complain("cannot write the output");
        return ExitFailed;
    }
    return code;
}
