#include "controls/SmartListView.h"

#include "controls/StatRowModel.h"
#include "platform/FileErrorText.h"
#include "platform/HeldFile.h"
#include "statfile/ListFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <new>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const int columnWidths[StatRowModel::ColumnCount] = {130, 90, 130, 55, 76};

// A message format with one "%s"; "%%" stands for "%".
QString formatMessage(const QString& format, const QString& name)
{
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

// Paths in the messages as the system writes them.
ListError cannotOpen(const QString& path, const QString& reason)
{
    return {FileErrorText::cannotOpen(QDir::toNativeSeparators(path), reason)};
}

ListError cannotCreate(const QString& path, const QString& reason)
{
    return {FileErrorText::cannotCreate(QDir::toNativeSeparators(path), reason)};
}

ListError cannotRead(const QString& path, const QString& reason)
{
    return {FileErrorText::cannotRead(QDir::toNativeSeparators(path), reason)};
}

ListError cannotWrite(const QString& path, const QString& reason)
{
    return {
        QStringLiteral("Cannot write file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason)};
}

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The folder of an open file, as the system knows it now; nothing when it cannot tell.
std::optional<std::string> folderOf(int fd)
{
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char target[PATH_MAX];
    const ssize_t size = ::readlink(link.c_str(), target, sizeof target);
    if (size <= 0 || static_cast<std::size_t>(size) >= sizeof target)
        return std::nullopt;
    const std::string path(target, static_cast<std::size_t>(size));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::nullopt;
    return path.substr(0, slash);
}

// Whether the new file, made by QSaveFile after it looked the name up again, is to replace
// the file we hold: the name still leads there and the new file lies in its folder.
// Nothing when the system cannot tell where the files lie.
std::optional<bool> replacesHeldFile(const QString& path, int heldFd, const struct stat& held,
                                     int newFd)
{
    struct stat now = {};
    if (::stat(QFile::encodeName(path).constData(), &now) != 0 || now.st_dev != held.st_dev ||
        now.st_ino != held.st_ino)
        return false;
    const std::optional<std::string> heldFolder = folderOf(heldFd);
    const std::optional<std::string> newFolder = folderOf(newFd);
    if (!heldFolder || !newFolder)
        return std::nullopt;
    return *heldFolder == *newFolder;
}

// The new file belongs to whoever owned the old one, so that the logger of a user whose
// file root has saved can still write it. When we may not give it away (we are not root),
// at least its group stays, if we are in that group; otherwise it is ours, as any new file.
void keepOwner(int fd, const struct stat& old)
{
    struct stat now = {};
    if (::fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid))
        return;
    [[maybe_unused]] const bool kept = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                                       ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// A file that grants write permission to no one is read-only for everybody,
// root included, as the read-only attribute is.
bool markedReadOnly(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

TSmartListView::TSmartListView(QWidget* parent)
    : QTableView(parent), model_(new StatRowModel(this)),
      msg1_(QStringLiteral("File \"%s\" does not exist!")),
      msg2_(QStringLiteral("\"%s\" is not a ListView file!"))
{
    setModel(model_);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);

    // Every row is one line high: with fixed sections the view never measures
    // rows, which keeps a full list of 65535 rows quick.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView* header = horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int column = 0; column < StatRowModel::ColumnCount; ++column)
        header->resizeSection(column, columnWidths[column]);

    // The selected row stays as visible without the focus as with it.
    QPalette p = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    setPalette(p);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TSmartListView::selectItem);
}

TSmartListView::~TSmartListView() = default;

QString TSmartListView::Msg1() const
{
    return msg1_;
}

void TSmartListView::setMsg1(const QString& text)
{
    msg1_ = text;
}

QString TSmartListView::Msg2() const
{
    return msg2_;
}

void TSmartListView::setMsg2(const QString& text)
{
    msg2_ = text;
}

QString TSmartListView::shortName(const QString& fileName)
{
    return fileName.mid(fileName.lastIndexOf(u'/') + 1);
}

std::optional<ListError> TSmartListView::LoadFromFile(const QString& fileName)
{
    const QString name = shortName(fileName);
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists() || info.isDir())
        return ListError{formatMessage(msg1_, name)};
    const QString path = info.absoluteFilePath();

    HeldFile file;
    const HeldFile::Result opened =
        file.open(path, HeldFile::Access::ReadExisting, HeldFile::Sharing::None);
    if (opened.failure == HeldFile::Failure::NotFound ||
        (opened.failure == HeldFile::Failure::NotRegular && opened.systemError == EISDIR))
        return ListError{formatMessage(msg1_, name)}; // gone or replaced since the check
    if (!opened.ok())
        return cannotOpen(path, opened.errorText);

    // A file may be larger than the memory we can have: that is a failed read, not an end
    // of the program.
    ReadResult result;
    try {
        // The signature first, so that a large file of another kind is refused unread.
        QByteArray bytes;
        HeldFile::Result read = file.readPrefix(bytes, ListFileFormat::Signature.size());
        const bool listFile =
            read.ok() && ReadListFile(view(bytes)).error != ListFileError::NotListFile;
        if (listFile)
            read = file.readAll(bytes);
        file.release();
        if (!read.ok())
            return cannotRead(path, read.errorText);
        result = listFile ? ReadListFile(view(bytes)) : ReadResult{{}, ListFileError::NotListFile};
    } catch (const std::bad_alloc&) {
        return cannotRead(path, qt_error_string(ENOMEM));
    }
    if (result.error != ListFileError::None) {
        // A wrong signature or a file cut short: either way not a statistics file.
        return ListError{formatMessage(msg2_, name)};
    }
    replaceRows(std::move(result.rows));
    return std::nullopt;
}

std::optional<ListError> TSmartListView::SaveToFile(const QString& fileName) const
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    if (fileName.isEmpty())
        return cannotCreate(fileName, qt_error_string(ENOENT));

    const WriteResult written = WriteListFile(model_->rows());
    if (written.error != ListFileError::None) {
        return ListError{
            QString::fromUtf8("Файл \"%1\" не сохранён: в файле статистики помещается не более "
                              "65535 строк, 65535 полей в строке и 65535 байт в поле.")
                .arg(QDir::toNativeSeparators(path))};
    }

    // Refuse a read-only or held target before anything is written, and keep
    // it held until the new file has replaced it.
    HeldFile target;
    struct stat owner = {};
    bool replacing = false;
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        if (info.isDir())
            return cannotCreate(path, qt_error_string(EISDIR));
        if (markedReadOnly(path))
            return cannotCreate(path, qt_error_string(EACCES));
        const HeldFile::Result held =
            target.open(path, HeldFile::Access::ReadWriteExisting, HeldFile::Sharing::None);
        if (!held.ok() && held.failure != HeldFile::Failure::NotFound)
            return cannotCreate(path, held.errorText);
        replacing = held.ok() && ::fstat(target.handle(), &owner) == 0;
    }

    // The old file stays whole until the new one is complete. Unbuffered, so
    // that a short write shows in the count: a buffered flush at commit() has
    // been seen to drop the tail of the file without reporting it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return cannotCreate(path, file.errorString());
    const int made = static_cast<int>(file.handle());
    if (replacing) {
        // QSaveFile looks the name up again: had it been swapped for a link since we took
        // the file, we would replace a file we do not hold and give it our file's owner.
        const std::optional<bool> same = replacesHeldFile(path, target.handle(), owner, made);
        if (same.has_value() && !*same) {
            file.cancelWriting();
            return cannotCreate(path, HeldFile::refusedText());
        }
        if (same.has_value())
            keepOwner(made, owner);
    }
    const auto size = static_cast<qint64>(written.bytes.size());
    errno = 0;
    if (file.write(written.bytes.data(), size) != size) {
        const int error = errno;
        QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                         : error != 0                         ? qt_error_string(error)
                                                              : qt_error_string(EIO);
        file.cancelWriting();
        return cannotWrite(path, reason);
    }
    // commit() syncs but ignores the outcome, and on a network file system or over a quota
    // the write may fail only here: the cut file would then replace the whole one.
    if (::fsync(made) != 0) {
        const int error = errno;
        // These say the file system cannot sync at all; the checked writes stand.
        if (error != EINVAL && error != ENOSYS && error != ENOTSUP) {
            file.cancelWriting();
            return cannotWrite(path, qt_error_string(error));
        }
    }
    if (!file.commit())
        return cannotWrite(path, file.errorString());
    // The rename survives a power cut only once its folder is synced; the save itself has
    // succeeded either way.
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const int directory = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return std::nullopt;
}

