// Files that are not what they claim, on the real open path: each is refused with its message
// or read as stored, never with bytes it does not hold, and the document open before stays.
#include "controls/SmartListView.h"
#include "document/StatDocument.h"
#include "platform/FileMessages.h"
#include "tests/editor/faults/FaultFiles.h"
#include "tests/editor/faults/FaultFixture.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QUndoStack>
#include <cstdint>
#include <random>

using namespace std::string_literals;

namespace {

// Rows of 0, 3 and 5 sub-items, an image index, a text above 255 bytes and bytes that
// Windows-1251 does not map, so that a cut can fall into every kind of field.
std::vector<StatRow> variedRows()
{
    return {StatRow{"07.03.2004  21:05:09", {}, 7},
            StatRow{"\x98\xCF\xEE\xE4"s, {"1", std::string(300, '\x98'), ""}, -1},
            StatRow{"", {"a", "b", "c", "d", "e"}, INT32_MIN}};
}

class BadFiles : public FaultFixture
{
protected:
    // A list that holds a document already.
    void SetUp() override
    {
        ASSERT_TRUE(FaultFiles::write(path("before.data"), ListFileBytes::Of(connectionRows(4))));
        ASSERT_TRUE(list_.LoadFromFile(path("before.data")).ok());
        before_ = document_.rows();
    }

    bool listUnchanged() const
    {
        return ListFileBytes::Of(document_.rows()) == ListFileBytes::Of(before_);
    }

    // Loads `bytes` from a file: nothing when read, else the message.
    std::optional<QString> load(const std::string& bytes)
    {
        EXPECT_TRUE(FaultFiles::write(path("bad.data"), bytes));
        const FileOutcome loaded = list_.LoadFromFile(path("bad.data"));
        if (loaded.ok())
            return std::nullopt;
        return FileMessages::loadFailure(loaded, path("bad.data"), list_.Msg1(), list_.Msg2());
    }
    // The text of a cell as the list shows it; row from 0, column from 1.
    QString shown(int row, int column) const
    {
        return list_.model()->index(row, column - 1).data().toString();
    }

