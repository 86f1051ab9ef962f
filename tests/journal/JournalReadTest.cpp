#include "journal/Crc32.h"
#include "journal/JournalEncoding.h"
#include "journal/JournalHistory.h"
#include "journal/JournalReader.h"
#include "tests/journal/JournalFixtures.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

TEST(Crc32, MatchesTheCommonCheckValueWholeAndInPieces)
{
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32(""), 0u);
    // Long enough for the eight-byte steps, with a tail of odd length.
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes.push_back(static_cast<char>(i * 37));
    for (const std::size_t split :
         {std::size_t{0}, std::size_t{3}, std::size_t{8}, std::size_t{501}, bytes.size()}) {
        const std::string_view all(bytes);
        EXPECT_EQ(crc32(all.substr(split), crc32(all.substr(0, split))), crc32(all)) << split;
    }
}

void expectBase(const JournalBase& read, const JournalBase& written)
{
    EXPECT_EQ(read.path, written.path);
    EXPECT_EQ(read.identity, written.identity);
    EXPECT_EQ(read.time, written.time);
    EXPECT_EQ(read.listBytes, written.listBytes);
}

TEST(JournalRead, GivesBackTheBaseAndEveryStep)
{
    const SampleJournal sample = makeSampleJournal();
    const JournalReadResult read = readJournal(sample.bytes);
    ASSERT_EQ(read.status, JournalReadStatus::Read);
    expectBase(read.base, sample.base);
    EXPECT_EQ(read.steps, sample.steps);
    EXPECT_EQ(read.soundSize, sample.bytes.size());
}

// Of a journal cut anywhere, exactly the whole records before the cut are read.
TEST(JournalRead, EveryCutKeepsTheWholeRecordsBeforeIt)
{
    const SampleJournal sample = makeSampleJournal();
    for (std::size_t cut = 0; cut <= sample.bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        const JournalReadResult read = readJournal(std::string_view(sample.bytes).substr(0, cut));
        if (cut < 4) {
            EXPECT_EQ(read.status, JournalReadStatus::Empty);
            continue;
        }
        if (cut < sample.recordEnds[0]) {
            EXPECT_EQ(read.status, JournalReadStatus::DamagedBase);
            continue;
        }
        ASSERT_EQ(read.status, JournalReadStatus::Read);
        std::size_t whole = 0;
        while (whole + 1 < sample.recordEnds.size() && sample.recordEnds[whole + 1] <= cut)
            ++whole;
        EXPECT_EQ(read.steps,
                  std::vector<JournalStep>(sample.steps.begin(), sample.steps.begin() + whole));
        EXPECT_EQ(read.soundSize, sample.recordEnds[whole]);
        expectBase(read.base, sample.base);
    }
}

// Any byte changed: in the signature the file is not a journal, in the base the base is
// damaged, in a step that step and all after it are dropped.
TEST(JournalRead, ADamagedByteDropsItsRecordAndWhatFollows)
{
    const SampleJournal sample = makeSampleJournal();
    for (std::size_t at = 0; at < sample.bytes.size(); ++at) {
        for (const unsigned char flip : {0x01, 0x80, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "byte " << at << " ^ " << unsigned{flip});
            std::string damaged = sample.bytes;
            damaged[at] = static_cast<char>(static_cast<unsigned char>(damaged[at]) ^ flip);
            const JournalReadResult read = readJournal(damaged);
            if (at < 4) {
                EXPECT_EQ(read.status, JournalReadStatus::NotJournal);
                continue;
            }
            if (at < sample.recordEnds[0]) {
                EXPECT_EQ(read.status, JournalReadStatus::DamagedBase);
                continue;
            }
            ASSERT_EQ(read.status, JournalReadStatus::Read);
            std::size_t kept = 0;
            while (sample.recordEnds[kept + 1] <= at)
                ++kept;
            EXPECT_EQ(read.steps,
                      std::vector<JournalStep>(sample.steps.begin(), sample.steps.begin() + kept));
            EXPECT_EQ(read.soundSize, sample.recordEnds[kept]);
        }
    }
}

TEST(JournalRead, RefusesWhatIsNoJournal)
{
    const std::string start = makeSampleJournal().bytes;
    const std::string cases[] = {
        ListFileBytes::Of(connectionRows(2)), // a statistics file given by mistake
        "LXJ\x02"s + start.substr(4),         // a later version of the format
        "lxj\x01"s + start.substr(4),
        "\n",
    };
    for (const std::string& bytes : cases)
        EXPECT_EQ(readJournal(bytes).status, JournalReadStatus::NotJournal) << bytes.size();
    for (const std::string& bytes : {""s, "L"s, "LXJ"s})
        EXPECT_EQ(readJournal(bytes).status, JournalReadStatus::Empty) << bytes;
}

// A base whose checksum holds, but whose list is no whole list file by itself.
TEST(JournalRead, ABaseThatDoesNotReadIsDamaged)
{
    const std::string list = ListFileBytes::Of(connectionRows(2));
    const std::string cases[] = {
        "XYZ\x00\x00"s,                  // not a list file
        list.substr(0, list.size() - 1), // its last row cut short
        list + "\x00"s,                  // more than the list: the base holds it up to its last row
        ""s,
    };
    for (const std::string& bytes : cases) {
        JournalBase base;
        base.listBytes = bytes;
        const std::string journal = journalBytes(base, {moveStep(JournalStepKind::Undo)});
        EXPECT_EQ(readJournal(journal).status, JournalReadStatus::DamagedBase) << bytes.size();
    }
    JournalBase signatureOnly;
    signatureOnly.listBytes = "LVF";
    EXPECT_EQ(readJournal(journalBytes(signatureOnly, {})).status, JournalReadStatus::Read)
        << "a list of the signature alone is an empty list";
}

TEST(JournalRead, ABaseOfAFullFile)
{
    JournalBase base;
    base.listBytes = ListFileBytes::Of(connectionRows(65535));
    const StatRow added = connectionRow("31.03.2004  23:59:59");
    const std::vector<JournalStep> steps = {
        editStep(JournalStepKind::Insert, 65535, added), // one too many: the replay refuses it
        editStep(JournalStepKind::Remove, 0),
        editStep(JournalStepKind::Insert, 65534, added),
        editStep(JournalStepKind::Set, 65534, added),
    };
    const JournalReadResult read = readJournal(journalBytes(base, steps));
    ASSERT_EQ(read.status, JournalReadStatus::Read);
    EXPECT_EQ(read.base.listBytes, base.listBytes);
    EXPECT_EQ(read.steps, steps);

    JournalHistory history(65535);
    EXPECT_FALSE(history.apply(read.steps[0]));
    for (std::size_t i = 1; i < read.steps.size(); ++i)
        EXPECT_TRUE(history.apply(read.steps[i])) << i;
    EXPECT_EQ(history.rowCount(), 65535u);
    EXPECT_EQ(history.done().size(), 3u);
}

TEST(JournalEncoding, RefusesARowBeyondTheListFormat)
{
    StatRow huge{std::string(65536, 'x'), {}, -1};
    EXPECT_FALSE(encodeJournalStep(editStep(JournalStepKind::Insert, 0, huge)));
    huge.caption.resize(65535);
    EXPECT_TRUE(encodeJournalStep(editStep(JournalStepKind::Insert, 0, huge)));
}

} // namespace
