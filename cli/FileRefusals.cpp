#include "cli/FileRefusals.h"

#include "cli/CliText.h"

#include <cerrno>

namespace {

struct SystemReason
{
    int error;
    const char* text;
};

// The usual reasons a file cannot be read or written.
const SystemReason SystemReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("CliText", "нет такого файла или папки")},
    {EACCES, QT_TRANSLATE_NOOP("CliText", "нет доступа")},
    {EPERM, QT_TRANSLATE_NOOP("CliText", "нет доступа")},
    {EISDIR, QT_TRANSLATE_NOOP("CliText", "это папка")},
    {ENOTDIR, QT_TRANSLATE_NOOP("CliText", "часть пути — не папка")},
    {ELOOP, QT_TRANSLATE_NOOP("CliText", "слишком много ссылок на пути")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("CliText", "слишком длинное имя")},
    {ENOSPC, QT_TRANSLATE_NOOP("CliText", "на диске нет места")},
    {EDQUOT, QT_TRANSLATE_NOOP("CliText", "на диске нет места")},
    {EFBIG, QT_TRANSLATE_NOOP("CliText", "файл слишком велик")},
    {EROFS, QT_TRANSLATE_NOOP("CliText", "файловая система только для чтения")},
    {EIO, QT_TRANSLATE_NOOP("CliText", "ошибка ввода-вывода")},
    {EMFILE, QT_TRANSLATE_NOOP("CliText", "открыто слишком много файлов")},
    {ENFILE, QT_TRANSLATE_NOOP("CliText", "открыто слишком много файлов")},
    {ENOMEM, QT_TRANSLATE_NOOP("CliText", "не хватает памяти")},
    {EBUSY, QT_TRANSLATE_NOOP("CliText", "файл занят")},
    {ETXTBSY, QT_TRANSLATE_NOOP("CliText", "файл занят")},
};

} // namespace

QString FileRefusals::read(const FileOutcome& outcome)
{
    if (outcome.failure == FileFailure::NotRegular && outcome.systemError == EISDIR)
        return CliText::tr("это папка");
    if (outcome.failure == FileFailure::NotRegular)
        return CliText::tr("это не файл");
    if (outcome.failure == FileFailure::CannotRead && outcome.systemError == ENOMEM)
        return CliText::tr("не хватает памяти, чтобы его прочесть");
    return reason(outcome);
}

QString FileRefusals::write(const FileOutcome& outcome)
{
    switch (outcome.failure) {
    case FileFailure::Exists:
        return CliText::tr("уже есть; --force заменит его");
    case FileFailure::Link:
    case FileFailure::LinkSwappedIn:
        return CliText::tr("это ссылка; она не заменяется");
    case FileFailure::NotRegular:
        return CliText::tr("это не файл");
    case FileFailure::ReadOnly:
        return CliText::tr("только для чтения");
    case FileFailure::Held:
        return CliText::tr("занят другой программой; он не заменяется");
    default:
        return reason(outcome);
    }
}

QString FileRefusals::reason(const FileOutcome& outcome)
{
    switch (outcome.failure) {
    case FileFailure::Held:
        return CliText::tr("занят другой программой");
    case FileFailure::Link:
        return CliText::tr("это ссылка, а через ссылку файл не записывается");
    default:
        break;
    }
    if (outcome.systemError == 0)
        return outcome.detail.isEmpty() ? CliText::tr("неизвестная ошибка") : outcome.detail;
    for (const SystemReason& known : SystemReasons)
        if (known.error == outcome.systemError)
            return CliText::tr(known.text);
    return qt_error_string(outcome.systemError);
}
