#include "app/PasswordGate.h"

#include "app/LockPassword.h"
#include "app/StartUpState.h"
#include "tests/app/StartUpFolders.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/prctl.h>

using Button = Dialogs::Button;

namespace {

const char* const WrongText =
    "Пароль неверный!\r\nЕсли он утерян, то обратитесь к автору программы.";

class PasswordGateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folders.valid());
        ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
    }
    void TearDown() override { ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0); }
    static bool dumpable() { return ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 1; }

    // Writes the Lock and holds it as start-up does before the gate.
    void holdLock(const QByteArray& content)
    {
        ASSERT_TRUE(folders.writeLock(content));
        ASSERT_TRUE(
            state.LockStream
                .open(folders.lockPath(), HeldFile::Access::ReadExisting, HeldFile::Sharing::None)
                .ok());
    }
    PasswordGate::Result runGate() { return PasswordGate(state, folders.settings()).run(); }
    bool lockHeld() const
    {
        return state.LockStream.isHeld() && StartUpFolders::refusesReaders(folders.lockPath());
    }

    StartUpFolders folders;
    StartUpState state;
    ScriptedDialogs dialogs;
    DialogsInstaller installer{dialogs};
};

} // namespace

TEST_F(PasswordGateTest, AnEmptyLockGrantsAtOnceAndShowsNothing)
{
    holdLock(QByteArray());
    state.PasswordCancelled = true; // left as it was
    const PasswordGate::Result result = runGate();
    EXPECT_TRUE(result.granted);
    EXPECT_FALSE(result.failure);
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_TRUE(state.PasswordCancelled);
    EXPECT_TRUE(lockHeld());
    EXPECT_TRUE(dumpable()) << "no password, nothing to keep out of a core dump";
}

TEST_F(PasswordGateTest, PromptsWithItsTextsAndGrantsTheRightEntry)
{
    holdLock("secret\r\nsecond\r\n");
    bool heldDuringPrompt = false;
    bool dumpableDuringPrompt = true;
    dialogs.expectPassword(QStringLiteral("secret"), [&] {
        heldDuringPrompt = lockHeld();
        dumpableDuringPrompt = dumpable();
    });
    state.PasswordCancelled = true;

    const PasswordGate::Result result = runGate();
    EXPECT_TRUE(result.granted);
    EXPECT_FALSE(state.PasswordCancelled);
    EXPECT_TRUE(heldDuringPrompt);
    EXPECT_FALSE(dumpableDuringPrompt) << "a typed password could end up in a core dump";
    EXPECT_FALSE(dumpable());
    EXPECT_TRUE(lockHeld()) << "held again after the read";

    ASSERT_EQ(dialogs.calls().size(), 1u);
    const ScriptedDialogs::Call& prompt = dialogs.calls().front();
    EXPECT_EQ(prompt.passwordOptions.caption, QString::fromUtf8("Ввод пароля..."));
    EXPECT_EQ(prompt.passwordOptions.prompt,
              QString::fromUtf8("Для доступа к Редактору введите пароль:"));
    EXPECT_EQ(prompt.passwordOptions.maxLength, 255);
}

TEST_F(PasswordGateTest, AWrongEntryIsToldWithTheLockHeldAgain)
{
    holdLock("secret");
    bool heldDuringBox = false;
    dialogs.expectPassword(QStringLiteral("Secret"));
    dialogs.expectMessage(Button::Ok, [&] { heldDuringBox = lockHeld(); });

    const PasswordGate::Result result = runGate();
    EXPECT_FALSE(result.granted);
    EXPECT_FALSE(result.failure);
    EXPECT_FALSE(state.PasswordCancelled);
    EXPECT_TRUE(heldDuringBox);

    const std::vector<ScriptedDialogs::Call> boxes = dialogs.messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QString::fromUtf8("Ошибка..."));
    EXPECT_EQ(boxes[0].text, QString::fromUtf8(WrongText));
    EXPECT_EQ(boxes[0].icon, Dialogs::Icon::Stop);
    EXPECT_EQ(boxes[0].buttons, QList<Button>{Button::Ok});
}

TEST_F(PasswordGateTest, CancelLeavesTheLockUntouched)
{
    holdLock("secret");
    const int handle = state.LockStream.handle();
    dialogs.expectPassword(std::nullopt);

    const PasswordGate::Result result = runGate();
    EXPECT_FALSE(result.granted);
    EXPECT_FALSE(result.failure);
    EXPECT_TRUE(state.PasswordCancelled);
    EXPECT_EQ(state.LockStream.handle(), handle);
    EXPECT_TRUE(lockHeld());
}

TEST_F(PasswordGateTest, ALockGoneDuringThePromptFailsWithOpenError)
{
    holdLock("secret");
    dialogs.expectPassword(QStringLiteral("secret"),
                           [&] { ASSERT_TRUE(QFile::remove(folders.lockPath())); });

    const PasswordGate::Result result = runGate();
    EXPECT_FALSE(result.granted);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind, QStringLiteral("EFOpenError"));
    EXPECT_EQ(result.failure->message,
              QStringLiteral("Cannot open file \"%1\". No such file or directory")
                  .arg(folders.lockPath()));
    EXPECT_NE(result.failure->address, 0u);
    EXPECT_TRUE(dialogs.messages().empty()) << "no wrong-password box";
}

TEST_F(PasswordGateTest, ALockSwappedForALinkDuringThePromptIsNotFollowed)
{
    holdLock("secret");
    // The link's target holds what the entry will be.
    const QString target = QFileInfo(folders.lockPath()).path() + QStringLiteral("/other");
    QFile other(target);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    ASSERT_EQ(other.write("typed\n"), 6);
    other.close();
    dialogs.expectPassword(QStringLiteral("typed"), [&] {
        ASSERT_TRUE(QFile::remove(folders.lockPath()));
        ASSERT_TRUE(QFile::link(target, folders.lockPath()));
    });

    const PasswordGate::Result result = runGate();
    EXPECT_FALSE(result.granted);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->kind, QStringLiteral("EFOpenError"));
    EXPECT_TRUE(result.failure->message.startsWith(
        QStringLiteral("Cannot open file \"%1\". ").arg(folders.lockPath())));
    EXPECT_FALSE(StartUpFolders::refusesReaders(target));
}

TEST_F(PasswordGateTest, OnlyTheStartOfALongLockIsNeeded)
{
    const QByteArray longest(LockPassword::MaxEntryLength, 'p');
    const QByteArray padding(4 * LockPassword::ReadLimit, 'x');
    struct Case
    {
        QByteArray content;
        QString entry;
        bool granted;
    };
    const Case cases[] = {
        {longest + "\r\n" + padding, QString::fromLatin1(longest), true},
        {"short\n" + padding, QStringLiteral("short"), true},
        {longest + padding, QString::fromLatin1(longest), false}, // the line goes on
    };
    for (const Case& c : cases) {
        holdLock(c.content);
        dialogs.expectPassword(c.entry);
        if (!c.granted)
            dialogs.expectMessage(Button::Ok);
        const PasswordGate::Result result = runGate();
        EXPECT_EQ(result.granted, c.granted) << c.content.left(8).constData();
        EXPECT_FALSE(result.failure);
        EXPECT_TRUE(lockHeld());
        state.LockStream.release();
    }
}
