#include "controls/SmartListView.h"
#include "document/StatDocument.h"
#include "tests/controls/listview/ListFixtures.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

class Selection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* connect :
             {"01.03.2004  10:00:00", "02.03.2004  11:00:00", "03.03.2004  12:00:00"})
            document.addRow(connectionRow(connect));
        list.resize(600, 300);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    QPoint cellCentre(int row, int column = 0) const
    {
        return list.visualRect(list.model()->index(row, column)).center();
    }

    StatDocument document;
    TSmartListView list{&document};
    QSignalSpy spy{&list, &TSmartListView::selectItem};
};

} // namespace

TEST_F(Selection, ClickOnARowSelectsItAndClickBelowTheLastRowSelectsNone)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellCentre(1, 3));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(list.currentRow(), 1);
    // the whole row, not just the cell
    EXPECT_EQ(list.selectionModel()->selectedIndexes().size(), 5);

    const QRect last = list.visualRect(list.model()->index(2, 0));
    const QPoint below(last.center().x(), last.bottom() + 20);
    ASSERT_LT(below.y(), list.viewport()->height());
    ASSERT_FALSE(list.indexAt(below).isValid());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(list.currentRow(), -1);
}

TEST_F(Selection, ProgramSelectionRaisesTheSignalSynchronously)
{
    int seen = -2;
    QObject::connect(&list, &TSmartListView::selectItem, &list, [&] { seen = list.currentRow(); });
    // Each call says whether it raised the signal.
    EXPECT_TRUE(list.setCurrentRow(2));
    EXPECT_EQ(seen, 2);
    EXPECT_FALSE(list.setCurrentRow(2)); // selected already
    EXPECT_TRUE(list.setCurrentRow(0));
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(list.setCurrentRow(-1));
    EXPECT_EQ(seen, -1);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_FALSE(list.setCurrentRow(-1)); // nothing changes, nothing raised
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(Selection, RemovingOrClearingTheSelectedRowEndsTheSelection)
{
    list.setCurrentRow(2);
    document.deleteRow(0); // another row: the selected one moves up
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(shown(list, 1, 1), QStringLiteral("03.03.2004  12:00:00"));

    spy.clear();
    document.deleteRow(1); // the selected one: Qt alone would select its neighbour
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(list.currentRow(), -1);

    // a row that is current but no longer selected (after a click below the rows)
    document.addRow(connectionRow("04.03.2004  13:00:00"));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellCentre(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(cellCentre(0).x(), list.viewport()->height() - 2));
    ASSERT_EQ(list.currentRow(), -1);
    spy.clear();
    document.deleteRow(0);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(spy.count(), 0);

    list.setCurrentRow(0);
    spy.clear();
    document.clear();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(list.rowCount(), 0);
}

// The selected row as a number: it follows the row when one before it comes or goes, and
// every change is told once.
TEST_F(Selection, CurrentRowChangedFollowsTheSelectedRow)
{
    QSignalSpy moved(&list, &TSmartListView::currentRowChanged);
    const auto told = [&moved] {
        QList<int> rows;
        for (const QList<QVariant>& signal : moved)
            rows << signal.at(0).toInt();
        moved.clear();
        return rows;
    };
    list.setCurrentRow(2);
    EXPECT_EQ(told(), QList<int>{2});
    document.deleteRow(0);
    EXPECT_EQ(told(), QList<int>{1});
    document.addRow(connectionRow("04.03.2004  13:00:00"));
    list.setCurrentRow(1);
    EXPECT_EQ(told(), QList<int>{}) << "nothing moved";
    document.undoStack()->undo(); // the add
    document.undoStack()->undo(); // the delete: the first row is back before it
    EXPECT_EQ(told(), QList<int>{2});
    document.deleteRow(2);
    EXPECT_EQ(told(), QList<int>{-1});
    list.setCurrentRow(0);
    document.clear();
    EXPECT_EQ(told(), (QList<int>{0, -1}));
}
