#include "document/JournalMessages.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString shortName(const QString& fileName)
{
    return QFileInfo(fileName).fileName();
}

} // namespace

QString JournalMessages::folderRefused(const QString& reason)
{
    return tr("Журнал несохранённых изменений не ведётся: %1.\r\n"
              "Правка продолжается, но после сбоя несохранённые изменения не восстановить.")
        .arg(reason);
}

QString JournalMessages::writeFailed(const QString& path, int error)
{
    return tr("Не удалось записать журнал несохранённых изменений \"%1\": %2.\r\n"
              "Правка продолжается без журнала: сохраните файл, чтобы не потерять изменения.")
        .arg(path, qt_error_string(error));
}

QString JournalMessages::putAside(const QString& fileName, const QString& aside)
{
    return tr("Журнал несохранённых изменений файла \"%1\" не читается. Он отложен как \"%2\", "
              "файл открыт в сохранённом виде.")
        .arg(shortName(fileName), aside);
}

QString JournalMessages::cannotPutAside(const QString& fileName, const QString& path, int error)
{
    return tr("Журнал несохранённых изменений файла \"%1\" не читается, и отложить его не "
              "удалось: \"%2\": %3. Файл открыт в сохранённом виде.")
        .arg(shortName(fileName), path, qt_error_string(error));
}

QString JournalMessages::recoverQuestion(const QString& fileName, std::size_t edits,
                                         std::int64_t lastTime, FileSince since,
                                         std::size_t appended)
{
    const QString when =
        QDateTime::fromMSecsSinceEpoch(lastTime).toLocalTime().toString(u"dd.MM.yyyy hh:mm:ss"_s);
    QStringList sentences{
        tr("Найдены несохранённые изменения файла \"%1\": %n правок, последняя %2.", nullptr,
           static_cast<int>(edits))
            .arg(shortName(fileName), when)};
    if (since == FileSince::Appended)
        sentences
            << tr("После этого в файл добавлено строк: %1; они останутся в конце.").arg(appended);
    else if (since == FileSince::Changed)
        sentences << tr("Файл с тех пор изменён другой программой: при сохранении будет задан "
                        "вопрос.");
    sentences << tr("Восстановить их?");
    return sentences.join(u' ');
}

QString JournalMessages::recoveredInPart(std::size_t applied, std::size_t edits, int maxRows)
{
    return tr("Восстановлено правок: %1 из %2: в файле статистики помещается не более %3 строк.")
        .arg(applied)
        .arg(edits)
        .arg(maxRows);
}

QString JournalMessages::recentFileMark()
{
    return tr("несохранённые изменения");
}
