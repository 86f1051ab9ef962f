#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widget tests need one QApplication for the whole run; CTest sets the
// offscreen platform so no display is required.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // What the program keeps in the user's settings (recent files, the billing day) and the
    // journals of unsaved edits go to folders of this run, not to the user's own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
