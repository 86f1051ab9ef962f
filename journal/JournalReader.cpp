#include "journal/JournalReader.h"

#include "journal/Crc32.h"
#include "journal/JournalFormat.h"
#include "statfile/ByteReader.h"
#include "statfile/ListIndex.h"

#include <optional>

namespace {

using RecordType = JournalFormat::RecordType;

struct Record
{
    std::string_view body;
    std::size_t size = 0; // the whole record, framing included
};

// The record at the start of `bytes`, when it is whole and its checksum matches.
bool nextRecord(std::string_view bytes, Record& record)
{
    ByteReader reader(bytes);
    std::uint32_t length = 0;
    if (!reader.readU32(length) || reader.remaining() < length ||
        reader.remaining() - length < JournalFormat::ChecksumSize)
        return false;
    const std::string_view body = bytes.substr(JournalFormat::LengthSize, length);
    reader.skip(length);
    std::uint32_t checksum = 0;
    reader.readU32(checksum);
    if (checksum != crc32(bytes.substr(0, JournalFormat::LengthSize + length)))
        return false;
    record = {body, reader.position()};
    return true;
}

bool readBlob(ByteReader& reader, std::string_view whole, std::string& blob)
{
    std::uint32_t length = 0;
    if (!reader.readU32(length) || reader.remaining() < length)
        return false;
    blob.assign(whole.substr(reader.position(), length));
    return reader.skip(length);
}

bool readI64(ByteReader& reader, std::int64_t& value)
{
    std::uint64_t raw = 0;
    if (!reader.readU64(raw))
        return false;
    value = static_cast<std::int64_t>(raw);
    return true;
}

// The type byte and the time that begin every body.
bool readHead(ByteReader& reader, std::string_view body, RecordType& type, std::int64_t& time)
{
    if (body.empty())
        return false;
    type = static_cast<RecordType>(static_cast<unsigned char>(body[0]));
    return reader.skip(1) && readI64(reader, time);
}

bool readRow(ByteReader& reader, StatRow& row)
{
    std::uint16_t count = 0;
    if (!reader.readU16(count) || !reader.readI32(row.imageIndex) || !reader.readText(row.caption))
        return false;
    row.subItems.resize(count);
    for (std::string& text : row.subItems)
        if (!reader.readText(text))
            return false;
    return true;
}

std::optional<JournalBase> readBase(std::string_view body)
{
    ByteReader reader(body);
    JournalBase base;
    RecordType type{};
    JournalFileIdentity& id = base.identity;
    if (!readHead(reader, body, type, base.time) || type != RecordType::Base ||
        !readBlob(reader, body, base.path) || !reader.readU64(id.device) ||
        !reader.readU64(id.inode) || !readI64(reader, id.size) ||
        !readI64(reader, id.modifiedSeconds) || !readI64(reader, id.modifiedNanoseconds) ||
        !readBlob(reader, body, base.listBytes) || reader.remaining() != 0)
        return std::nullopt;
    // The list's bytes up to its last row, and nothing after them.
    const ListIndexResult list = ReadListIndex(std::string_view(base.listBytes));
    if (list.error != ListFileError::None || list.index.listSize() != base.listBytes.size())
        return std::nullopt;
    return base;
}

std::optional<JournalStep> readStep(std::string_view body)
{
    ByteReader reader(body);
    JournalStep step;
    RecordType type{};
    if (!readHead(reader, body, type, step.time))
        return std::nullopt;
    bool hasIndex = true;
    bool hasRow = false;
    switch (type) {
    case RecordType::Insert:
        step.kind = JournalStepKind::Insert;
        hasRow = true;
        break;
    case RecordType::Set:
        step.kind = JournalStepKind::Set;
        hasRow = true;
        break;
    case RecordType::Remove:
        step.kind = JournalStepKind::Remove;
        break;
    case RecordType::Undo:
        step.kind = JournalStepKind::Undo;
        hasIndex = false;
        break;
    case RecordType::Redo:
        step.kind = JournalStepKind::Redo;
        hasIndex = false;
        break;
    default:
        return std::nullopt;
    }
    if (hasIndex && !reader.readU32(step.index))
        return std::nullopt;
    if (hasRow && !readRow(reader, step.row))
        return std::nullopt;
    if (reader.remaining() != 0)
        return std::nullopt;
    return step;
}

} // namespace

JournalReadResult readJournal(std::string_view bytes)
{
    JournalReadResult result;
    const std::string_view signature = JournalFormat::Signature;
    if (bytes.substr(0, signature.size()) != signature.substr(0, bytes.size())) {
        result.status = JournalReadStatus::NotJournal;
        return result;
    }
    if (bytes.size() < signature.size())
        return result;

    std::size_t at = signature.size();
    // A base cut off is no better than a damaged one: its length may be what is damaged. The
    // journal is written whole up to its base, so a cut there hides no steps either.
    Record record;
    std::optional<JournalBase> base;
    if (nextRecord(bytes.substr(at), record))
        base = readBase(record.body);
    if (!base) {
        result.status = JournalReadStatus::DamagedBase;
        return result;
    }
    result.status = JournalReadStatus::Read;
    result.base = std::move(*base);
    at += record.size;

    while (nextRecord(bytes.substr(at), record)) {
        std::optional<JournalStep> step = readStep(record.body);
        if (!step)
            break;
        result.steps.push_back(std::move(*step));
        at += record.size;
    }
    result.soundSize = at;
    return result;
}
