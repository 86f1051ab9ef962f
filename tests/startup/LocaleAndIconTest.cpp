#include "app/DeferredWindowIcon.h"
#include "app/RussianLocale.h"

#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QLocale>
#include <QWidget>
#include <gtest/gtest.h>

TEST(RussianLocaleTest, QtsOwnTextsAreRussianWhateverLangSays)
{
    // CTest runs this group under LANG=C.UTF-8.
    ASSERT_NE(QLocale::system().language(), QLocale::Russian);
    const QLocale saved;
    UseRussianLocale();
    const QLocale locale;
    EXPECT_EQ(locale.name(), QStringLiteral("ru_RU"));
    // Sizes and dates as Qt's dialogs word them (Qt keeps the IEC unit names).
    const QString size = locale.formattedDataSize(3 * 1024 * 1024 + 512 * 1024);
    EXPECT_EQ(size, QStringLiteral("3,50 MiB"));
    const QString date = locale.toString(QDate(2004, 3, 7), QLocale::LongFormat);
    EXPECT_TRUE(date.contains(QString::fromUtf8("марта"))) << date.toStdString();
    QLocale::setDefault(saved);
}

namespace {

int loads = 0;

QIcon countedIcon()
{
    ++loads;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

bool paintedAndLoaded(const QDeadlineTimer& deadline)
{
    while (loads == 0 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return loads > 0;
}

} // namespace

TEST(DeferredWindowIconTest, TheIconComesAfterTheFirstPaintOnce)
{
    loads = 0;
    QApplication::setWindowIcon(QIcon());
    {
        DeferredWindowIcon icon(&countedIcon);
        QWidget first;
        first.resize(100, 50);
        EXPECT_EQ(loads, 0) << "loaded before any window";
        first.show();
        EXPECT_EQ(loads, 0) << "loaded before the window painted";
        ASSERT_TRUE(paintedAndLoaded(QDeadlineTimer(5000)));
        EXPECT_FALSE(QApplication::windowIcon().isNull());
        EXPECT_FALSE(first.windowIcon().isNull()) << "the window shown already has it too";

        QWidget second;
        second.show();
        QApplication::processEvents();
        second.repaint();
        QApplication::processEvents();
        EXPECT_EQ(loads, 1);
    }
    QApplication::setWindowIcon(QIcon());
}
