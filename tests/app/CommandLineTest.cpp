#include "app/CommandLine.h"

#include "language/Catalogue.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using Action = CommandLine::Action;

TEST(CommandLineTest, OptionsAndTheFirstArgument)
{
    struct Case
    {
        QStringList arguments; // after the program's name
        Action action;
        QString firstArgument;
    };
    const Case cases[] = {
        {{}, Action::Run, {}},
        {{QStringLiteral("month.data")}, Action::Run, QStringLiteral("month.data")},
        {{QString()}, Action::Run, {}},
        {{QStringLiteral("E1")}, Action::Run, QStringLiteral("E1")},
        {{QStringLiteral("-")}, Action::Run, QStringLiteral("-")},
        {{QStringLiteral("--"), QStringLiteral("-odd.data")},
         Action::Run,
         QStringLiteral("-odd.data")},
        // Qt's own options stay Qt's.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("a.data")},
         Action::Run,
         QStringLiteral("a.data")},
        {{QStringLiteral("--help")}, Action::ShowHelp, {}},
        {{QStringLiteral("-h")}, Action::ShowHelp, {}},
        {{QStringLiteral("--help-all")}, Action::ShowHelpAll, {}},
        {{QStringLiteral("a.data"), QStringLiteral("--version")}, Action::ShowVersion, {}},
        {{QStringLiteral("-v")}, Action::ShowVersion, {}},
        {{QStringLiteral("--bogus")}, Action::Fail, {}},
        {{QStringLiteral("a.data"), QStringLiteral("-x")}, Action::Fail, {}},
    };
    for (const Case& c : cases) {
        const CommandLine::Parsed parsed =
            CommandLine::parse(QStringList{QStringLiteral("ledgerix")} + c.arguments);
        const std::string shown = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_EQ(parsed.firstArgument, c.firstArgument) << shown;
        EXPECT_EQ(parsed.error.isEmpty(), c.action != Action::Fail) << shown;
    }
    EXPECT_TRUE(CommandLine::parse({QStringLiteral("ledgerix"), QStringLiteral("--bogus")})
                    .error.contains(QStringLiteral("bogus")));
}

TEST(CommandLineTest, HelpAndVersionTexts)
{
    EXPECT_EQ(CommandLine::versionText(), QStringLiteral("ledgerix 1.0.1.32"));
    const QString help = CommandLine::helpText();
    for (const QString& part : {QStringLiteral("--help"), QStringLiteral("--version"),
                                QString::fromUtf8("Редактор статистики Kronlog")})
        EXPECT_TRUE(help.contains(part)) << part.toStdString();
    // As an option, not within the program's own path on the usage line.
    EXPECT_FALSE(help.contains(QStringLiteral(" -platform")) ||
                 help.contains(QStringLiteral("--platform")))
        << "Qt's options are not ours to list";
    // Except in the help of all options, which needs no display for them.
    const QString all = CommandLine::helpAllText();
    for (const QString& part :
         {QStringLiteral("--platform <"), QStringLiteral("--style <"), QStringLiteral("--sync")})
        EXPECT_TRUE(all.contains(part)) << part.toStdString();
}

TEST(CommandLineTest, TheHelpInEnglish)
{
    const Catalogue english(Language::English);
    for (const QString& help : {CommandLine::helpText(), CommandLine::helpAllText()}) {
        EXPECT_TRUE(help.contains(QStringLiteral("Kronlog statistics editor.")));
        EXPECT_TRUE(help.contains(QStringLiteral("[file|E]")));
        EXPECT_FALSE(help.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04ff}]"))))
            << help.toStdString();
    }
}
