#include "tests/document/DocumentFixture.h"

#include "tests/support/ListFileBytes.h"

#include <QDir>
#include <QFile>

QString DocumentFixture::write(const QString& name, const std::string& bytes) const
{
    const QString file = path(name);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(out.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
    return file;
}

QString DocumentFixture::writeRows(const QString& name, const std::vector<StatRow>& rows) const
{
    return write(name, ListFileBytes::Of(rows));
}

std::string DocumentFixture::read(const QString& file) const
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll().toStdString();
}

QStringList DocumentFixture::entries() const
{
    return QDir(dir_.path())
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
}
