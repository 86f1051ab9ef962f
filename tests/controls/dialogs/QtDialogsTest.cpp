#include "controls/QtDialogs.h"

#include "controls/MaskEdit.h"
#include "controls/Translation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using Button = Dialogs::Button;
using Icon = Dialogs::Icon;

namespace {

// Drives the real dialogs: acts on the modal dialog once it is shown. A
// watchdog ends whatever is still open after a few seconds, so a dialog that
// the test fails to close fails the test instead of hanging it.
class QtDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        watchdog_.setSingleShot(true);
        watchdog_.setInterval(10000);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            if (seam_.openCount() > 0) {
                ADD_FAILURE() << "a dialog was still open; cancelled by the watchdog";
                seam_.cancelOpen();
            }
        });
        watchdog_.start();
    }

    // Runs act on the first modal widget to appear after the call.
    void whenShown(std::function<void(QWidget*)> act)
    {
        auto* poll = new QTimer;
        auto elapsed = std::make_shared<QElapsedTimer>();
        elapsed->start();
        QObject::connect(poll, &QTimer::timeout, [poll, elapsed, act] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal && elapsed->elapsed() < 5000)
                return;
            poll->stop();
            poll->deleteLater();
            if (!modal) {
                ADD_FAILURE() << "no dialog was shown";
                return;
            }
            act(modal);
        });
        poll->start(10);
    }

    QtDialogs seam_;
    QTimer watchdog_;
};

struct KeyCase
{
    QList<Button> buttons;
    Button defaultButton;
    Qt::Key key;
    Button expected;
};

} // namespace

