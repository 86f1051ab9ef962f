#include "tests/support/EditorFixture.h"

#include "controls/ApplicationTitle.h"
#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "tests/support/DiskFiles.h"
#include "tests/support/WindowParts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

EditorFixture::EditorFixture()
{
    EXPECT_TRUE(dir_.isValid());
    // Start-up sets it before the window exists; error boxes carry it as caption.
    setApplicationTitle(QStringLiteral("Редактор статистики Kronlog"));
}

EditorFixture::~EditorFixture() = default;

std::vector<StatRow> EditorFixture::marchRows()
{
    return {
        connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "37.50", "1534"),
        connectionRow("08.03.2004  10:00:00", "01:00:00", "09.03.2004  12:00:00", "21.00", "800"),
        connectionRow("09.03.2004  08:15:00", "00:45:30", "09.03.2004  09:00:30", "15.93", "120")};
}

QString EditorFixture::writeRows(const QString& name, const std::vector<StatRow>& rows)
{
    const WriteResult written = WriteListFile(rows);
    EXPECT_EQ(written.error, ListFileError::None);
    return writeBytes(name, written.bytes);
}

QString EditorFixture::writeBytes(const QString& name, const std::string& bytes)
{
    const QString file = path(name);
    EXPECT_TRUE(fixture::writeFile(file, bytes)) << file.toStdString();
    return file;
}

std::string EditorFixture::readBytes(const QString& file) const
{
    return fixture::readFile(file);
}

TDBStatEditForm& EditorFixture::create(const QString& argument)
{
    window_ = std::make_unique<TDBStatEditForm>(argument);
    return *window_;
}

TDBStatEditForm& EditorFixture::start(const QString& argument)
{
    create(argument);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    return *window_;
}

TDBStatEditForm& EditorFixture::startWith(const std::vector<StatRow>& rows)
{
    return start(writeRows(QStringLiteral("net.data"), rows));
}

TSmartListView* EditorFixture::list() const
{
    return windowPart<TSmartListView>(*window_, "NetList");
}

QLineEdit* EditorFixture::pathEdit() const
{
    return windowPart<QLineEdit>(*window_, "PathEdit");
}

MaskEdit* EditorFixture::field(const char* name) const
{
    return windowPart<MaskEdit>(*window_, name);
}

QPushButton* EditorFixture::button(const char* name) const
{
    return windowPart<QPushButton>(*window_, name);
}

QAction* EditorFixture::action(const char* name) const
{
    return windowPart<QAction>(*window_, name);
}

void EditorFixture::trigger(const char* name) const
{
    triggerAction(*window_, name);
}

void EditorFixture::click(const char* name) const
{
    if (QPushButton* b = button(name))
        QTest::mouseClick(b, Qt::LeftButton);
}

std::vector<QString> EditorFixture::shown() const
{
    std::vector<QString> texts;
    for (const char* name :
         {"ConnectMask", "TimeMask", "DisconnectMask", "MoneyMask", "TrafficMask"})
        texts.push_back(field(name)->displayText());
    return texts;
}

void EditorFixture::typeFrom(MaskEdit* target, int position, const QString& keys) const
{
    target->setCursorPosition(position);
    for (QChar key : keys)
        QTest::keyClick(target, key.toLatin1());
}

std::vector<QString> EditorFixture::messageTexts() const
{
    std::vector<QString> texts;
    for (const ScriptedDialogs::Call& call : dialogs_.messages())
        texts.push_back(call.text);
    return texts;
}

bool EditorFixture::waitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
