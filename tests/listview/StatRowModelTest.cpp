#include "controls/StatRowModel.h"

#include "controls/SmartListView.h"
#include "tests/listview/ListFixtures.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(ListColumns, CaptionsWidthsAndAlignments)
{
    struct Column
    {
        const char* caption;
        int width;
        Qt::Alignment alignment;
    };
    const Column expected[] = {
        {"Подключено", 130, Qt::AlignLeft | Qt::AlignVCenter},
        {"Время в сети", 90, Qt::AlignCenter},
        {"Отключено", 130, Qt::AlignCenter},
        {"Оплата", 55, Qt::AlignCenter},
        {"Трафик (кБ)", 76, Qt::AlignCenter},
    };
    TSmartListView list;
    list.appendRow(fixture::connection("07.03.2004  21:05:09"));
    QAbstractItemModel* model = list.model();
    ASSERT_EQ(model->columnCount(), 5);
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c + 1);
        EXPECT_EQ(list.columnCaption(c + 1), QString::fromUtf8(expected[c].caption));
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(),
                  QString::fromUtf8(expected[c].caption));
        EXPECT_EQ(list.horizontalHeader()->sectionSize(c), expected[c].width);
        EXPECT_EQ(model->data(model->index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>(),
                  expected[c].alignment);
    }
}

TEST(ListColumns, CellsShowCaptionThenSubItemsWhateverTheirCount)
{
    TSmartListView list;
    list.appendRow({"caption", {}, -1});
    list.appendRow({"c", {"1", "2", "3"}, 7});
    list.appendRow({"c", {"1", "2", "3", "4", "5"}, -1});
    EXPECT_EQ(list.cellText(0, 1), QStringLiteral("caption"));
    EXPECT_EQ(list.cellText(0, 2), QString());
    EXPECT_EQ(list.cellText(1, 4), QStringLiteral("3"));
    EXPECT_EQ(list.cellText(1, 5), QString());
    EXPECT_EQ(list.cellText(2, 5), QStringLiteral("4"));
    EXPECT_EQ(list.rows()[2].subItems.size(), 5u); // the fifth is kept, just not shown
}

TEST(ListColumns, TextsAreDecodedFromWindows1251ForDisplayOnly)
{
    struct Case
    {
        std::string bytes;
        const char* shown;
    };
    const Case cases[] = {
        {"\xcf\xee\xe4\xea\xeb\xfe\xf7\xe5\xed\xee", "Подключено"},
        {"\xb8\xa8 \xb9", "ёЁ №"},
        {"07.03.2004  21:05:09", "07.03.2004  21:05:09"},
        {"a\x98z", "a\xef\xbf\xbdz"}, // unmapped in the code page
        {"a\tb\x01", "a\xef\xbf\xbd"
                     "b\xef\xbf\xbd"}, // control characters
        {"", ""},
    };
    TSmartListView list;
    for (const Case& c : cases)
        list.appendRow({c.bytes, {}, -1});
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(list.cellText(i, 1), QString::fromUtf8(cases[i].shown)) << i;
        EXPECT_EQ(list.row(i).caption, cases[i].bytes) << "bytes kept as they are";
    }
}

TEST(ListView, ReportListSettings)
{
    TSmartListView list;
    list.appendRow(fixture::connection("07.03.2004  21:05:09"));
    list.resize(600, 300);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    EXPECT_TRUE(list.showGrid());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_FALSE(list.verticalHeader()->isVisible());

    // A double click or typing does not edit a cell in place.
    const QModelIndex cell = list.model()->index(0, 1);
    const QPoint at = list.visualRect(cell).center();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::keyClick(&list, Qt::Key_F2);
    QTest::keyClicks(&list, QStringLiteral("9"));
    EXPECT_TRUE(list.viewport()->findChildren<QLineEdit*>().isEmpty()) << "an editor opened";
    EXPECT_EQ(list.cellText(0, 2), QStringLiteral("01:00:00"));
    EXPECT_FALSE(list.model()->flags(cell) & Qt::ItemIsEditable);

    // Sorting stays off even if the header is clicked.
    list.appendRow(fixture::connection("01.03.2004  00:00:00"));
    QTest::mouseClick(list.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(list.horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(list.cellText(0, 1), QStringLiteral("07.03.2004  21:05:09"));

    // The selection is drawn the same when the list has no focus.
    const QPalette p = list.palette();
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight),
              p.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::HighlightedText),
              p.color(QPalette::Active, QPalette::HighlightedText));
}

TEST(ListView, ShortNameIsTheTextAfterTheLastSlash)
{
    struct Case
    {
        const char* name;
        const char* shortName;
    };
    const Case cases[] = {
        {"/home/u/net.data", "net.data"},
        {"net.data", "net.data"},
        {"rel/dir/net.data", "net.data"},
        {"/home/u/a\\b:net.data", "a\\b:net.data"}, // both are ordinary name characters here
        {"/home/u/", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSmartListView::shortName(QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.shortName))
            << c.name;
}
