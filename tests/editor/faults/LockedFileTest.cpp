// A statistics file that another process holds locked can be neither opened nor saved; the
// editor says why and keeps its document as it was.
#include "controls/SmartListView.h"
#include "platform/HeldFile.h"
#include "tests/editor/faults/FaultFiles.h"
#include "tests/editor/faults/FaultFixture.h"
#include "tests/editor/faults/LockHolder.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>

namespace {

class LockedFile : public FaultFixture
{
};

TEST_F(LockedFile, OpenAndSaveAreRefusedWhileAnotherProcessHoldsIt)
{
    const QString current = path("net.data");
    const QString other = path("other.data");
    ASSERT_TRUE(FaultFiles::write(current, ListFileBytes::Of(connectionRows(5))));
    ASSERT_TRUE(FaultFiles::write(other, ListFileBytes::Of(connectionRows(9, 3))));
    const std::string old = *FaultFiles::read(current);
    TDBStatEditForm& window = startEditor(current);
    changeDocument();
    const std::vector<StatRow> rows = list()->document()->rows();

    auto unchanged = [&] {
        EXPECT_EQ(window.state().CurrentFileName, current);
        EXPECT_EQ(pathEdit()->text(), current);
        EXPECT_TRUE(window.state().Modified);
        EXPECT_EQ(ListFileBytes::Of(list()->document()->rows()), ListFileBytes::Of(rows));
        EXPECT_EQ(FaultFiles::read(current), old);
        EXPECT_EQ(FaultFiles::entries(dir_.path()),
                  (QStringList{QStringLiteral("net.data"), QStringLiteral("other.data")}));
    };

    for (const LockHolder::Mode mode : {LockHolder::Mode::Shared, LockHolder::Mode::Exclusive}) {
        SCOPED_TRACE(mode == LockHolder::Mode::Shared ? "shared" : "exclusive");
        {
            const LockHolder holder(other, mode);
            ASSERT_TRUE(holder.holding());
            dialogs_.expectMessage(Dialogs::Button::Yes); // go on without saving
            dialogs_.expectOpenFile(other);
            dialogs_.expectMessage(Dialogs::Button::Ok);
            trigger("mtOpen");
            const QString text = lastErrorBox().text;
            EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(other)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(HeldFile::refusedText())) << text.toStdString();
            unchanged();
        }
        {
            const LockHolder holder(current, mode);
            ASSERT_TRUE(holder.holding());
            dialogs_.expectMessage(Dialogs::Button::Ok);
            trigger("mtSave");
            const QString text = lastErrorBox().text;
            EXPECT_TRUE(text.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(current)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(HeldFile::refusedText())) << text.toStdString();
            unchanged();
        }
    }

    // Released: both work again.
    trigger("mtSave");
    EXPECT_FALSE(window.state().Modified);
    EXPECT_EQ(FaultFiles::read(current), ListFileBytes::Of(rows));
    dialogs_.expectOpenFile(other);
    trigger("mtOpen");
    EXPECT_EQ(window.state().CurrentFileName, other);
    EXPECT_EQ(list()->rowCount(), 9);
}

} // namespace