int TSmartListView::rowCount() const
{
    return model_->rowCount();
}

const StatRow& TSmartListView::row(int index) const
{
    return model_->rows()[static_cast<std::size_t>(index)];
}

const std::vector<StatRow>& TSmartListView::rows() const
{
    return model_->rows();
}

void TSmartListView::appendRow(const StatRow& row)
{
    model_->appendRow(row);
}

void TSmartListView::setRow(int index, const StatRow& row)
{
    model_->setRow(index, row);
}

void TSmartListView::removeRow(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    // Qt would move the selection to a neighbour of a removed current row;
    // the list leaves none selected and lets the caller choose.
    if (currentRow() == index)
        selectionModel()->clearSelection();
    if (selectionModel()->currentIndex().row() == index)
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    model_->removeRow(index);
}

void TSmartListView::clearRows()
{
    replaceRows({});
}

void TSmartListView::replaceRows(std::vector<StatRow> rows)
{
    const bool hadSelection = currentRow() >= 0;
    model_->setRows(std::move(rows));
    if (hadSelection)
        Q_EMIT selectItem();
}

int TSmartListView::currentRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TSmartListView::setCurrentRow(int index)
{
    if (index < 0 || index >= rowCount()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex at = model_->index(index, 0);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                              QItemSelectionModel::Rows);
    scrollTo(at);
}

QString TSmartListView::columnCaption(int column) const
{
    return StatRowModel::columnCaption(column - 1);
}

QString TSmartListView::cellText(int row, int column) const
{
    return model_->cellText(row, column - 1);
}