TEST_F(QtDialogsTest, MessageShowsCaptionTextIconAndButtons)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standard;
    QAbstractButton* defaultButton = nullptr;
    QMessageBox::StandardButton defaultWhich = QMessageBox::NoButton;
    whenShown([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        standard = box->standardButtons();
        defaultButton = box->defaultButton();
        defaultWhich = box->standardButton(box->defaultButton());
        box->button(QMessageBox::No)->click();
    });
    const Button answer =
        seam_.message(nullptr, QStringLiteral("Вопрос..."), QStringLiteral("first\r\nsecond"),
                      Icon::Question, {Button::Yes, Button::No, Button::Cancel}, Button::No);
    EXPECT_EQ(answer, Button::No);
    EXPECT_EQ(title, QStringLiteral("Вопрос..."));
    EXPECT_EQ(text, QStringLiteral("first\nsecond"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(standard, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_NE(defaultButton, nullptr);
    EXPECT_EQ(defaultWhich, QMessageBox::No);
    EXPECT_EQ(seam_.openCount(), 0);
}

TEST_F(QtDialogsTest, ErrorAndStopIconsAreTheStopSign)
{
    for (Icon icon : {Icon::Error, Icon::Stop}) {
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            shown = box->icon();
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(seam_.message(nullptr, QStringLiteral("c"), QStringLiteral("t"), icon,
                                {Button::Ok}, Button::Ok),
                  Button::Ok);
        EXPECT_EQ(shown, QMessageBox::Critical);
    }
}

TEST_F(QtDialogsTest, AShortMessageLeavesRoomForTheWholeCaption)
{
    const QString caption = QString::fromUtf8("Редактор статистики Kronlog");
    int width = 0;
    QFont font;
    whenShown([&](QWidget* w) {
        width = w->width();
        font = w->font();
        QTest::keyClick(w, Qt::Key_Return);
    });
    seam_.message(nullptr, caption, QStringLiteral("List index out of bounds (1)"), Icon::Stop,
                  {Button::Ok}, Button::Ok);
    // The caption in bold, beside the window icon and three title-bar buttons.
    font.setBold(true);
    EXPECT_GE(width, QFontMetrics(font).horizontalAdvance(caption) + 80);
}

TEST_F(QtDialogsTest, ReturnTakesTheDefaultAndEscapeCancelsOrSaysNo)
{
    const KeyCase cases[] = {
        {{Button::Yes, Button::No, Button::Cancel}, Button::Yes, Qt::Key_Return, Button::Yes},
        {{Button::Yes, Button::No, Button::Cancel}, Button::Cancel, Qt::Key_Return, Button::Cancel},
        {{Button::Yes, Button::No}, Button::No, Qt::Key_Return, Button::No},
        {{Button::Yes, Button::No, Button::Cancel}, Button::Yes, Qt::Key_Escape, Button::Cancel},
        {{Button::Yes, Button::No}, Button::Yes, Qt::Key_Escape, Button::No},
        {{Button::Ok}, Button::Ok, Qt::Key_Escape, Button::Ok},
    };
    for (const KeyCase& c : cases) {
        whenShown([&](QWidget* w) { QTest::keyClick(w, c.key); });
        EXPECT_EQ(seam_.message(nullptr, QStringLiteral("c"), QStringLiteral("t"), Icon::Question,
                                c.buttons, c.defaultButton),
                  c.expected)
            << "key " << c.key << " default " << static_cast<int>(c.defaultButton);
    }
}

TEST_F(QtDialogsTest, CancelOpenEndsEveryKindOfDialogAsCancelled)
{
    whenShown([&](QWidget*) { seam_.cancelOpen(); });
    EXPECT_EQ(seam_.message(nullptr, QStringLiteral("c"), QStringLiteral("t"), Icon::Question,
                            {Button::Yes, Button::No}, Button::Yes),
              Button::No);

    whenShown([&](QWidget*) { seam_.cancelOpen(); });
    EXPECT_FALSE(seam_.password(nullptr, {}).has_value());

    whenShown([&](QWidget*) { seam_.cancelOpen(); });
    EXPECT_FALSE(seam_.openFile(nullptr, {}).has_value());

    whenShown([&](QWidget*) { seam_.cancelOpen(); });
    EXPECT_FALSE(seam_.date(nullptr, {}).has_value());
    EXPECT_EQ(seam_.openCount(), 0);
}

TEST_F(QtDialogsTest, CancelOpenEndsNestedDialogsToo)
{
    std::optional<QString> inner = QStringLiteral("unchanged");
    whenShown([&](QWidget*) {
        // a password prompt opened from within the box, then the quit request
        whenShown([&](QWidget*) {
            EXPECT_EQ(seam_.openCount(), 2);
            seam_.cancelOpen();
        });
        inner = seam_.password(nullptr, {});
    });
    EXPECT_EQ(seam_.message(nullptr, QStringLiteral("c"), QStringLiteral("t"), Icon::Question,
                            {Button::Yes, Button::No, Button::Cancel}, Button::Yes),
              Button::Cancel);
    EXPECT_FALSE(inner.has_value());
}

TEST_F(QtDialogsTest, PasswordIsMaskedLimitedAndEnteredWithReturn)
{
    QString caption, okText, cancelText;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    whenShown([&](QWidget* w) {
        caption = w->windowTitle();
        auto* entry = w->findChild<QLineEdit*>(QStringLiteral("passwordEntry"));
        ASSERT_NE(entry, nullptr);
        echo = entry->echoMode();
        okText = w->findChild<QPushButton*>(QStringLiteral("okButton"))->text();
        cancelText = w->findChild<QPushButton*>(QStringLiteral("cancelButton"))->text();
        QTest::keyClicks(entry, QStringLiteral("abcdefg"));
        QTest::keyClick(entry, Qt::Key_Return);
    });
    Dialogs::PasswordOptions options;
    options.caption = QStringLiteral("Пароль");
    options.prompt = QStringLiteral("Введите пароль:");
    options.maxLength = 5;
    EXPECT_EQ(seam_.password(nullptr, options), QStringLiteral("abcde"));
    EXPECT_EQ(caption, QStringLiteral("Пароль"));
    EXPECT_EQ(echo, QLineEdit::Password);
    EXPECT_EQ(okText, QStringLiteral("OK"));
    EXPECT_EQ(cancelText, QStringLiteral("Отмена"));
}

TEST_F(QtDialogsTest, PasswordPromptShowsOnOneLineOrWrapsWhenLong)
{
    const QString shortPrompt = QString::fromUtf8("Для доступа к Редактору введите пароль:");
    const QString longPrompt = shortPrompt.repeated(6);
    for (const QString& text : {shortPrompt, longPrompt}) {
        int labelWidth = 0, labelHeight = 0, lineHeight = 0, textWidth = 0, dialogWidth = 0;
        whenShown([&](QWidget* w) {
            auto* label = w->findChild<QLabel*>();
            ASSERT_NE(label, nullptr);
            labelWidth = label->width();
            labelHeight = label->height();
            lineHeight = label->fontMetrics().height();
            textWidth = label->fontMetrics().horizontalAdvance(text);
            dialogWidth = w->width();
            w->close();
        });
        Dialogs::PasswordOptions options;
        options.prompt = text;
        seam_.password(nullptr, options);
        if (text == shortPrompt) {
            EXPECT_GE(labelWidth, textWidth); // the whole prompt on one line
            EXPECT_LT(labelHeight, 2 * lineHeight);
        } else {
            EXPECT_LT(dialogWidth, textWidth / 2); // wrapped, not one endless line
            EXPECT_GE(labelHeight, 2 * lineHeight);
        }
    }
}

TEST_F(QtDialogsTest, PasswordCancelledByEscapeTheButtonOrTheCloseBox)
{
    const std::function<void(QWidget*)> ways[] = {
        [](QWidget* w) {
            QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("passwordEntry")),
                             QStringLiteral("typed"));
            QTest::keyClick(w, Qt::Key_Escape);
        },
        [](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click(); },
        [](QWidget* w) { w->close(); },
    };
    for (const auto& way : ways) {
        whenShown(way);
        EXPECT_FALSE(seam_.password(nullptr, {}).has_value());
    }
}

