#include "platform/ProgramStarter.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A stand-in calculator: a shell script that leaves a marker file behind.
void writeScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(body), body.size());
    file.close();
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner));
}

void writeFakeCalculator(const QString& path, const QString& marker)
{
    writeScript(path, "#!/bin/sh\ntouch '" + QFile::encodeName(marker) + "'\n");
}

bool waitForFile(const QString& path)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (QFileInfo::exists(path))
            return true;
        QThread::msleep(20);
    }
    return QFileInfo::exists(path);
}

class ProgramStarterTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString file(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(ProgramStarterTest, StartsTheFirstProgramFoundOnTheSearchPath)
{
    writeFakeCalculator(file(QStringLiteral("kcalc")), file(QStringLiteral("kcalc.ran")));
    writeFakeCalculator(file(QStringLiteral("xcalc")), file(QStringLiteral("xcalc.ran")));

    const ProgramStarter starter(ProgramStarter::calculators(), {dir_.path()});
    const ProgramStarter::Result result = starter.start();

    ASSERT_EQ(result.status, ProgramStarter::Status::Started);
    EXPECT_TRUE(result.started());
    EXPECT_EQ(result.program, QStringLiteral("kcalc"));
    EXPECT_EQ(QFileInfo(result.path).canonicalFilePath(),
              QFileInfo(file(QStringLiteral("kcalc"))).canonicalFilePath());
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_TRUE(waitForFile(file(QStringLiteral("kcalc.ran"))));
}

TEST_F(ProgramStarterTest, NothingFoundIsReportedWithAMessage)
{
    // A file without the execute bit is not a program.
    QFile plain(file(QStringLiteral("xcalc")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    const ProgramStarter starter(ProgramStarter::calculators(), {dir_.path()});
    const ProgramStarter::Result result = starter.start();

    EXPECT_EQ(result.status, ProgramStarter::Status::NotFound);
    EXPECT_FALSE(result.started());
    EXPECT_TRUE(result.program.isEmpty());
    EXPECT_EQ(result.message, QStringLiteral("Калькулятор не найден. Установите, например, пакет "
                                             "galculator или kcalc."));
}

TEST_F(ProgramStarterTest, AProgramThatCannotStartGivesWayToTheNext)
{
    const QByteArray broken = "#!/nonexistent/interpreter\n";
    writeScript(file(QStringLiteral("broken")), broken);
    writeFakeCalculator(file(QStringLiteral("good")), file(QStringLiteral("good.ran")));

    const ProgramStarter both({QStringLiteral("broken"), QStringLiteral("good")}, {dir_.path()});
    const ProgramStarter::Result started = both.start();
    EXPECT_EQ(started.status, ProgramStarter::Status::Started);
    EXPECT_EQ(started.program, QStringLiteral("good"));
    EXPECT_TRUE(waitForFile(file(QStringLiteral("good.ran"))));

    const ProgramStarter onlyBroken({QStringLiteral("broken")}, {dir_.path()});
    const ProgramStarter::Result failed = onlyBroken.start();
    EXPECT_EQ(failed.status, ProgramStarter::Status::FailedToStart);
    EXPECT_EQ(failed.program, QStringLiteral("broken"));
    EXPECT_EQ(failed.message, QStringLiteral("Не удалось запустить калькулятор."));
}

TEST_F(ProgramStarterTest, ANameIsNeverHandedToAShell)
{
    // A shell would split this name at ";" and find no program "calc".
    const QString name = QStringLiteral("calc;touch injected");
    writeFakeCalculator(file(name), file(QStringLiteral("calc.ran")));

    const ProgramStarter starter({name}, {dir_.path()});
    EXPECT_EQ(starter.start().status, ProgramStarter::Status::Started);
    EXPECT_TRUE(waitForFile(file(QStringLiteral("calc.ran"))));
}

} // namespace