    const QString notListFile = QStringLiteral("\"bad.data\" is not a ListView file!");
    StatDocument document_;
    TSmartListView list_{&document_};
    std::vector<StatRow> before_;
};

TEST_F(BadFiles, EveryCutOfAValidFileIsRefusedAndTheListStays)
{
    const std::string file = ListFileBytes::Of(variedRows());
    ASSERT_EQ(load(file), std::nullopt);
    ASSERT_TRUE(list_.LoadFromFile(path("before.data")).ok());
    for (std::size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE(length);
        const std::optional<QString> error = load(file.substr(0, length));
        if (length == 3) { // the signature alone is an empty list
            EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(list_.rowCount(), 0);
            ASSERT_TRUE(list_.LoadFromFile(path("before.data")).ok());
            continue;
        }
        EXPECT_EQ(error, notListFile);
        EXPECT_TRUE(listUnchanged());
    }
}

TEST_F(BadFiles, RandomBytesAreRefusedOrReadAsStored)
{
    std::mt19937 random(1251);
    int refused = 0, read = 0;
    for (int n = 0; n < 400; ++n) {
        std::string bytes(random() % 64, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() % 8 == 0 ? 0 : random());
        // Most with the signature and a small row count, so that they get past the header.
        if (n % 4 != 0)
            bytes = "LVF"s + static_cast<char>(random() % 4) + '\0' + bytes;
        SCOPED_TRACE(n);
        if (const std::optional<QString> error = load(bytes)) {
            ++refused;
            EXPECT_EQ(*error, notListFile);
            EXPECT_TRUE(listUnchanged());
            continue;
        }
        ++read;
        const ReadResult expected = ReadListFile(bytes);
        ASSERT_EQ(expected.error, ListFileError::None);
        EXPECT_EQ(ListFileBytes::Of(document_.rows()), ListFileBytes::Of(expected.rows));
        for (int r = 0; r < list_.rowCount(); ++r)
            for (int column = 1; column <= 5; ++column)
                EXPECT_FALSE(shown(r, column).contains(QChar(u'\0')));
        ASSERT_TRUE(list_.LoadFromFile(path("before.data")).ok());
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

TEST_F(BadFiles, ZeroAndUnmappedBytesAreKeptAsTheFileHoldsThem)
{
    const std::string file =
        ListFileBytes::Header(1).row(2, -1, "07\x98\x98"s).text("ab\0cd"s).text("\x98\0"s).str();
    ASSERT_EQ(load(file), std::nullopt);
    ASSERT_EQ(list_.rowCount(), 1);
    EXPECT_EQ(document_.row(0).caption, "07\x98\x98"s);
    EXPECT_EQ(document_.row(0).subItems, (std::vector<std::string>{"ab", "\x98"}));
    EXPECT_FALSE(shown(0, 1).isEmpty());

    // Saved unchanged, the row goes back byte for byte, the tails behind the zeros too; a row
    // that is replaced is written from what it shows.
    ASSERT_TRUE(list_.SaveToFile(path("saved.data")).ok());
    EXPECT_EQ(FaultFiles::read(path("saved.data")), file);
    document_.replaceRow(0, document_.row(0));
    ASSERT_TRUE(list_.SaveToFile(path("saved.data")).ok());
    EXPECT_EQ(FaultFiles::read(path("saved.data")),
              ListFileBytes::Header(1).row(2, -1, "07\x98\x98"s).text("ab").text("\x98").str());

    // Undone, the replace and a delete give the row back as the file held it.
    document_.undoStack()->undo();
    document_.deleteRow(0);
    document_.undoStack()->undo();
    ASSERT_TRUE(list_.SaveToFile(path("saved.data")).ok());
    EXPECT_EQ(FaultFiles::read(path("saved.data")), file);
}

TEST_F(BadFiles, EditorOpenRefusesThemAndKeepsTheDocument)
{
    const QString current = path("net.data");
    ASSERT_TRUE(FaultFiles::write(current, ListFileBytes::Of(connectionRows(6))));
    TDBStatEditForm& window = startEditor(current);
    changeDocument();
    const std::vector<StatRow> rows = list()->document()->rows();
    const int currentRow = list()->currentRow();
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.data")));

    const std::string valid = ListFileBytes::Of(variedRows());
    struct Case
    {
        const char* name;
        std::optional<std::string> bytes; // nothing: no file is written
        bool missing;                     // Msg1 rather than Msg2
    };
    const Case cases[] = {
        {"cut.data", valid.substr(0, valid.size() / 2), false},
        {"noise.data", "LVF\x02\x00\x13\x9a\xff\x01\x98\x00\x00\x7f"s, false},
        {"other.data", "MZ\x90\x00\x03\x00\x00\x00"s, false},
        {"lower.data", "lvf\x00\x00"s, false},
        {"rows.data", ListFileBytes::Header(0xFFFF).row(1, -1, "x").text("y").str(), false},
        {"subitems.data", ListFileBytes::Header(1).row(0xFFFF, -1, "x").text("y").str(), false},
        {"length.data", ListFileBytes::Header(1).u16(0).i32(-1).u16(0xFFFF).raw("abc").str(),
         false},
        {"folder.data", std::nullopt, true},
        {"gone.data", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.name);
        if (c.bytes) {
            // braces kept: a gtest assertion is an if-else of its own
            ASSERT_TRUE(FaultFiles::write(file, *c.bytes));
        }
        dialogs_.expectMessage(Dialogs::Button::Yes); // go on without saving
        dialogs_.expectOpenFile(file);
        dialogs_.expectMessage(Dialogs::Button::Ok);
        trigger("mtOpen");

        const QString format = c.missing ? list()->Msg1() : list()->Msg2();
        EXPECT_EQ(lastErrorBox().text,
                  QString(format).replace(QStringLiteral("%s"), QString::fromUtf8(c.name)));
        EXPECT_EQ(window.state().CurrentFileName, current);
        EXPECT_EQ(pathEdit()->text(), current);
        EXPECT_TRUE(window.state().Modified);
        EXPECT_FALSE(window.state().Loading);
        EXPECT_EQ(list()->currentRow(), currentRow);
        EXPECT_EQ(ListFileBytes::Of(list()->document()->rows()), ListFileBytes::Of(rows));
    }
}

TEST_F(BadFiles, ValidFilesLoadedAndSavedAreTheSameBytesUpToTheirLastRow)
{
    std::mt19937 random(2004);
    for (int n = 0; n < 200; ++n) {
        SCOPED_TRACE(n);
        std::size_t rowsEnd = 0;
        const std::string bytes = FaultFiles::randomValidFile(random, false, rowsEnd);
        ASSERT_EQ(load(bytes), std::nullopt);
        ASSERT_TRUE(list_.SaveToFile(path("bad.data")).ok());
        EXPECT_EQ(FaultFiles::read(path("bad.data")), bytes.substr(0, rowsEnd));
    }
}

TEST_F(BadFiles, EditorOpenAndSaveWriteAValidFileBackAsItWas)
{
    std::mt19937 random(2005);
    const TDBStatEditForm& window = create();
    for (int n = 0; n < 30; ++n) {
        SCOPED_TRACE(n);
        std::size_t rowsEnd = 0;
        const std::string bytes = FaultFiles::randomValidFile(random, true, rowsEnd);
        const QString file = path(QStringLiteral("valid%1.data").arg(n));
        ASSERT_TRUE(FaultFiles::write(file, bytes));
        dialogs_.expectOpenFile(file);
        trigger("mtOpen");
        ASSERT_EQ(window.state().CurrentFileName, file);
        trigger("mtSave");
        EXPECT_FALSE(window.state().Modified);
        EXPECT_EQ(FaultFiles::read(file), bytes.substr(0, rowsEnd));
    }
}

} // namespace