TEST_F(QtDialogsTest, DateIsTypedIntoItsMaskAndReadBack)
{
    const Dialogs::DateOptions options{
        QStringLiteral("Переход к дате"), QStringLiteral("&Дата (дд.мм.гггг):"),
        QStringLiteral("!90.00.2000;1;0"), QStringLiteral("07.03.2004")};
    QString caption, shown, name;
    bool focused = false;
    whenShown([&](QWidget* w) {
        caption = w->windowTitle();
        auto* entry = w->findChild<MaskEdit*>(QStringLiteral("dateEntry"));
        ASSERT_NE(entry, nullptr);
        shown = entry->displayText();
        name = entry->accessibleName();
        focused = entry->hasFocus();
        entry->setCursorPosition(0);
        QTest::keyClicks(entry, QStringLiteral("15"));
        QTest::keyClick(entry, Qt::Key_Return);
    });
    EXPECT_EQ(seam_.date(nullptr, options), QStringLiteral("15. 3.2  4"));
    EXPECT_EQ(caption, QStringLiteral("Переход к дате"));
    EXPECT_EQ(shown, QStringLiteral("07.03.2004"));
    EXPECT_EQ(name, QStringLiteral("Дата (дд.мм.гггг)"));
    EXPECT_TRUE(focused);

    whenShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(seam_.date(nullptr, options).has_value());
}

TEST_F(QtDialogsTest, OpenFileReturnsTheChosenExistingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("net.data"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QString title;
    whenShown([&](QWidget* w) {
        title = w->windowTitle();
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        static_cast<QDialog*>(dialog)->accept(); // as the Open button does
    });
    Dialogs::OpenFileOptions options;
    options.title = QStringLiteral("Открыть");
    options.filter = QStringLiteral("Файлы статистики (*.data)");
    options.initialPath = path;
    const std::optional<QString> chosen = seam_.openFile(nullptr, options);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    EXPECT_EQ(title, QStringLiteral("Открыть"));
}

// The filter chosen in the dialog comes back, and gives a bare name its suffix.
TEST_F(QtDialogsTest, SaveFileReturnsTheNameAndTheFilterItWasChosenWith)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Dialogs::SaveFileOptions options;
    options.title = QStringLiteral("Экспорт");
    options.filters = {QStringLiteral("Файлы CSV (*.csv)"), QStringLiteral("Файлы JSON (*.json)")};
    options.defaultSuffixes = {QStringLiteral("csv"), QStringLiteral("json")};
    options.initialPath = dir.filePath(QStringLiteral("net.csv"));

    QStringList offered;
    whenShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        offered = dialog->nameFilters();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        types->setCurrentIndex(1);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("month"));
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    const std::optional<Dialogs::SavedFile> saved = seam_.saveFile(nullptr, options);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(offered, options.filters);
    EXPECT_EQ(saved->filter, 1);
    EXPECT_EQ(QFileInfo(saved->path).fileName(), QStringLiteral("month.json"));
    EXPECT_EQ(QFileInfo(saved->path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());

    whenShown([&](QWidget*) { seam_.cancelOpen(); });
    EXPECT_FALSE(seam_.saveFile(nullptr, options).has_value());
}

// Under any language of the user, the Open dialog's size and type columns are Russian: Qt's
// own catalogue lacks "Folder", and Qt writes sizes with unit names no catalogue translates.
TEST_F(QtDialogsTest, TheOpenDialogsSizeAndTypeColumnsHoldNoEnglish)
{
    ASSERT_TRUE(installQtTranslation(*qApp));
    // The program's locale, which also gives the files' types in Russian.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("старые")));
    const std::pair<const char*, qint64> files[] = {
        {"a.data", 5}, {"b.data", 3}, {"c.data", 13000}, {"d.data", 5 * 1024 * 1024 + 1}};
    for (const auto& [name, size] : files) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }

    std::map<QString, std::pair<QString, QString>> shown; // name: size, type
    whenShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        // The folder is read in the background.
        EXPECT_TRUE(
            QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) == 5; }));
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            auto cell = [&](int column) {
                return model->index(row, column, view->rootIndex()).data().toString();
            };
            shown[cell(0)] = {cell(1), cell(2)};
        }
        dialog->reject();
    });
    Dialogs::OpenFileOptions options;
    options.initialPath = dir.path();
    EXPECT_FALSE(seam_.openFile(nullptr, options).has_value());

    QLocale::setDefault(saved);
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    EXPECT_EQ(shown[QStringLiteral("старые")], std::pair(QString(), QStringLiteral("Папка")));
    EXPECT_EQ(shown[QStringLiteral("a.data")].first, QStringLiteral("5 байт"));
    EXPECT_EQ(shown[QStringLiteral("b.data")].first, QStringLiteral("3 байта"));
    EXPECT_TRUE(shown[QStringLiteral("c.data")].first.endsWith(QStringLiteral("70 кБ")));
    EXPECT_TRUE(shown[QStringLiteral("d.data")].first.endsWith(QStringLiteral("00 МБ")));
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const auto& [name, columns] : shown) {
        EXPECT_FALSE(columns.first.contains(latin)) << columns.first.toStdString();
        EXPECT_FALSE(columns.second.contains(latin)) << columns.second.toStdString();
    }
}
