// A full disk, made by a file size limit: the new file cannot be written to its end.
#include "controls/SmartListView.h"
#include "tests/editor/faults/FaultFiles.h"
#include "tests/editor/faults/FaultFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ListFileBytes.h"
#include "tests/support/StatRows.h"

#include <QAction>

namespace {

class FullDisk : public FaultFixture
{
};

TEST_F(FullDisk, SaveReportsItKeepsTheChangesAndTheOldFile)
{
    const std::vector<StatRow> rows = connectionRows(3000);
    const QString file = path("net.data");
    ASSERT_TRUE(FaultFiles::write(file, ListFileBytes::Of(rows)));
    const std::string old = *FaultFiles::read(file);
    TDBStatEditForm& window = startEditor(file);
    changeDocument();
    const std::vector<StatRow> changed(rows.begin() + 1, rows.end());
    const std::size_t newSize = ListFileBytes::Of(changed).size();

    // No byte, a buffer's worth, all but the last byte.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{4096}, rlim_t{newSize - 1}}) {
        SCOPED_TRACE(limit);
        dialogs_.expectMessage(Dialogs::Button::Ok);
        {
            FileSizeLimit full(limit);
            trigger("mtSave");
        }
        EXPECT_TRUE(lastErrorBox().text.contains(file)) << lastErrorBox().text.toStdString();
        EXPECT_TRUE(window.state().Modified);
        EXPECT_EQ(list()->rowCount(), static_cast<int>(changed.size()));
        EXPECT_EQ(FaultFiles::read(file), old);
        EXPECT_EQ(FaultFiles::entries(dir_.path()), QStringList{QStringLiteral("net.data")})
            << "no partial file is left behind";
    }

    // Exit with the disk still full: the window stays open with the changes.
    dialogs_.expectMessage(Dialogs::Button::Yes);
    dialogs_.expectMessage(Dialogs::Button::Ok);
    bool closed = true;
    {
        FileSizeLimit full(4096);
        closed = window.close();
    }
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window.state().Modified);
    EXPECT_EQ(FaultFiles::read(file), old);

    // Room again: the same Save writes the changed rows.
    trigger("mtSave");
    EXPECT_FALSE(window.state().Modified);
    const ReadResult saved = ReadListFile(FaultFiles::read(file).value_or(std::string()));
    EXPECT_EQ(saved.error, ListFileError::None);
    EXPECT_EQ(ListFileBytes::Of(saved.rows), ListFileBytes::Of(changed));
    EXPECT_EQ(FaultFiles::entries(dir_.path()), QStringList{QStringLiteral("net.data")});
}

} // namespace
