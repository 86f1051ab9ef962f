#include "ledger/CsvImport.h"

#include "ledger/Cp1251.h"
#include "ledger/FieldReaders.h"
#include "ledger/LedgerMessages.h"
#include "ledger/ListText.h"
#include "ledger/RowExport.h"
#include "rules/Messages.h"
#include "statfile/ListFileFormat.h"

#include <array>
#include <optional>

namespace {

const std::vector<std::string> HeaderNames = {"connect", "online", "disconnect", "payment",
                                              "traffic"};
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t FieldCount = 5;
const std::array<const char*, FieldCount> Captions = {
    ConnectCaption, TimeOnlineCaption, DisconnectCaption, PaymentCaption, TrafficCaption};

struct Record
{
    std::size_t line = 0; // where it starts
    std::vector<std::string> fields;
    std::string fault; // a syntax fault; the fields are then incomplete
};

// Splits RFC 4180 records, counting physical lines.
class CsvReader
{
public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    Record next()
    {
        Record record;
        record.line = line_;
        while (true) {
            std::string field;
            if (!readField(field, record.fault)) {
                skipLine();
                return record;
            }
            record.fields.push_back(std::move(field));
            if (atEnd() || endOfLine()) {
                return record;
            }
            ++pos_; // the comma
        }
    }

private:
    bool endOfLine()
    {
        if (text_.compare(pos_, 2, "\r\n") == 0) {
            pos_ += 2;
        } else if (text_[pos_] == '\n') {
            ++pos_;
        } else {
            return false;
        }
        ++line_;
        return true;
    }

    void skipLine()
    {
        while (!atEnd() && !endOfLine()) {
            ++pos_;
        }
    }

    // Leaves the position on the separator, the line end or the end of the text.
    bool readField(std::string& field, std::string& fault)
    {
        if (atEnd() || text_[pos_] != '"') {
            while (!atEnd() && text_[pos_] != ',' && text_[pos_] != '\n' &&
                   text_.compare(pos_, 2, "\r\n") != 0) {
                if (text_[pos_] == '"') {
                    fault = "кавычка внутри поля без кавычек";
                    return false;
                }
                field += text_[pos_++];
            }
            return true;
        }
        ++pos_;
        while (true) {
            if (atEnd()) {
                fault = "кавычка не закрыта до конца файла";
                return false;
            }
            const char ch = text_[pos_++];
            if (ch == '\n') {
                ++line_;
            }
            if (ch != '"') {
                field += ch;
            } else if (!atEnd() && text_[pos_] == '"') {
                field += '"';
                ++pos_;
            } else {
                break;
            }
        }
        if (!atEnd() && text_[pos_] != ',' && text_[pos_] != '\n' &&
            text_.compare(pos_, 2, "\r\n") != 0) {
            fault = "после закрывающей кавычки нет запятой или конца строки";
            return false;
        }
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

// Every fault of one record; the row when there is none.
std::optional<StatRow> ReadRecord(const Record& record, std::vector<ImportRefusal>& refusals)
{
    const std::size_t before = refusals.size();
    const auto refuse = [&](std::string reason) {
        refusals.push_back({record.line, std::move(reason)});
    };
    if (record.fields.size() != FieldCount) {
        refuse("полей " + std::to_string(record.fields.size()) + ", а нужно 5");
        return std::nullopt;
    }
    std::array<std::string, FieldCount> texts;
    for (std::size_t i = 0; i < FieldCount; ++i) {
        Cp1251Encoding encoded = ListTextFromUtf8(record.fields[i]);
        if (!encoded.problem.empty()) {
            refuse(std::string("поле «") + Captions[i] + "»: " + encoded.problem);
        }
        texts[i] = std::move(encoded.bytes);
    }
    if (refusals.size() != before) {
        return std::nullopt;
    }
    const std::string reasons[] = {
        ReadConnectField(texts[0]).reason, ReadOnlineField(texts[1]).reason,
        ReadPaymentField(texts[3]).reason, ReadTrafficField(texts[4]).reason};
    for (const std::string& reason : reasons) {
        if (!reason.empty()) {
            refuse(reason);
        }
    }
    if (refusals.size() != before) {
        return std::nullopt;
    }
    return StatRow{texts[0], {texts[1], texts[2], texts[3], texts[4]}, -1};
}

} // namespace

RowImport ImportCsv(std::string_view utf8)
{
    RowImport result;
    if (utf8.starts_with(ByteOrderMark)) {
        utf8.remove_prefix(ByteOrderMark.size());
    }
    CsvReader reader(utf8);
    const Record header = reader.next();
    if (!header.fault.empty() || header.fields != HeaderNames) {
        result.refusals.push_back(
            {1, std::string("первая строка не заголовок «") + CsvHeader + "»"});
        return result;
    }
    std::size_t records = 0;
    while (!reader.atEnd()) {
        const Record record = reader.next();
        if (record.fields.size() == 1 && record.fields[0].empty() && record.fault.empty()) {
            continue; // an empty line
        }
        ++records;
        if (!record.fault.empty()) {
            result.refusals.push_back({record.line, record.fault});
        } else if (auto row = ReadRecord(record, result.refusals)) {
            result.rows.push_back(std::move(*row));
        }
    }
    if (records > ListFileFormat::MaxCount) {
        result.refusals.push_back(
            {0, "строк " + std::to_string(records) + ", а файл статистики держит не больше 65535"});
    }
    return result;
}
