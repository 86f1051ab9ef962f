#include "cli/FileRefusals.h"

#include "cli/CliText.h"

#include <cerrno>

QString FileRefusals::read(const FileOutcome& outcome)
{
    if (outcome.failure == FileFailure::NotRegular && outcome.systemError == EISDIR) {
        return CliText::tr("это папка");
    }
    if (outcome.failure == FileFailure::NotRegular) {
        return CliText::tr("это не файл");
    }
    if (outcome.failure == FileFailure::CannotRead && outcome.systemError == ENOMEM) {
        return CliText::tr("не хватает памяти, чтобы его прочесть");
    }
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
    switch (outcome.systemError) {
    case ENOENT:
        return CliText::tr("нет такого файла или папки");
    case EACCES:
    case EPERM:
        return CliText::tr("нет доступа");
    case EISDIR:
        return CliText::tr("это папка");
    case ENOTDIR:
        return CliText::tr("часть пути — не папка");
    case ELOOP:
        return CliText::tr("слишком много ссылок на пути");
    case ENAMETOOLONG:
        return CliText::tr("слишком длинное имя");
    case ENOSPC:
    case EDQUOT:
        return CliText::tr("на диске нет места");
    case EFBIG:
        return CliText::tr("файл слишком велик");
    case EROFS:
        return CliText::tr("файловая система только для чтения");
    case EIO:
        return CliText::tr("ошибка ввода-вывода");
    case EMFILE:
    case ENFILE:
        return CliText::tr("открыто слишком много файлов");
    case ENOMEM:
        return CliText::tr("не хватает памяти");
    case EBUSY:
    case ETXTBSY:
        return CliText::tr("файл занят");
    case 0:
        break;
    default:
        return qt_error_string(outcome.systemError);
    }
    return outcome.detail.isEmpty() ? CliText::tr("неизвестная ошибка") : outcome.detail;
}
