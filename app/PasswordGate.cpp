#include "app/PasswordGate.h"

#include "app/LockPassword.h"
#include "app/StartUpState.h"
#include "controls/Dialogs.h"
#include "language/CoreMessages.h"
#include "platform/FileMessages.h"
#include "rules/Messages.h"

#include <sys/prctl.h>
#include <sys/stat.h>
#include <utility>

PasswordGate::PasswordGate(StartUpState& state, QString settingsFolder)
    : state_(state), settingsFolder_(std::move(settingsFolder))
{}

bool PasswordGate::lockIsEmpty() const
{
    struct stat info
    {
    };
    // A size that cannot be learnt is not taken for "no password".
    return ::fstat(state_.LockStream.handle(), &info) == 0 && info.st_size == 0;
}

PasswordGate::Result PasswordGate::run()
{
    if (lockIsEmpty())
        return {true, std::nullopt};

    // From here a password is in memory, in Qt's copies of the typed text too:
    // the process leaves no core dump and admits no debugger of the same user.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);

    Dialogs::PasswordOptions prompt;
    prompt.caption = tr("Ввод пароля...");
    prompt.prompt = tr("Для доступа к Редактору введите пароль:");
    prompt.maxLength = LockPassword::MaxEntryLength;
    std::optional<QString> entry = Dialogs::instance().password(nullptr, prompt);
    if (!entry) {
        state_.PasswordCancelled = true;
        return {false, std::nullopt};
    }
    state_.PasswordCancelled = false;

    QByteArray content;
    std::optional<StartFailure> failure = reread(content);
    const bool granted = !failure && LockPassword::accepts(content, *entry);
    LockPassword::wipe(content);
    LockPassword::wipe(*entry);
    if (failure)
        return {false, std::move(failure)};
    if (granted)
        return {true, std::nullopt};

    Dialogs::instance().message(
        nullptr, CoreMessages::ruleText(ErrorCaption),
        tr("Пароль неверный!\r\nЕсли он утерян, то обратитесь к автору программы."),
        Dialogs::Icon::Stop, {Dialogs::Button::Ok}, Dialogs::Button::Ok);
    return {false, std::nullopt};
}

std::optional<StartFailure> PasswordGate::reread(QByteArray& content)
{
    // Our own no-sharing hold would refuse our own read.
    state_.LockStream.release();

    const QString path = StartUpState::lockPath(settingsFolder_);
    HeldFile reader;
    HeldFile::Result opened =
        reader.open(path, HeldFile::Access::ReadExistingNoLink, HeldFile::Sharing::OthersMayRead);
    if (!opened.ok())
        return StartFailure::cannotOpen(path, opened.errorText);
    const HeldFile::Result read = reader.readPrefix(content, LockPassword::ReadLimit);
    reader.release();
    if (!read.ok())
        return StartFailure::unexpected(
            QStringLiteral("EReadError"),
            FileMessages::cannotRead(path, StartFailure::trimmedSystemText(read.errorText)));

    // Held again before anything is shown, whatever the entry was.
    opened =
        state_.LockStream.open(path, HeldFile::Access::ReadExistingNoLink, HeldFile::Sharing::None);
    if (!opened.ok())
        return StartFailure::cannotOpen(path, opened.errorText);
    return std::nullopt;
}
