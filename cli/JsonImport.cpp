#include "cli/JsonImport.h"

#include "ledger/ListText.h"
#include "statfile/ListFileFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

class RecordReader
{
public:
    RecordReader(std::size_t number, std::vector<std::string>& refusals)
        : prefix_("запись " + std::to_string(number) + ": "), refusals_(refusals)
    {}

    std::optional<StatRow> read(const QJsonValue& value)
    {
        if (!value.isObject()) {
            refuse("не объект");
            return std::nullopt;
        }
        const QJsonObject object = value.toObject();
        StatRow row;
        const QJsonValue caption = object.value(u"caption"_s);
        if (!caption.isString()) {
            refuse("«caption» не строка");
        } else {
            text(caption.toString(), "«caption»", row.caption);
        }
        const QJsonValue subItems = object.value(u"subItems"_s);
        if (!subItems.isArray()) {
            refuse("«subItems» не массив строк");
        } else if (subItems.toArray().size() > qsizetype{ListFileFormat::MaxCount}) {
            refuse("подэлементов больше 65535");
        } else {
            const QJsonArray items = subItems.toArray();
            row.subItems.resize(static_cast<std::size_t>(items.size()));
            for (qsizetype i = 0; i < items.size(); ++i) {
                const std::string name = "«subItems» " + std::to_string(i + 1);
                if (!items[i].isString()) {
                    refuse(name + " не строка");
                } else {
                    text(items[i].toString(), name, row.subItems[static_cast<std::size_t>(i)]);
                }
            }
        }
        const QJsonValue index = object.value(u"imageIndex"_s);
        const double number = index.toDouble(0.5);
        if (!index.isDouble() || std::trunc(number) != number ||
            number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            refuse("«imageIndex» не целое от -2147483648 до 2147483647");
        } else {
            row.imageIndex = static_cast<std::int32_t>(number);
        }
        if (refused_) {
            return std::nullopt;
        }
        return row;
    }

private:
    void refuse(const std::string& reason)
    {
        refusals_.push_back(prefix_ + reason);
        refused_ = true;
    }

    void text(const QString& value, const std::string& name, std::string& bytes)
    {
        // A lone surrogate (an escape such as \ud800) has no UTF-8 form; the conversion would
        // put a "?" in its place.
        if (!value.isValidUtf16()) {
            refuse(name + ": не текст: половина суррогатной пары без другой");
            return;
        }
        Cp1251Encoding encoded = ListTextFromUtf8(value.toStdString());
        if (!encoded.problem.empty()) {
            refuse(name + ": " + encoded.problem);
        } else {
            bytes = std::move(encoded.bytes);
        }
    }

    std::string prefix_;
    std::vector<std::string>& refusals_;
    bool refused_ = false;
};

// Line and column (from 1) of a byte offset.
std::string Place(const QByteArray& text, qsizetype offset)
{
    const QByteArray before = text.left(offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    return "строка " + std::to_string(before.count('\n') + 1) + ", знак " +
           std::to_string(offset - lineStart + 1);
}

} // namespace

JsonImport ImportJson(const QByteArray& utf8)
{
    JsonImport result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        result.refusals.push_back(Place(utf8, error.offset) +
                                  ": не JSON: " + error.errorString().toStdString());
        return result;
    }
    if (!document.isArray()) {
        result.refusals.push_back("не массив записей");
        return result;
    }
    const QJsonArray records = document.array();
    if (records.size() > qsizetype{ListFileFormat::MaxCount}) {
        result.refusals.push_back("записей " + std::to_string(records.size()) +
                                  ", а файл статистики держит не больше 65535");
        return result;
    }
    result.rows.reserve(static_cast<std::size_t>(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i) {
        RecordReader reader(static_cast<std::size_t>(i + 1), result.refusals);
        if (auto row = reader.read(records[i])) {
            result.rows.push_back(std::move(*row));
        }
    }
    return result;
}
