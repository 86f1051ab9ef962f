#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

mode_t modeOf(const QString& path)
{
    namespace fs = std::filesystem;
    return static_cast<mode_t>(fs::symlink_status(path.toStdString()).permissions() &
                               fs::perms::mask);
}
bool write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("kronlog")));
        ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("Kronlog")));
        savedMask = ::umask(022);
    }
    void TearDown() override { ::umask(savedMask); }

    QTemporaryDir config;
    QString folder = QDir(config.path()).filePath(QStringLiteral("kronlog"));
    QString file = SettingsFile::path(folder);
    QString former = SettingsFile::formerPath(folder);
    mode_t savedMask = 022;
};

const QByteArray Recent = "[recent]\nfiles=/home/u/month.data\n";

} // namespace

TEST_F(SettingsFileTest, IsMadeOwnerOnlyBesideLock)
{
    EXPECT_EQ(file, QDir(folder).filePath(QStringLiteral("Ledgerix.conf")));
    EXPECT_EQ(former, config.path() + QStringLiteral("/Kronlog/Ledgerix.conf"));
    SettingsFile::prepare(folder);
    EXPECT_EQ(modeOf(file), mode_t(0600));
    EXPECT_EQ(read(file), QByteArray());

    // Written by Qt from then on: the mode stays.
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("billing/day"), 15);
    }
    EXPECT_EQ(modeOf(file), mode_t(0600));
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(QStringLiteral("billing/day")).toInt(),
              15);

    // One made readable meanwhile is narrowed again.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    SettingsFile::prepare(folder);
    EXPECT_EQ(modeOf(file), mode_t(0600));
}

TEST_F(SettingsFileTest, TheFormerFileIsTakenOverOnce)
{
    ASSERT_TRUE(write(former, Recent));
    ASSERT_EQ(::chmod(QFile::encodeName(former).constData(), 0644), 0);

    SettingsFile::prepare(folder);
    EXPECT_EQ(read(file), Recent);
    EXPECT_EQ(modeOf(file), mode_t(0600));
    EXPECT_FALSE(QFile::exists(former));
    EXPECT_FALSE(QDir(config.path()).exists(QStringLiteral("Kronlog")))
        << "the emptied folder stays";

    // A former file that turns up again is not taken over a second time.
    ASSERT_TRUE(QDir(config.path()).mkdir(QStringLiteral("Kronlog")));
    ASSERT_TRUE(write(former, "[recent]\nfiles=/elsewhere\n"));
    SettingsFile::prepare(folder);
    EXPECT_EQ(read(file), Recent);
    EXPECT_TRUE(QFile::exists(former));
}

TEST_F(SettingsFileTest, WhatIsNotOurFormerFileStaysWhereItIs)
{
    // Another program's settings in the same folder keep the folder.
    const QString other = QDir(config.path()).filePath(QStringLiteral("Kronlog/Kronlog.conf"));
    ASSERT_TRUE(write(other, "[logger]\n"));
    const QString elsewhere = config.path() + QStringLiteral("/elsewhere.conf");
    ASSERT_TRUE(write(elsewhere, Recent));
    ASSERT_TRUE(QFile::link(elsewhere, former));

    SettingsFile::prepare(folder);
    EXPECT_EQ(read(file), QByteArray()) << "read through a link";
    EXPECT_TRUE(QFileInfo(former).isSymLink());
    EXPECT_EQ(read(elsewhere), Recent);

    ASSERT_TRUE(QFile::remove(former));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(write(former, Recent));
    SettingsFile::prepare(folder);
    EXPECT_EQ(read(file), Recent);
    EXPECT_TRUE(QFile::exists(other));
}
