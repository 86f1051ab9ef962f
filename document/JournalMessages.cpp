#include "document/JournalMessages.h"

#include <QDateTime>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString shortName(const QString& fileName)
{
    return QFileInfo(fileName).fileName();
}

} // namespace

QString JournalMessages::folderRefused(const QString& reason)
{
    return u"Журнал несохранённых изменений не ведётся: %1.\r\n"
           u"Правка продолжается, но после сбоя несохранённые изменения не восстановить."_s.arg(
               reason);
}

QString JournalMessages::writeFailed(const QString& path, int error)
{
    return u"Не удалось записать журнал несохранённых изменений \"%1\": %2.\r\n"
           u"Правка продолжается без журнала: сохраните файл, чтобы не потерять изменения."_s.arg(
               path, qt_error_string(error));
}

QString JournalMessages::putAside(const QString& fileName, const QString& aside)
{
    return u"Журнал несохранённых изменений файла \"%1\" не читается. Он отложен как \"%2\", "
           u"файл открыт в сохранённом виде."_s.arg(shortName(fileName), aside);
}

QString JournalMessages::cannotPutAside(const QString& fileName, const QString& path, int error)
{
    return u"Журнал несохранённых изменений файла \"%1\" не читается, и отложить его не "
           u"удалось: \"%2\": %3. Файл открыт в сохранённом виде."_s.arg(shortName(fileName), path,
                                                                         qt_error_string(error));
}

QString JournalMessages::recoverQuestion(const QString& fileName, std::size_t edits,
                                         std::int64_t lastTime, FileSince since,
                                         std::size_t appended)
{
    const QString when =
        QDateTime::fromMSecsSinceEpoch(lastTime).toLocalTime().toString(u"dd.MM.yyyy hh:mm:ss"_s);
    QString text = u"Найдены несохранённые изменения файла \"%1\": %2 правок, последняя %3."_s.arg(
        shortName(fileName), QString::number(edits), when);
    if (since == FileSince::Appended)
        text += u" После этого в файл добавлено строк: %1; они останутся в конце."_s.arg(appended);
    else if (since == FileSince::Changed)
        text += u" Файл с тех пор изменён другой программой: при сохранении будет задан вопрос."_s;
    return text + u" Восстановить их?"_s;
}

QString JournalMessages::recoveredInPart(std::size_t applied, std::size_t edits, int maxRows)
{
    return u"Восстановлено правок: %1 из %2: в файле статистики помещается не более %3 строк."_s
        .arg(applied)
        .arg(edits)
        .arg(maxRows);
}

QString JournalMessages::recentFileMark()
{
    return u"несохранённые изменения"_s;
}
