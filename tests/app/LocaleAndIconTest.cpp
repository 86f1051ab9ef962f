#include "app/DeferredWindowIcon.h"
#include "app/RussianLocale.h"

#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>
#include <gtest/gtest.h>

TEST(RussianLocaleTest, QtsOwnTextsAreRussianWhateverLangSays)
{
    // CTest runs this group under LANG=C.UTF-8.
    ASSERT_NE(QLocale::system().language(), QLocale::Russian);
    const QLocale saved;
    useRussianLocale();
    const QLocale locale;
    EXPECT_EQ(locale.name(), QStringLiteral("ru_RU"));
    // Sizes and dates as Qt's dialogs word them (Qt keeps the IEC unit names).
    const QString size = locale.formattedDataSize(3 * 1024 * 1024 + 512 * 1024);
    EXPECT_EQ(size, QStringLiteral("3,50 MiB"));
    const QString date = locale.toString(QDate(2004, 3, 7), QLocale::LongFormat);
    EXPECT_TRUE(date.contains(QString::fromUtf8("марта"))) << date.toStdString();
    QLocale::setDefault(saved);
}

// Qt's file dialog formats sizes and dates with the system locale, which Qt
// reads from the environment as the application starts: a process of its own.
TEST(RussianLocaleTest, QtsSystemLocaleFormatsInRussianWhateverLcAllSays)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_TIME"), QStringLiteral("en_US.UTF-8"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(LEDGERIX_LOCALE_PROBE), QStringList());
    ASSERT_TRUE(probe.waitForFinished(30000));
    ASSERT_EQ(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("07.03.2004"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("12,51 "))) << lines[1].toStdString();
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
