#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using Button = Dialogs::Button;
using Icon = Dialogs::Icon;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryCall)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(Button::No);
    dialogs.expectOpenFile(QStringLiteral("/x/net.data"));
    dialogs.expectPassword(QStringLiteral("secret"));

    EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("Q"), QStringLiteral("Save?"), Icon::Question,
                              {Button::Yes, Button::No, Button::Cancel}, Button::Yes),
              Button::No);
    Dialogs::OpenFileOptions open;
    open.title = QStringLiteral("Open");
    open.filter = QStringLiteral("*.data");
    EXPECT_EQ(dialogs.openFile(nullptr, open), QStringLiteral("/x/net.data"));
    Dialogs::PasswordOptions pass;
    pass.caption = QStringLiteral("Gate");
    pass.prompt = QStringLiteral("Password:");
    EXPECT_EQ(dialogs.password(nullptr, pass), QStringLiteral("secret"));

    ASSERT_EQ(dialogs.calls().size(), 3u);
    const auto& box = dialogs.calls()[0];
    EXPECT_EQ(box.kind, ScriptedDialogs::Kind::Message);
    EXPECT_EQ(box.caption, QStringLiteral("Q"));
    EXPECT_EQ(box.text, QStringLiteral("Save?"));
    EXPECT_EQ(box.icon, Icon::Question);
    EXPECT_EQ(box.buttons, (QList<Button>{Button::Yes, Button::No, Button::Cancel}));
    EXPECT_EQ(box.defaultButton, Button::Yes);
    EXPECT_EQ(dialogs.calls()[1].openFileOptions.filter, QStringLiteral("*.data"));
    EXPECT_EQ(dialogs.calls()[2].passwordOptions.prompt, QStringLiteral("Password:"));
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.pendingCount(), 0);
}

TEST(ScriptedDialogs, UnexpectedMessageFailsNamingItAndAnswersAsClosed)
{
    ScriptedDialogs dialogs;
    Button answer = Button::Ok;
    EXPECT_NONFATAL_FAILURE(answer = dialogs.message(nullptr, QStringLiteral("Ошибка..."),
                                                     QStringLiteral("Bad hour"), Icon::Error,
                                                     {Button::Yes, Button::No}, Button::Yes),
                            "Bad hour");
    EXPECT_EQ(answer, Button::No);
    EXPECT_NONFATAL_FAILURE(dialogs.message(nullptr, QStringLiteral("The caption"),
                                            QStringLiteral("t"), Icon::Stop, {Button::Ok},
                                            Button::Ok),
                            "The caption");
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_TRUE(dialogs.calls()[0].cancelled);
}

TEST(ScriptedDialogs, WrongKindOfDialogFailsAndKeepsTheAnswer)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(Button::Yes);
    std::optional<QString> file = QStringLiteral("unchanged");
    EXPECT_NONFATAL_FAILURE(file = dialogs.openFile(nullptr, {}), "open-file dialog");
    EXPECT_FALSE(file.has_value());
    EXPECT_EQ(dialogs.pendingCount(), 1);
    std::optional<QString> pass = QStringLiteral("unchanged");
    EXPECT_NONFATAL_FAILURE(pass = dialogs.password(nullptr, {}), "password prompt");
    EXPECT_FALSE(pass.has_value());
    dialogs.discardPending();
}

TEST(ScriptedDialogs, AnswerNotOfferedFails)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(Button::Cancel);
    Button answer = Button::Cancel;
    EXPECT_NONFATAL_FAILURE(answer = dialogs.message(nullptr, QStringLiteral("c"),
                                                     QStringLiteral("t"), Icon::Question,
                                                     {Button::Yes, Button::No}, Button::Yes),
                            "not among the buttons");
    EXPECT_EQ(answer, Button::No);
}

TEST(ScriptedDialogs, UnusedAnswersFailWhenVerifiedOrDestroyed)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectPassword(QStringLiteral("p"));
            dialogs.verifyAllUsed();
        },
        "password prompt was never used");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs.expectMessage(Button::Ok);
        },
        "message box was never used");
}

TEST(ScriptedDialogs, CancelOpenWhileShownEndsTheDialogAsCancelled)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage(Button::Yes, [&] { dialogs.cancelOpen(); });
    EXPECT_EQ(dialogs.message(nullptr, QStringLiteral("c"), QStringLiteral("t"), Icon::Question,
                              {Button::Yes, Button::No, Button::Cancel}, Button::Yes),
              Button::Cancel);
    dialogs.expectPassword(QStringLiteral("p"), [&] { dialogs.cancelOpen(); });
    EXPECT_FALSE(dialogs.password(nullptr, {}).has_value());

    // A cancel before the dialog opens does not touch it.
    dialogs.cancelOpen();
    dialogs.expectOpenFile(QStringLiteral("f"));
    EXPECT_EQ(dialogs.openFile(nullptr, {}), QStringLiteral("f"));
    EXPECT_EQ(dialogs.cancelOpenCount(), 3);
    EXPECT_TRUE(dialogs.calls()[0].cancelled);
    EXPECT_FALSE(dialogs.calls()[2].cancelled);
}

TEST(ScriptedDialogs, PasswordLongerThanTheEntryAllowsFails)
{
    ScriptedDialogs dialogs;
    dialogs.expectPassword(QStringLiteral("123456"));
    Dialogs::PasswordOptions options;
    options.maxLength = 5;
    std::optional<QString> pass;
    EXPECT_NONFATAL_FAILURE(pass = dialogs.password(nullptr, options), "longer than 5");
    EXPECT_FALSE(pass.has_value());
}

TEST(ScriptedDialogs, InstallerPutsThePreviousSeamBack)
{
    Dialogs* real = &Dialogs::instance();
    {
        ScriptedDialogs outer;
        DialogsInstaller installOuter(outer);
        EXPECT_EQ(&Dialogs::instance(), &outer);
        {
            ScriptedDialogs inner;
            DialogsInstaller installInner(inner);
            EXPECT_EQ(&Dialogs::instance(), &inner);
        }
        EXPECT_EQ(&Dialogs::instance(), &outer);
    }
    EXPECT_EQ(&Dialogs::instance(), real);
}
