#include "editor/RecentFiles.h"

#include "document/JournalMessages.h"
#include "document/JournalRecovery.h"
#include "editor/UserSettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString FilesKey = u"RecentFiles"_s;

// One spelling per file, so that a file opened by two names is listed once.
QString normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// "&1 month.data — /home/user/stat": the name first, since that is what one looks for.
QString itemText(int number, const QString& path)
{
    const QFileInfo info(path);
    QString text = u"&%1 "_s.arg(number);
    text += info.fileName().replace(u'&', u"&&"_s);
    text += u" — "_s + QDir::toNativeSeparators(info.path()).replace(u'&', u"&&"_s);
    return text;
}

} // namespace

RecentFiles::RecentFiles(QObject* parent) : QObject(parent) {}

RecentFiles::~RecentFiles()
{
    flush();
}

// The stored list with the files added since laid over it, newest first.
QStringList RecentFiles::files() const
{
    QStringList listed =
        unwritten_ ? *unwritten_ : UserSettings::open().value(FilesKey).toStringList();
    listed.removeAll(QString());
    for (const QString& file : unsaved_) {
        listed.removeAll(file);
        listed.prepend(file);
    }
    if (listed.size() > Capacity)
        listed.resize(Capacity);
    return listed;
}

// Noted at once, written once the window has got on: an open is not kept waiting for the
// settings file.
void RecentFiles::add(const QString& path)
{
    if (path.isEmpty())
        return;
    unsaved_.append(normalised(path));
    if (unsaved_.size() == 1)
        QTimer::singleShot(0, this, &RecentFiles::flush);
    Q_EMIT changed();
}

void RecentFiles::flush()
{
    if (!unsaved_.isEmpty())
        store(files());
}

void RecentFiles::remove(const QString& path)
{
    QStringList listed = files();
    listed.removeAll(path);
    listed.removeAll(normalised(path));
    store(listed);
}

void RecentFiles::removeMissing()
{
    QStringList listed = files();
    listed.removeIf([](const QString& file) { return !exists(file); });
    store(listed);
}

void RecentFiles::clear()
{
    store({});
}

void RecentFiles::store(const QStringList& files)
{
    unsaved_.clear();
    QSettings settings = UserSettings::open();
    settings.setValue(FilesKey, files);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        unwritten_.reset();
    else
        unwritten_ = files;
    Q_EMIT changed();
}

QMenu* RecentFiles::createMenu(QWidget* parent)
{
    auto* menu = new QMenu(tr("&Последние файлы"), parent);
    menu->setObjectName(u"mtRecent"_s);
    // Filled as it opens: the settings are not read before anyone looks.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fill(menu); });
    return menu;
}

void RecentFiles::fill(QMenu* menu)
{
    menu->clear();
    const QStringList listed = files();
    bool anyMissing = false;
    for (int i = 0; i < listed.size(); ++i) {
        const QString file = listed.at(i);
        QString text = itemText(i + 1, file);
        // Its next Open offers the edits a journal kept.
        if (JournalRecovery::waiting(file))
            text += u" — "_s + JournalMessages::recentFileMark();
        QAction* item = menu->addAction(text);
        item->setObjectName(u"mtRecent%1"_s.arg(i + 1));
        item->setData(file);
        item->setToolTip(QDir::toNativeSeparators(file));
        // A file that has gone cannot be opened; it stays listed, greyed, until removed.
        const bool present = exists(file);
        item->setEnabled(present);
        anyMissing = anyMissing || !present;
        connect(item, &QAction::triggered, this, [this, file] { Q_EMIT openRequested(file); });
    }
    if (listed.isEmpty()) {
        QAction* empty = menu->addAction(tr("(список пуст)"));
        empty->setEnabled(false);
    }
    menu->addSeparator();
    QAction* dropMissing = menu->addAction(tr("&Убрать отсутствующие файлы"));
    dropMissing->setObjectName(u"mtRecentRemoveMissing"_s);
    dropMissing->setEnabled(anyMissing);
    connect(dropMissing, &QAction::triggered, this, &RecentFiles::removeMissing);
    QAction* dropAll = menu->addAction(tr("&Очистить список"));
    dropAll->setObjectName(u"mtRecentClear"_s);
    dropAll->setEnabled(!listed.isEmpty());
    connect(dropAll, &QAction::triggered, this, &RecentFiles::clear);
}
