// The document's rows and their edits, as the list and the window use them.
#include "tests/document/DocumentFixture.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QUndoStack>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class Rows : public DocumentFixture
{
protected:
    // Three rows read from a file: they are kept as the file's bytes until an edit.
    void SetUp() override
    {
        DocumentFixture::SetUp();
        ASSERT_TRUE(document_.load(writeRows(u"net.data"_s, loaded)).ok());
        const auto record = [this](const char* what) {
            return [this, what](int index) { events.push_back(what + std::to_string(index)); };
        };
        QObject::connect(&document_, &StatDocument::rowAboutToBeInserted, &document_,
                         record("before insert "));
        QObject::connect(&document_, &StatDocument::rowInserted, &document_, record("inserted "));
        QObject::connect(&document_, &StatDocument::rowAboutToBeRemoved, &document_,
                         record("before remove "));
        QObject::connect(&document_, &StatDocument::rowRemoved, &document_, record("removed "));
        QObject::connect(&document_, &StatDocument::rowChanged, &document_, record("changed "));
        QObject::connect(&document_, &StatDocument::historyStepApplied, &document_,
                         record("step "));
    }

    const std::vector<StatRow> loaded = {connectionRow("01.03.2004  10:00:00"),
                                         connectionRow("02.03.2004  11:00:00"),
                                         connectionRow("03.03.2004  12:00:00")};
    const StatRow added = connectionRow("04.03.2004  13:00:00");
    std::vector<std::string> events;
};

} // namespace

// Each edit tells the views before and after, is one step of the history, and its undo and
// redo give the rows back exactly, naming the row the step concerns.
TEST_F(Rows, EachEditIsAStepThatUndoAndRedoTakeBackAndForth)
{
    struct Case
    {
        const char* name;
        std::function<void()> edit;
        std::vector<StatRow> after;
        std::vector<std::string> editEvents, undoEvents, redoEvents;
    };
    const Case cases[] = {
        {"add",
         [&] { EXPECT_TRUE(document_.addRow(added)); },
         {loaded[0], loaded[1], loaded[2], added},
         {"before insert 3", "inserted 3"},
         {"before remove 3", "removed 3", "step 2"},
         {"before insert 3", "inserted 3", "step 3"}},
        {"replace",
         [&] { document_.replaceRow(1, added); },
         {loaded[0], added, loaded[2]},
         {"changed 1"},
         {"changed 1", "step 1"},
         {"changed 1", "step 1"}},
        {"delete the last",
         [&] { document_.deleteRow(2); },
         {loaded[0], loaded[1]},
         {"before remove 2", "removed 2"},
         {"before insert 2", "inserted 2", "step 2"},
         {"before remove 2", "removed 2", "step 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(document_.load(path(u"net.data"_s)).ok());
        events.clear();
        c.edit();
        EXPECT_EQ(document_.rows(), c.after);
        EXPECT_EQ(events, c.editEvents);
        EXPECT_TRUE(document_.isModified());

        events.clear();
        document_.undoStack()->undo();
        EXPECT_EQ(document_.rows(), loaded);
        EXPECT_EQ(events, c.undoEvents);
        EXPECT_FALSE(document_.isModified()) << "back at the state of the file";

        events.clear();
        document_.undoStack()->redo();
        EXPECT_EQ(document_.rows(), c.after);
        EXPECT_EQ(events, c.redoEvents);
    }
}

TEST_F(Rows, EditsOutOfRangeChangeNothing)
{
    for (const int index : {-1, 3}) {
        document_.replaceRow(index, added);
        document_.deleteRow(index);
    }
    EXPECT_EQ(document_.rows(), loaded);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(document_.undoStack()->count(), 0);
}

// A row read from the file and a row given by an edit read alike, a part they lack as empty.
TEST_F(Rows, TextsOfKeptAndGivenRows)
{
    document_.replaceRow(1, {"given", {"a", "b"}, 7});
    struct Case
    {
        int index, part;
        std::string_view text;
    };
    const Case cases[] = {{0, 0, "01.03.2004  10:00:00"},
                          {0, 1, "01:00:00"},
                          {0, 4, "000123"},
                          {0, 5, ""},
                          {1, 0, "given"},
                          {1, 2, "b"},
                          {1, 3, ""},
                          {1, -1, ""},
                          {3, 0, ""},
                          {-1, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "/" + std::to_string(c.part));
        EXPECT_EQ(document_.text(c.index, c.part), c.text);
    }
    EXPECT_EQ(document_.row(1), (StatRow{"given", {"a", "b"}, 7}));
    EXPECT_EQ(document_.rowCount(), 3);
}

// The clean point is the last read or save; clear leaves no document at all.
TEST_F(Rows, ModifiedFollowsTheHistoryAndClearEndsTheDocument)
{
    document_.setFileName(path(u"net.data"_s));
    document_.addRow(added);
    ASSERT_TRUE(document_.save(path(u"net.data"_s)).ok());
    EXPECT_FALSE(document_.isModified());
    document_.undoStack()->undo();
    EXPECT_TRUE(document_.isModified()) << "the file holds the added row";
    document_.undoStack()->redo();
    EXPECT_FALSE(document_.isModified());

    QString named = u"unset"_s;
    QObject::connect(&document_, &StatDocument::fileNameChanged, &document_,
                     [&named](const QString& name) { named = name; });
    document_.deleteRow(0);
    document_.clear();
    EXPECT_EQ(document_.rowCount(), 0);
    EXPECT_EQ(document_.fileName(), QString());
    EXPECT_EQ(named, QString());
    EXPECT_FALSE(document_.isModified());
    EXPECT_FALSE(document_.undoStack()->canUndo());
}

// The file cannot hold more rows: the edit is refused and nothing changes.
TEST_F(Rows, AddingBeyondTheFormatIsRefused)
{
    ASSERT_TRUE(
        document_.load(writeRows(u"full.data"_s, connectionRows(StatDocument::MaxRows))).ok());
    events.clear();
    EXPECT_FALSE(document_.addRow(added));
    EXPECT_EQ(document_.rowCount(), StatDocument::MaxRows);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(document_.isModified());
}
