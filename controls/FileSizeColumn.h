#pragma once

#include <QIdentityProxyModel>
#include <QString>

// The file list of Qt's file dialog with its size column in the words of the loaded
// translation. Qt writes a size with unit names of its own ("5 bytes", "12,70 KiB") that no
// catalogue translates; here they are texts of this class, which a catalogue can give in
// the program's language. Everything else passes through unchanged.
class FileSizeColumn : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // `bytes` as the column shows it: "1 byte", "5 bytes" up to a KiB, then "12.70 KiB" and so on,
    // in powers of 1024 and the default locale's digits, as Qt shows sizes.
    static QString sizeText(qint64 bytes);
};
