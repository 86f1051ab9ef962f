#include "ledger/CsvImport.h"

#include "ledger/Cp1251.h"
#include "ledger/FieldReaders.h"
#include "ledger/LedgerMessages.h"
#include "ledger/RowExport.h"
#include "rules/Messages.h"
#include "statfile/ListFileFormat.h"
#include "statfile/ListWriter.h"

#include <algorithm>
#include <array>
#include <deque>
#include <span>

namespace {

constexpr std::array<std::string_view, 5> HeaderNames = {"connect", "online", "disconnect",
                                                         "payment", "traffic"};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t FieldCount = 5;
const std::array<const char*, FieldCount> Captions = {
    ConnectCaption, TimeOnlineCaption, DisconnectCaption, PaymentCaption, TrafficCaption};

// One record as views of its fields: into the input, or, for a quoted field with doubled
// quotes, into the record's own copies. Reused from record to record.
struct Record
{
    std::size_t line = 0; // where it starts
    std::vector<std::string_view> fields;
    std::deque<std::string> unquoted; // stays in place as it grows
    const char* fault = nullptr;      // a syntax fault; the fields are then incomplete

    void clear(std::size_t startLine)
    {
        line = startLine;
        fields.clear();
        unquoted.clear();
        fault = nullptr;
    }
};

// Splits RFC 4180 records, counting physical lines. Fields are found with plain scans over the
// input and copied only where doubled quotes must be undone.
class CsvReader
{
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    void next(Record& record)
    {
        record.clear(line_);
        while (true) {
            if (!readField(record)) {
                skipLine();
                return;
            }
            if (atEnd() || endOfLine())
                return;
            ++pos_; // the comma
        }
    }

private:
    bool lineEndAt(std::size_t at) const
    {
        return text_[at] == '\n' ||
               (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n');
    }

    bool endOfLine()
    {
        if (text_[pos_] == '\n')
            ++pos_;
        else if (lineEndAt(pos_))
            pos_ += 2;
        else
            return false;
        ++line_;
        return true;
    }

    void skipLine()
    {
        while (!atEnd() && !endOfLine())
            ++pos_;
    }

    // Leaves the position on the separator, the line end or the end of the text.
    bool readField(Record& record)
    {
        if (atEnd() || text_[pos_] != '"') {
            const std::size_t start = pos_;
            while (!atEnd() && text_[pos_] != ',' && !lineEndAt(pos_)) {
                if (text_[pos_] == '"') {
                    record.fault = UnquotedQuoteMessage;
                    return false;
                }
                ++pos_;
            }
            record.fields.push_back(text_.substr(start, pos_ - start));
            return true;
        }
        ++pos_;
        const std::size_t start = pos_;
        std::string* copy = nullptr; // made at the first doubled quote
        while (true) {
            const std::size_t quote = text_.find('"', pos_);
            if (quote == std::string_view::npos) {
                record.fault = UnclosedQuoteMessage;
                pos_ = text_.size();
                return false;
            }
            line_ += static_cast<std::size_t>(
                std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                           text_.begin() + static_cast<std::ptrdiff_t>(quote), '\n'));
            const bool doubled = quote + 1 < text_.size() && text_[quote + 1] == '"';
            if (doubled && !copy)
                copy = &record.unquoted.emplace_back(text_.substr(start, quote - start));
            else if (copy)
                copy->append(text_.substr(pos_, quote - pos_));
            if (!doubled) {
                if (!copy)
                    record.fields.push_back(text_.substr(start, quote - start));
                pos_ = quote + 1;
                break;
            }
            *copy += '"';
            pos_ = quote + 2;
        }
        if (copy)
            record.fields.push_back(*copy);
        if (!atEnd() && text_[pos_] != ',' && !lineEndAt(pos_)) {
            record.fault = AfterQuoteMessage;
            return false;
        }
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// Checks records and writes the accepted ones; the texts' room is kept from record to record.
class RecordImport
{
public:
    RecordImport(RowImport& import, std::size_t inputSize)
        : import_(import), writer_(inputSize + inputSize / 4)
    {}

    void take(const Record& record)
    {
        ++records_;
        if (record.fault) {
            refuse(record, record.fault);
            return;
        }
        if (record.fields.size() != FieldCount) {
            refuse(record,
                   FillPlaceholder(FieldCountMessage, std::to_string(record.fields.size())));
            return;
        }
        bool readable = true;
        for (std::size_t i = 0; i < FieldCount; ++i) {
            std::string problem = listTextFromUtf8(record.fields[i], texts_[i]);
            if (!problem.empty()) {
                refuse(record, FillPlaceholders(FieldTextMessage, {Captions[i], problem}));
                readable = false;
            }
        }
        if (!readable)
            return;
        // Every field is read, so that one pass names every fault of the line.
        readable = keep(record, readConnectView(texts_[0])) && readable;
        readable = keep(record, readOnlineView(texts_[1])) && readable;
        readable = keep(record, readPaymentView(texts_[3])) && readable;
        readable = keep(record, readTrafficView(texts_[4])) && readable;
        // Once anything is refused nothing is written, so the rows are no longer kept.
        if (readable && import_.refusals.empty())
            writer_.add(texts_[0], std::span(texts_).subspan(1), -1);
    }

    void finish()
    {
        if (records_ > ListFileFormat::MaxCount) {
            import_.refusals.refuse(0,
                                    FillPlaceholder(TooManyLinesMessage, std::to_string(records_)));
        }
        if (import_.refusals.empty()) {
            import_.rowCount = writer_.rowCount();
            import_.listBytes = writer_.finish();
        }
    }

private:
    void refuse(const Record& record, std::string reason)
    {
        import_.refusals.refuse(record.line, std::move(reason));
    }

    template <typename T>
    bool keep(const Record& record, FieldRead<T>&& read)
    {
        if (!read.value)
            refuse(record, std::move(read.reason));
        return read.value.has_value();
    }

    RowImport& import_;
    ListWriter writer_;
    std::array<std::string, FieldCount> texts_;
    std::size_t records_ = 0;
};

bool isHeader(const Record& header)
{
    return !header.fault && std::equal(header.fields.begin(), header.fields.end(),
                                       HeaderNames.begin(), HeaderNames.end());
}

} // namespace

RowImport importCsv(std::string_view utf8)
{
    RowImport result;
    result.unit = RowImport::Unit::Lines;
    if (utf8.starts_with(ByteOrderMark))
        utf8.remove_prefix(ByteOrderMark.size());
    CsvReader reader(utf8);
    Record record;
    reader.next(record);
    if (!isHeader(record)) {
        result.refusals.refuse(1, FillPlaceholder(NoHeaderMessage, CsvHeader));
        return result;
    }
    RecordImport import(result, utf8.size());
    while (!reader.atEnd()) {
        reader.next(record);
        if (record.fields.size() == 1 && record.fields[0].empty() && !record.fault)
            continue; // an empty line
        import.take(record);
    }
    import.finish();
    return result;
}
