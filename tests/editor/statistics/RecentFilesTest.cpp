#include "editor/RecentFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The settings and the files live in a folder of the test's own.
class RecentFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(u"config"_s)));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", savedConfigHome_); }

    QString make(const QString& name)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    std::unique_ptr<QMenu> menuOf(RecentFiles& recent)
    {
        std::unique_ptr<QMenu> menu(recent.createMenu(nullptr));
        Q_EMIT menu->aboutToShow();
        return menu;
    }

    QTemporaryDir dir_;
    QByteArray savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
};

TEST_F(RecentFilesTest, NewestFirstOnceEachAtMostEightAndKeptForTheNextWindow)
{
    QStringList made;
    for (int i = 1; i <= 10; ++i)
        made << make(u"m%1.data"_s.arg(i));
    {
        RecentFiles recent;
        QSignalSpy changed(&recent, &RecentFiles::changed);
        for (const QString& file : made)
            recent.add(file);
        // Opened again under another spelling: it moves to the front, not in twice.
        recent.add(dir_.filePath(u"sub/../m5.data"_s));
        EXPECT_EQ(changed.count(), 11);
    }
    RecentFiles later;
    const QStringList expected = {made[4], made[9], made[8], made[7],
                                  made[6], made[5], made[3], made[2]};
    EXPECT_EQ(later.files(), expected);
    EXPECT_TRUE(QFile::exists(dir_.filePath(u"config/kronlog/Ledgerix.conf"_s)))
        << "kept in the settings folder, beside Lock";
}

// Settings that cannot be written still leave the list of this session: the files opened
// were dropped from it as the write failed.
TEST_F(RecentFilesTest, UnwritableSettingsKeepTheListOfThisSession)
{
    ASSERT_TRUE(QDir().mkpath(dir_.filePath(u"config/kronlog/Ledgerix.conf"_s)));
    const QString first = make(u"first.data"_s);
    const QString second = make(u"second.data"_s);
    RecentFiles recent;
    recent.add(first);
    recent.add(second);
    QCoreApplication::processEvents(); // the write after the open
    EXPECT_EQ(recent.files(), (QStringList{second, first}));
    recent.remove(second);
    EXPECT_EQ(recent.files(), QStringList{first});
}

TEST_F(RecentFilesTest, MenuListsTheFilesGreysAMissingOneAndOpensAPresentOne)
{
    RecentFiles recent;
    const QString kept = make(u"kept.data"_s);
    const QString gone = make(u"gone.data"_s);
    recent.add(kept);
    recent.add(gone);
    ASSERT_TRUE(QFile::remove(gone));

    std::unique_ptr<QMenu> menu = menuOf(recent);
    EXPECT_EQ(menu->title(), u"&Последние файлы"_s);
    auto* first = menu->findChild<QAction*>(u"mtRecent1"_s);
    auto* second = menu->findChild<QAction*>(u"mtRecent2"_s);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->text(), u"&1 gone.data — "_s + QDir::toNativeSeparators(dir_.path()));
    EXPECT_FALSE(first->isEnabled());
    EXPECT_TRUE(second->isEnabled());

    QSignalSpy open(&recent, &RecentFiles::openRequested);
    second->trigger();
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.at(0).at(0).toString(), kept);

    auto* removeMissing = menu->findChild<QAction*>(u"mtRecentRemoveMissing"_s);
    ASSERT_NE(removeMissing, nullptr);
    ASSERT_TRUE(removeMissing->isEnabled());
    removeMissing->trigger();
    EXPECT_EQ(recent.files(), QStringList{kept});

    // Refilled when it opens again: one item, nothing missing left to remove.
    menu = menuOf(recent);
    EXPECT_NE(menu->findChild<QAction*>(u"mtRecent1"_s), nullptr);
    EXPECT_EQ(menu->findChild<QAction*>(u"mtRecent2"_s), nullptr);
    EXPECT_FALSE(menu->findChild<QAction*>(u"mtRecentRemoveMissing"_s)->isEnabled());

    menu->findChild<QAction*>(u"mtRecentClear"_s)->trigger();
    EXPECT_TRUE(RecentFiles().files().isEmpty());
}

} // namespace
