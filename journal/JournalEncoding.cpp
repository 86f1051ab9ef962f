#include "journal/JournalEncoding.h"

#include "journal/Crc32.h"
#include "journal/JournalFormat.h"
#include "statfile/ByteWriter.h"
#include "statfile/RowRecord.h"

#include <limits>

namespace {

using RecordType = JournalFormat::RecordType;

constexpr std::size_t MaxField = std::numeric_limits<std::uint32_t>::max();
// Type and time.
constexpr std::size_t BodyHead = 1 + 8;

bool fits(std::size_t size)
{
    return size <= MaxField - JournalFormat::LengthSize - JournalFormat::ChecksumSize;
}

// The length, type and time that start a record whose body takes `bodySize` bytes.
void startRecord(ByteWriter& writer, std::size_t bodySize, RecordType type, std::int64_t time)
{
    writer.writeU32(static_cast<std::uint32_t>(bodySize));
    const char typeByte = static_cast<char>(type);
    writer.writeBytes(std::string_view(&typeByte, 1));
    writer.writeU64(static_cast<std::uint64_t>(time));
}

// The bytes written, with the checksum of the record that starts at `start` appended.
std::string finishRecord(ByteWriter& writer, std::size_t start)
{
    std::string bytes = writer.take();
    const std::uint32_t crc = crc32(std::string_view(bytes).substr(start));
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((crc >> shift) & 0xFF));
    return bytes;
}

constexpr std::size_t recordSize(std::size_t bodySize)
{
    return JournalFormat::LengthSize + bodySize + JournalFormat::ChecksumSize;
}

void writeBlob(ByteWriter& writer, std::string_view bytes)
{
    writer.writeU32(static_cast<std::uint32_t>(bytes.size()));
    writer.writeBytes(bytes);
}

RecordType typeOf(JournalStepKind kind)
{
    switch (kind) {
    case JournalStepKind::Insert:
        return RecordType::Insert;
    case JournalStepKind::Set:
        return RecordType::Set;
    case JournalStepKind::Remove:
        return RecordType::Remove;
    case JournalStepKind::Undo:
        return RecordType::Undo;
    case JournalStepKind::Redo:
        break;
    }
    return RecordType::Redo;
}

} // namespace

std::optional<std::string> encodeJournalStart(const JournalBase& base)
{
    const std::size_t identitySize = 5 * 8;
    if (base.path.size() > MaxField || base.listBytes.size() > MaxField)
        return std::nullopt;
    const std::size_t bodySize =
        BodyHead + 4 + base.path.size() + identitySize + 4 + base.listBytes.size();
    if (!fits(bodySize))
        return std::nullopt;
    const std::size_t start = JournalFormat::Signature.size();
    ByteWriter writer(start + recordSize(bodySize));
    writer.writeBytes(JournalFormat::Signature);
    startRecord(writer, bodySize, RecordType::Base, base.time);
    writeBlob(writer, base.path);
    const JournalFileIdentity& id = base.identity;
    writer.writeU64(id.device);
    writer.writeU64(id.inode);
    for (const std::int64_t value : {id.size, id.modifiedSeconds, id.modifiedNanoseconds})
        writer.writeU64(static_cast<std::uint64_t>(value));
    writeBlob(writer, base.listBytes);
    return finishRecord(writer, start);
}

std::optional<std::string> encodeJournalStep(const JournalStep& step)
{
    const bool hasIndex = step.kind == JournalStepKind::Insert ||
                          step.kind == JournalStepKind::Set || step.kind == JournalStepKind::Remove;
    const bool hasRow = step.kind == JournalStepKind::Insert || step.kind == JournalStepKind::Set;
    std::size_t rowSize = 0;
    if (hasRow) {
        const std::optional<std::size_t> size = RowRecordSize(step.row);
        if (!size)
            return std::nullopt;
        rowSize = *size;
    }
    const std::size_t bodySize = BodyHead + (hasIndex ? 4 : 0) + rowSize;
    ByteWriter writer(recordSize(bodySize));
    startRecord(writer, bodySize, typeOf(step.kind), step.time);
    if (hasIndex)
        writer.writeU32(step.index);
    if (hasRow)
        WriteRowRecord(writer, step.row);
    return finishRecord(writer, 0);
}
