#include "app/LastChance.h"

#include "app/StartFailure.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(LastChanceTest, TextNamesKindModuleOffsetAndMessage)
{
    struct Case
    {
        QString message;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("Cannot create file \"/p/Lock\". Permission denied"),
         QStringLiteral("Cannot create file \"/p/Lock\". Permission denied.")},
        {QStringLiteral("Ends with a stop."), QStringLiteral("Ends with a stop.")},
        {QStringLiteral("Ends with a bang!"), QStringLiteral("Ends with a bang!.")},
    };
    for (const Case& c : cases) {
        const StartFailure failure{QStringLiteral("EFCreateError"), c.message, 0};
        EXPECT_EQ(LastChance::text(failure, QStringLiteral("ledgerix"), 0x1a2b3c),
                  QStringLiteral("Exception EFCreateError in module ledgerix at "
                                 "00000000001A2B3C.\r\n") +
                      c.shown + QStringLiteral("\r\n"));
    }
}

TEST(LastChanceTest, SystemTextLosesTrailingBlanksAndStops)
{
    EXPECT_EQ(StartFailure::trimmedSystemText(QStringLiteral("Permission denied. .  ")),
              QStringLiteral("Permission denied"));
    EXPECT_EQ(StartFailure::trimmedSystemText(QStringLiteral("e.g. this")),
              QStringLiteral("e.g. this"));
    const StartFailure failure =
        StartFailure::cannotOpen(QStringLiteral("/p/Lock"), QStringLiteral("Access denied."));
    EXPECT_EQ(failure.message, QStringLiteral("Cannot open file \"/p/Lock\". Access denied"));
    EXPECT_NE(failure.address, 0u);
}

TEST(LastChanceTest, ReportShowsTheBoxAndEndsWithOne)
{
    ScriptedDialogs dialogs;
    DialogsInstaller installer(dialogs);
    dialogs.expectMessage(Dialogs::Button::Ok);

    const StartFailure failure{QStringLiteral("EFOpenError"), QStringLiteral("Cannot open"), 0};
    EXPECT_EQ(LastChance::report(failure), 1);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const ScriptedDialogs::Call box = dialogs.messages().front();
    EXPECT_EQ(box.caption, QStringLiteral("Application Error"));
    EXPECT_EQ(box.icon, Dialogs::Icon::Stop);
    EXPECT_EQ(box.buttons, QList<Dialogs::Button>{Dialogs::Button::Ok});
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_EQ(box.text, LastChance::text(failure, module, 0));
}

TEST(LastChanceTest, AStandardErrorNobodyReadsStillLeadsToTheBox)
{
    // In a child of its own: without the care taken, SIGPIPE would end it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int ends[2];
        if (::pipe(ends) != 0 || ::dup2(ends[1], STDERR_FILENO) < 0)
            ::_exit(2);
        ::close(ends[0]);
        ScriptedDialogs dialogs;
        DialogsInstaller installer(dialogs);
        dialogs.expectMessage(Dialogs::Button::Ok);
        const StartFailure failure{QStringLiteral("EFOpenError"), QStringLiteral("Cannot open"), 0};
        const bool shown = LastChance::report(failure) == 1 && dialogs.messages().size() == 1;
        ::_exit(shown ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status))
        << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
