#include "platform/FileMessages.h"

#include <QDir>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// Paths in the messages as the system writes them.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool namesFolder(const FileOutcome& outcome)
{
    return outcome.failure == FileFailure::NotRegular && outcome.systemError == EISDIR;
}

} // namespace

QString FileMessages::loadFailure(const FileOutcome& loaded, const QString& fileName,
                                  const QString& msg1, const QString& msg2)
{
    switch (loaded.failure) {
    case FileFailure::None:
        return {};
    case FileFailure::Missing:
        return withShortName(msg1, fileName);
    case FileFailure::NotStatistics:
        // A wrong signature or a file cut short: either way not a statistics file.
        return withShortName(msg2, fileName);
    case FileFailure::CannotRead:
        return cannotRead(loaded.path, reason(loaded));
    default:
        // A folder of that name is as good as no file.
        if (namesFolder(loaded))
            return withShortName(msg1, fileName);
        return cannotOpen(loaded.path, reason(loaded));
    }
}

QString FileMessages::saveFailure(const FileOutcome& saved)
{
    switch (saved.failure) {
    case FileFailure::None:
        return {};
    case FileFailure::BeyondFormat:
        return beyondFormat(saved.path);
    case FileFailure::CannotWrite:
        return cannotWrite(saved.path, reason(saved));
    default:
        return cannotCreate(saved.path, reason(saved));
    }
}

QString FileMessages::defaultMsg1()
{
    return u"File \"%s\" does not exist!"_s;
}

QString FileMessages::defaultMsg2()
{
    return u"\"%s\" is not a ListView file!"_s;
}

QString FileMessages::windowMsg1()
{
    return tr("Файл \"%s\" отсутствует!");
}

QString FileMessages::windowMsg2()
{
    return tr("Файл \"%s\" не содержит статистику Kronlog.\r\nПодробнее написано в справке.");
}

QString FileMessages::withShortName(const QString& format, const QString& fileName)
{
    const QString name = shortName(fileName);
    QString result;
    result.reserve(format.size() + name.size());
    bool placed = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size()) {
            const QChar next = format[i + 1];
            if (next == u'%') {
                result.append(u'%');
                ++i;
                continue;
            }
            if (next == u's' && !placed) {
                result.append(name);
                placed = true;
                ++i;
                continue;
            }
        }
        result.append(format[i]);
    }
    return result;
}

QString FileMessages::shortName(const QString& fileName)
{
    return fileName.mid(fileName.lastIndexOf(u'/') + 1);
}

QString FileMessages::cannotOpen(const QString& path, const QString& reason)
{
    return u"Cannot open file \"%1\". %2"_s.arg(native(path), reason);
}

QString FileMessages::cannotCreate(const QString& path, const QString& reason)
{
    return u"Cannot create file \"%1\". %2"_s.arg(native(path), reason);
}

QString FileMessages::cannotRead(const QString& path, const QString& reason)
{
    return u"Cannot read file \"%1\". %2"_s.arg(native(path), reason);
}

QString FileMessages::cannotWrite(const QString& path, const QString& reason)
{
    return u"Cannot write file \"%1\". %2"_s.arg(native(path), reason);
}

QString FileMessages::beyondFormat(const QString& path)
{
    return tr("Файл \"%1\" не сохранён: в файле статистики помещается не более 65535 строк, "
              "65535 полей в строке и 65535 байт в поле.")
        .arg(native(path));
}

QString FileMessages::held()
{
    return tr("Файл занят другим процессом");
}

QString FileMessages::notRegular()
{
    return tr("Это не обычный файл");
}

QString FileMessages::link()
{
    return tr("Это ссылка на другой файл, а через ссылку файл не записывается");
}

QString FileMessages::reason(const FileOutcome& outcome)
{
    switch (outcome.failure) {
    case FileFailure::Held:
        return held();
    case FileFailure::NotRegular:
        return outcome.systemError == EISDIR ? qt_error_string(EISDIR) : notRegular();
    case FileFailure::Link:
        return link();
    default:
        return outcome.detail.isEmpty() ? qt_error_string(outcome.systemError) : outcome.detail;
    }
}
