#include "cli/Commands.h"

#include "cli/CommandLine.h"
#include "cli/FileBytes.h"
#include "cli/JsonImport.h"
#include "cli/SafeSave.h"
#include "cli/SummaryReport.h"
#include "ledger/CsvImport.h"
#include "ledger/ListFileCheck.h"
#include "ledger/RowCheck.h"
#include "ledger/RowExport.h"
#include "ledger/RowLine.h"

#include <QFile>
#include <cstdio>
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
    return RowLineText(row, text) + "\n";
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

// To stdout, or as a new file at `output`.
int Deliver(const Invocation& invocation, const std::string& bytes)
{
    if (invocation.output.isEmpty()) {
        Write(stdout, bytes);
        return ExitDone;
    }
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
    if (invocation.format == OutputFormat::Json) {
        return Deliver(invocation, ExportJson(index));
    }
    const int delivered = Deliver(invocation, ExportCsv(index));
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
    // JSON is an array; anything else is taken for CSV, whose header decides.
    std::string_view text = bytes->view();
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    std::vector<StatRow> rows;
    std::vector<std::string> refusals;
    if (start != std::string_view::npos && text[start] == '[') {
        // A view of the bytes read, not a second copy of the whole input.
        JsonImport import =
            ImportJson(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
        rows = std::move(import.rows);
        for (const std::string& refusal : import.refusals) {
            refusals.push_back(refusal + "\n");
        }
    } else {
        RowImport import = ImportCsv(bytes->view());
        rows = std::move(import.rows);
        for (const ImportRefusal& refusal : import.refusals) {
            refusals.push_back(refusal.line == 0 ? refusal.reason + "\n"
                                                 : RowLine(refusal.line, refusal.reason));
        }
    }
    if (!refusals.empty()) {
        for (const std::string& refusal : refusals) {
            Write(stderr, refusal);
        }
        Complain(u"'%1': refused; nothing written"_s.arg(invocation.file).toStdString());
        return ExitFailed;
    }
    const WriteResult written = WriteListFile(rows);
    if (written.error != ListFileError::None) {
        Complain(ListFileProblem({written.error}) + "; nothing written");
        return ExitFailed;
    }
    return Deliver(invocation, written.bytes);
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
        code = Run(invocation);
        break;
    }
    // Output that did not arrive (a full disk behind stdout) is a failure too.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Complain("cannot write the output");
        return ExitFailed;
    }
    return code;
}
