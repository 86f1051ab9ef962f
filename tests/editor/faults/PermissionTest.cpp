// Saving where the user may not write: the save is refused with the file-creation error and
// nothing on disk changes. The saver runs as nobody, since root ignores permissions.
#include "tests/editor/faults/ChildProcess.h"
#include "tests/editor/faults/FaultFiles.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

class Permissions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = ::geteuid() == 0;
        ASSERT_EQ(::chmod(name(dir_.path()).c_str(), 0755), 0); // nobody may pass through
        home_ = folder("home", 0700, true);
    }

    void TearDown() override
    {
        // Give the folders back so that they can be removed.
        for (const QString& f : made_)
            ::chmod(name(f).c_str(), 0755);
    }

    static std::string name(const QString& path) { return QFile::encodeName(path).toStdString(); }

    // A folder that nobody (the saver) owns or not, with `mode`.
    QString folder(const char* folderName, mode_t mode, bool saverOwns)
    {
        const QString f = dir_.filePath(QString::fromUtf8(folderName));
        EXPECT_TRUE(QDir().mkdir(f));
        if (root_ && saverOwns) {
            // braces kept: a gtest assertion is an if-else of its own
            EXPECT_EQ(::chown(name(f).c_str(), Nobody, Nobody), 0);
        }
        EXPECT_EQ(::chmod(name(f).c_str(), mode), 0);
        made_.push_back(f);
        return f;
    }

    QString file(const QString& folderPath, const std::string& bytes, mode_t mode)
    {
        const QString f = folderPath + QStringLiteral("/net.data");
        // Written before the folder loses its write permission.
        ::chmod(name(folderPath).c_str(), 0755);
        EXPECT_TRUE(FaultFiles::write(f, bytes));
        if (root_) {
            // braces kept: a gtest assertion is an if-else of its own
            EXPECT_EQ(::chown(name(f).c_str(), Nobody, Nobody), 0);
        }
        EXPECT_EQ(::chmod(name(f).c_str(), mode), 0);
        return f;
    }

    ChildProcess::Outcome save(const QString& target)
    {
        const QString source = dir_.filePath(QStringLiteral("source.data"));
        EXPECT_TRUE(FaultFiles::write(source, ListFileBytes::Of(connectionRows(50))));
        ChildProcess::Options options;
        options.unprivileged = true;
        options.home = home_.toStdString();
        return ChildProcess::runHelper({"save", source.toStdString(), target.toStdString()},
                                       options);
    }

    QTemporaryDir dir_;
    bool root_ = false;
    QString home_;
    QStringList made_;
};

TEST_F(Permissions, SaveWhereTheUserMayNotWriteIsRefusedAndChangesNothing)
{
    const std::string old = ListFileBytes::Of(connectionRows(3));
    struct Case
    {
        const char* what;
        mode_t folderMode;
        bool saverOwnsFolder;
        mode_t fileMode;
        bool refused;
    };
    const Case cases[] = {
        // The saver really is the user we think: its own folder and file take the save.
        {"writable", 0755, true, 0644, false},
        {"read-only file", 0755, true, 0444, true},
        // The file may be written, but the new one cannot be made beside it.
        {"folder not writable", 0555, false, 0666, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString f = folder(c.what, c.folderMode, c.saverOwnsFolder);
        const QString target = file(f, old, c.fileMode);
        ASSERT_EQ(::chmod(name(f).c_str(), c.folderMode), 0);
        const QStringList entriesBefore = FaultFiles::entries(f);

        const ChildProcess::Outcome outcome = save(target);
        ASSERT_TRUE(outcome.exited) << outcome.output;
        if (!c.refused) {
            EXPECT_EQ(outcome.output, "saved\n");
            EXPECT_NE(FaultFiles::read(target), old);
            continue;
        }
        EXPECT_EQ(outcome.exitCode, 1);
        const std::string expected = "error: Cannot create file \"" + target.toStdString() + "\". ";
        EXPECT_EQ(outcome.output.rfind(expected, 0), 0u) << outcome.output;
        EXPECT_EQ(FaultFiles::read(target), old);
        EXPECT_EQ(FaultFiles::entries(f), entriesBefore);
        struct stat info = {};
        ASSERT_EQ(::stat(name(target).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.fileMode);
    }
}

} // namespace
