// Any bytes read as a journal: the reader never reads outside them, keeps only whole records,
// reads its own sound part the same again, and what it read encodes to a journal that reads
// to the same base and steps. A replay of the steps on the base's rows stays in range.
//
// An input whose first byte is even is taken as it is; the checksums then stop nearly every
// change. Otherwise the rest is cut into record bodies (a 16-bit length, then the body) that
// get a valid frame and checksum, so that the fields of the records are fuzzed too.
#include "FuzzCheck.h"
#include "journal/Crc32.h"
#include "journal/JournalEncoding.h"
#include "journal/JournalFormat.h"
#include "journal/JournalHistory.h"
#include "journal/JournalReader.h"
#include "statfile/ListIndex.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void appendU32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string framed(std::string_view input)
{
    std::string bytes(JournalFormat::Signature);
    while (input.size() >= 2) {
        const std::size_t length = std::min<std::size_t>(
            static_cast<unsigned char>(input[0]) | static_cast<unsigned char>(input[1]) << 8,
            input.size() - 2);
        const std::size_t start = bytes.size();
        appendU32(bytes, static_cast<std::uint32_t>(length));
        bytes.append(input.substr(2, length));
        appendU32(bytes, crc32(std::string_view(bytes).substr(start)));
        input.remove_prefix(2 + length);
    }
    return bytes;
}

bool sameBase(const JournalBase& a, const JournalBase& b)
{
    return a.path == b.path && a.identity == b.identity && a.time == b.time &&
           a.listBytes == b.listBytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool frame = size > 0 && (data[0] & 1) != 0;
    const std::string bytes = frame ? framed(input.substr(1)) : std::string(input);

    const JournalReadResult read = readJournal(bytes);
    require(read.soundSize <= bytes.size(), "the sound part lies within the bytes");
    if (read.status != JournalReadStatus::Read) {
        require(read.steps.empty() && read.soundSize == 0, "nothing read from a refused journal");
        return 0;
    }

    const JournalReadResult sound = readJournal(std::string_view(bytes).substr(0, read.soundSize));
    require(sound.status == JournalReadStatus::Read && sound.soundSize == read.soundSize,
            "the sound part reads whole");
    require(sameBase(sound.base, read.base) && sound.steps == read.steps,
            "the sound part reads the same");

    std::string encoded = encodeJournalStart(read.base).value_or(std::string());
    for (const JournalStep& step : read.steps) {
        const std::optional<std::string> record = encodeJournalStep(step);
        require(record.has_value(), "a step that reads encodes");
        encoded += *record;
    }
    const JournalReadResult again = readJournal(encoded);
    require(again.status == JournalReadStatus::Read && again.soundSize == encoded.size(),
            "the encoding reads whole");
    require(sameBase(again.base, read.base) && again.steps == read.steps,
            "the encoding reads to the same base and steps");

    const ListIndexResult list = ReadListIndex(std::string_view(read.base.listBytes));
    require(list.error == ListFileError::None, "the base holds a list");
    JournalHistory history(list.index.rowCount());
    std::size_t applied = 0;
    while (applied < read.steps.size() && history.apply(read.steps[applied]))
        ++applied;
    require(history.rowCount() <= JournalHistory::MaxRows, "never more rows than a file holds");
    for (const JournalStep& edit : history.done())
        require(edit.kind == JournalStepKind::Insert || edit.kind == JournalStepKind::Set ||
                    edit.kind == JournalStepKind::Remove,
                "only edits are in effect");
    return 0;
}
