#include "ledger/JsonImport.h"

#include "ledger/Cp1251.h"
#include "ledger/JsonReader.h"
#include "ledger/LedgerMessages.h"
#include "ledger/QuotedText.h"
#include "statfile/ListFileFormat.h"
#include "statfile/ListWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace {

enum Key : std::size_t
{
    Caption,
    SubItems,
    ImageIndex,
    KeyCount
};
constexpr std::array<std::string_view, KeyCount> KeyNames = {"caption", "subItems", "imageIndex"};

std::string unknownKey(std::string_view key)
{
    return FillPlaceholder(UnknownKeyMessage, quotedUtf8(key));
}

std::string repeatedKey(Key key)
{
    return FillPlaceholder(RepeatedKeyMessage, std::string(KeyNames[key]));
}

std::string tooManyRecords(std::size_t records)
{
    return FillPlaceholder(TooManyRecordsMessage, std::to_string(records));
}

// Reads the records one at a time and writes each accepted one; the room of a record's texts
// is kept for the next.
class RecordReader
{
public:
    RecordReader(RowImport& import, std::string_view utf8)
        : import_(import), json_(utf8), writer_(utf8.size())
    {}

    void run()
    {
        JsonReader::Kind kind = JsonReader::Kind::Literal;
        if (json_.peek(kind) && kind != JsonReader::Kind::Array) {
            import_.refusals.refuse(0, NotArrayMessage);
            return;
        }
        bool more = false;
        std::size_t records = 0;
        if (json_.enter())
            while (json_.nextElement(more) && more)
                readRecord(++records);
        json_.finish();
        if (json_.failed())
            import_.refusals.refuse(0, json_.error());
        if (records > ListFileFormat::MaxCount)
            import_.refusals.refuse(0, tooManyRecords(records));
        if (import_.refusals.empty()) {
            import_.rowCount = writer_.rowCount();
            import_.listBytes = writer_.finish();
        }
    }

private:
    void readRecord(std::size_t number)
    {
        number_ = number;
        refused_ = false;
        caption_.clear();
        subItemCount_ = 0;
        imageIndex_ = -1;
        JsonReader::Kind kind = JsonReader::Kind::Literal;
        if (!json_.peek(kind))
            return;
        if (kind != JsonReader::Kind::Object) {
            refuse(NotObjectMessage);
            json_.skipValue();
            return;
        }
        json_.enter();
        std::array<bool, KeyCount> seen{};
        bool more = false;
        std::string_view key;
        while (json_.nextMember(more, key, keyScratch_) && more) {
            const auto found = std::find(KeyNames.begin(), KeyNames.end(), key);
            if (found == KeyNames.end()) {
                refuse(unknownKey(key));
                json_.skipValue();
                continue;
            }
            const auto which = static_cast<Key>(found - KeyNames.begin());
            if (seen[which]) {
                refuse(repeatedKey(which));
                json_.skipValue();
                continue;
            }
            seen[which] = true;
            switch (which) {
            case Caption:
                readCaption();
                break;
            case SubItems:
                readSubItems();
                break;
            case ImageIndex:
            case KeyCount:
                readImageIndex();
                break;
            }
        }
        if (json_.failed())
            return;
        // A key that is missing is a value of the wrong kind.
        if (!seen[Caption])
            refuse(CaptionNotStringMessage);
        if (!seen[SubItems])
            refuse(SubItemsNotArrayMessage);
        if (!seen[ImageIndex])
            refuse(NotImageIndexMessage);
        // Once anything is refused nothing is written, so the rows are no longer kept.
        if (!refused_ && import_.refusals.empty())
            writer_.add(caption_, std::span(subItems_.data(), subItemCount_), imageIndex_);
    }

    // A string value into `bytes` as the file is to hold it; `name` names it in a refusal.
    // `where` names the text in a refusal: a template whose last placeholder takes the problem,
    // with the values before it.
    void readText(std::string& bytes, const char* where, const std::string& number = {})
    {
        std::string_view text;
        if (!json_.readString(text, textScratch_))
            return;
        std::string problem = json_.loneSurrogate() ? std::string(LoneSurrogateMessage)
                                                    : listTextFromUtf8(text, bytes);
        if (problem.empty())
            return;
        refuse(number.empty() ? FillPlaceholder(where, problem)
                              : FillPlaceholders(where, {number, problem}));
    }

    bool isString()
    {
        JsonReader::Kind kind = JsonReader::Kind::Literal;
        return json_.peek(kind) && kind == JsonReader::Kind::String;
    }

    void readCaption()
    {
        if (!isString()) {
            refuse(CaptionNotStringMessage);
            json_.skipValue();
            return;
        }
        readText(caption_, CaptionTextMessage);
    }

    void readSubItems()
    {
        subItemCount_ = 0;
        JsonReader::Kind kind = JsonReader::Kind::Literal;
        if (!json_.peek(kind) || kind != JsonReader::Kind::Array) {
            refuse(SubItemsNotArrayMessage);
            json_.skipValue();
            return;
        }
        json_.enter();
        bool more = false;
        std::size_t count = 0;
        while (json_.nextElement(more) && more) {
            ++count;
            if (count > ListFileFormat::MaxCount) {
                if (count == ListFileFormat::MaxCount + 1)
                    refuse(TooManySubItemsMessage);
                json_.skipValue();
                continue;
            }
            if (subItems_.size() < count)
                subItems_.emplace_back();
            const std::string number = std::to_string(count);
            if (!isString()) {
                refuse(FillPlaceholder(SubItemNotStringMessage, number));
                json_.skipValue();
                continue;
            }
            readText(subItems_[count - 1], SubItemTextMessage, number);
        }
        subItemCount_ = std::min(count, ListFileFormat::MaxCount);
    }

    void readImageIndex()
    {
        JsonReader::Kind kind = JsonReader::Kind::Literal;
        if (!json_.peek(kind) || kind != JsonReader::Kind::Number) {
            refuse(NotImageIndexMessage);
            json_.skipValue();
            return;
        }
        std::string_view text;
        if (!json_.readNumber(text))
            return;
        // Any way of writing a whole number in range, as JSON readers take numbers.
        double number = 0.5;
        std::from_chars(text.data(), text.data() + text.size(), number);
        if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            refuse(NotImageIndexMessage);
            return;
        }
        imageIndex_ = static_cast<std::int32_t>(number);
    }

    void refuse(std::string reason)
    {
        import_.refusals.refuse(number_, std::move(reason));
        refused_ = true;
    }

    RowImport& import_;
    JsonReader json_;
    ListWriter writer_;
    std::size_t number_ = 0;
    bool refused_ = false;
    std::string caption_;
    std::vector<std::string> subItems_; // the first subItemCount_ are this record's
    std::size_t subItemCount_ = 0;
    std::int32_t imageIndex_ = -1;
    std::string keyScratch_;
    std::string textScratch_;
};

} // namespace

RowImport importJson(std::string_view utf8)
{
    RowImport result;
    result.unit = RowImport::Unit::Records;
    RecordReader(result, utf8).run();
    return result;
}
