#include "controls/FileSizeColumn.h"

#include <QFileSystemModel>
#include <QLocale>
#include <array>

namespace {

// The column QFileSystemModel shows the size in.
constexpr int SizeColumn = 1;

} // namespace

QVariant FileSizeColumn::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole && index.column() == SizeColumn) {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex source = mapToSource(index);
        // A folder has no size to show.
        if (files != nullptr && source.isValid() && !files->isDir(source))
            return sizeText(files->size(source));
    }
    return QIdentityProxyModel::data(index, role);
}

QString FileSizeColumn::sizeText(qint64 bytes)
{
    // English needs no catalogue for its two forms; a catalogue gives a language of more
    // forms all of them for "%n bytes".
    if (bytes == 1)
        return tr("%n byte", nullptr, 1);
    if (bytes < 1024)
        return tr("%n bytes", nullptr, static_cast<int>(bytes));
    static constexpr std::array<const char*, 6> units = {
        QT_TR_NOOP("%1 KiB"), QT_TR_NOOP("%1 MiB"), QT_TR_NOOP("%1 GiB"),
        QT_TR_NOOP("%1 TiB"), QT_TR_NOOP("%1 PiB"), QT_TR_NOOP("%1 EiB")};
    auto value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    while (value >= 1024 && unit + 1 < units.size()) {
        value /= 1024;
        ++unit;
    }
    return tr(units[unit]).arg(QLocale().toString(value, 'f', 2));
}
