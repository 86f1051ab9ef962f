#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "cli/FileBytes.h"
#include "cli/SafeSave.h"
#include "cli/SummaryReport.h"
#include "ledger/ListFileCheck.h"
#include "ledger/RowCheck.h"
#include "ledger/RowExport.h"
#include "ledger/RowImport.h"
#include "statfile/ListIndex.h"

#include <QFile>
#include <cstdio>
#include <new>
#include <optional>
#include <string_view>
#include <sys/stat.h>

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
    return "строка " + std::to_string(row) + ": " + text + "\n";
}

std::optional<FileBytes> ReadBytes(const QString& path, const FileBytes::Complete& complete = {})
{
    FileBytesRead read = FileBytes::Read(path, complete);
    if (const std::string* why = std::get_if<std::string>(&read)) {
        Complain(u"'%1': "_s.arg(path).toStdString() + *why);
        return std::nullopt;
    }
    return std::move(std::get<FileBytes>(read));
}

// A statistics file's bytes and the index over them; the bytes stay in place when it moves.
struct IndexedFile
{
    FileBytes bytes;
    ListIndex index;
};

// A statistics file is read only as far as its list goes: bytes behind its last row (a file
// grown huge, a device without end) are never read.
bool ListComplete(std::string_view bytesSoFar)
{
    return ReadListIndex(bytesSoFar).error != ListFileError::Truncated;
}

// The file indexed, or a complaint about it.
std::optional<IndexedFile> ReadIndexed(const QString& path)
{
    std::optional<FileBytes> bytes = ReadBytes(path, ListComplete);
    if (!bytes) {
        return std::nullopt;
    }
    ListIndexResult read = ReadListIndex(bytes->view());
    if (read.error != ListFileError::None) {
        Complain(u"'%1': "_s.arg(path).toStdString() +
                 ListFileProblem(CheckListFile(bytes->view())));
        return std::nullopt;
    }
    return IndexedFile{std::move(*bytes), std::move(read.index)};
}

// Whether both names lead to one file, as cp tells it.
bool SameFile(const QString& a, const QString& b)
{
    struct stat first = {};
    struct stat second = {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// As a new file at `output`.
int Deliver(const Invocation& invocation, const std::string& bytes)
{
    // --force replaces a file, never the one that was read: its rows would be gone.
    if (SameFile(invocation.output, invocation.file)) {
        Complain(u"'%1': is the input itself; it is not replaced; nothing written"_s
                     .arg(invocation.output)
                     .toStdString());
        return ExitFailed;
    }
    const std::string error = SaveWholeFile(invocation.output, bytes, invocation.force);
    if (!error.empty()) {
        Complain(error + "; nothing written");
        return ExitFailed;
    }
    return ExitDone;
}

int Summary(const Invocation& invocation)
{
    const std::optional<IndexedFile> file = ReadIndexed(invocation.file);
    if (!file) {
        return ExitFailed;
    }
    const SummaryReport report = MakeSummary(file->index, invocation.by, invocation.monthStart);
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
    const std::optional<IndexedFile> file = ReadIndexed(invocation.file);
    if (!file) {
        return ExitFailed;
    }
    const ListIndex& index = file->index;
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
    const std::optional<FileBytes> bytes = ReadBytes(invocation.file);
    if (!bytes) {
        return ExitFailed;
    }
    const RowImport import = ImportRows(bytes->view());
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
    const std::optional<FileBytes> bytes = ReadBytes(invocation.file, ListComplete);
    if (!bytes) {
        return ExitFailed;
    }
    const ListIndexResult read = ReadListIndex(bytes->view());
    if (read.error != ListFileError::None) {
        Write(stdout, "файл: " + ListFileProblem(CheckListFile(bytes->view())) + "\n");
        return ExitFailed;
    }
    const std::vector<RowFinding> findings = CheckRows(read.index);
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
