#include "language/MessageLanguage.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The pick from the environment agrees with what Qt's system locale reports, case by case,
// each in a process of its own.
TEST(MessageLanguageTest, ThePickIsWhatQtReports)
{
    struct Case
    {
        QStringList variables; // NAME=value
        const char* expected;  // "en", "ru" or "none"
    };
    const Case cases[] = {
        {{}, "none"},
        {{u"LANG=C.UTF-8"_s}, "none"},
        {{u"LANG=POSIX"_s}, "none"},
        {{u"LANG=de_DE.UTF-8"_s}, "none"},
        {{u"LANG=en_US.UTF-8"_s}, "en"},
        {{u"LANG=ru_RU.UTF-8"_s}, "ru"},
        {{u"LANG=ru_RU.UTF-8"_s, u"LC_MESSAGES=en_GB.UTF-8"_s}, "en"},
        {{u"LANG=en_US.UTF-8"_s, u"LC_ALL=ru_RU.UTF-8"_s}, "ru"},
        {{u"LC_ALL=C.UTF-8"_s, u"LC_MESSAGES=en_US.UTF-8"_s}, "none"},
        {{u"LANG=ru_RU.UTF-8"_s, u"LANGUAGE=en"_s}, "en"},
        {{u"LANG=de_DE.UTF-8"_s, u"LANGUAGE=de:ru:en"_s}, "ru"},
        {{u"LANG=C"_s, u"LANGUAGE=fr_FR:en_GB"_s}, "en"},
        {{u"LANG=en_US@quot"_s}, "en"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment;
        for (const QString& variable : c.variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(LEDGERIX_LANGUAGE_PROBE), QStringList());
        ASSERT_TRUE(probe.waitForFinished(30000));
        const QString shown = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        const QString expected = QStringLiteral("%1 %1").arg(QString::fromLatin1(c.expected));
        EXPECT_EQ(shown, expected) << c.variables.join(u' ').toStdString();
    }
}

TEST(MessageLanguageTest, EachProgramHasItsOwnFallback)
{
    EXPECT_EQ(MessageLanguage::firstKnown({u"C"_s, u"POSIX"_s}), std::nullopt);
    EXPECT_EQ(MessageLanguage::firstKnown({u"eng"_s, u"rus"_s}), std::nullopt);
    EXPECT_EQ(MessageLanguage::firstKnown({u"EN-us"_s}), Language::English);

    // Neither English nor Russian: the window keeps Russian, the command line English.
    qputenv("LANGUAGE", "de");
    EXPECT_EQ(MessageLanguage::forWindow(), Language::Russian);
    EXPECT_EQ(MessageLanguage::forCommandLine(), Language::English);
    qputenv("LANGUAGE", "ru:en");
    EXPECT_EQ(MessageLanguage::forWindow(), Language::Russian);
    EXPECT_EQ(MessageLanguage::forCommandLine(), Language::Russian);
    qputenv("LANGUAGE", "en:ru");
    EXPECT_EQ(MessageLanguage::forWindow(), Language::English);
    EXPECT_EQ(MessageLanguage::forCommandLine(), Language::English);
    qunsetenv("LANGUAGE");
}
