#include "controls/StatRowModel.h"

#include "controls/SmartListView.h"
#include "document/StatDocument.h"
#include "platform/FileMessages.h"
#include "tests/controls/listview/ListFixtures.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>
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
    StatDocument document;
    TSmartListView list(&document);
    document.addRow(connectionRow("07.03.2004  21:05:09"));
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
    StatDocument document;
    TSmartListView list(&document);
    document.addRow({"caption", {}, -1});
    document.addRow({"c", {"1", "2", "3"}, 7});
    document.addRow({"c", {"1", "2", "3", "4", "5"}, -1});
    EXPECT_EQ(shown(list, 0, 1), QStringLiteral("caption"));
    EXPECT_EQ(shown(list, 0, 2), QString());
    EXPECT_EQ(shown(list, 1, 4), QStringLiteral("3"));
    EXPECT_EQ(shown(list, 1, 5), QString());
    EXPECT_EQ(shown(list, 2, 5), QStringLiteral("4"));
    EXPECT_EQ(document.rows()[2].subItems.size(), 5u); // the fifth is kept, just not shown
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
    StatDocument document;
    TSmartListView list(&document);
    for (const Case& c : cases)
        document.addRow({c.bytes, {}, -1});
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(shown(list, i, 1), QString::fromUtf8(cases[i].shown)) << i;
        EXPECT_EQ(document.row(i).caption, cases[i].bytes) << "bytes kept as they are";
    }
}

TEST(ListColumns, EveryByteValueShowsAsItsWindows1251Character)
{
    // 0x80 to 0xBF; 0xC0 to 0xFF are the letters from U+0410 on. 0x98 stands for nothing.
    const char16_t high[64] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
        0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
        0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
        0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
        0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    // In one text, so that the unmapped byte cannot upset what follows it.
    StatDocument document;
    const QString shown = StatRowModel(&document).decode(bytes);
    ASSERT_EQ(shown.size(), 256);
    for (int b = 0; b < 256; ++b) {
        char16_t expected = 0;
        if (b < 0x20 || b == 0x7F)
            expected = 0xFFFD; // control characters
        else if (b < 0x80)
            expected = static_cast<char16_t>(b);
        else if (b < 0xC0)
            expected = high[b - 0x80];
        else
            expected = static_cast<char16_t>(0x0410 + b - 0xC0);
        EXPECT_EQ(shown[b].unicode(), expected) << "byte " << b;
    }
}

TEST(ListView, ReportListSettings)
{
    StatDocument document;
    TSmartListView list(&document);
    document.addRow(connectionRow("07.03.2004  21:05:09"));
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
    EXPECT_EQ(shown(list, 0, 2), QStringLiteral("01:00:00"));
    EXPECT_FALSE(list.model()->flags(cell) & Qt::ItemIsEditable);

    // Sorting stays off even if the header is clicked.
    document.addRow(connectionRow("01.03.2004  00:00:00"));
    QTest::mouseClick(list.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(list.horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(shown(list, 0, 1), QStringLiteral("07.03.2004  21:05:09"));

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
        EXPECT_EQ(FileMessages::shortName(QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.shortName))
            << c.name;
}

TEST(ListModel, FollowsEveryChangeOfTheDocumentAsAModelMust)
{
    // Fatal: a broken model contract ends the test program.
    StatDocument document;
    StatRowModel model(&document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto column = [&](int part) {
        QStringList texts;
        for (int r = 0; r < model.rowCount(); ++r)
            texts.append(model.data(model.index(r, part)).toString());
        return texts.join(u',');
    };

    document.addRow({"a", {"1"}, -1});
    document.addRow({"b", {"2"}, -1});
    document.addRow({"c", {}, -1});
    EXPECT_EQ(column(0), QStringLiteral("a,b,c"));
    document.replaceRow(1, {"B", {"20", "x"}, -1});
    EXPECT_EQ(column(1), QStringLiteral("1,20,"));
    document.deleteRow(0);
    EXPECT_EQ(column(0), QStringLiteral("B,c"));
    document.undoStack()->undo(); // the delete
    document.undoStack()->undo(); // the replace
    EXPECT_EQ(column(0), QStringLiteral("a,b,c"));
    EXPECT_EQ(column(1), QStringLiteral("1,2,"));
    document.undoStack()->redo();
    EXPECT_EQ(column(2), QStringLiteral(",x,"));
    document.clear();
    EXPECT_EQ(model.rowCount(), 0);
}
