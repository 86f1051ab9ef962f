#include "controls/ErrorBox.h"

#include "controls/ApplicationTitle.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(ErrorBox, DotAppendedOnlyAfterCharactersAboveTheDot)
{
    struct Case
    {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"Файл \"net.data\" отсутствует!", "Файл \"net.data\" отсутствует!"},
        {"Подробнее написано в справке.", "Подробнее написано в справке."},
        {"Cannot open file \"/tmp/a\". Отказано в доступе", // Cyrillic letter
         "Cannot open file \"/tmp/a\". Отказано в доступе."},
        {"Invalid argument to date encode", "Invalid argument to date encode."},
        {"ends in a digit 7", "ends in a digit 7."},
        {"ends in a slash /", "ends in a slash /."},  // 0x2F, just above
        {"ends in a hyphen -", "ends in a hyphen -"}, // 0x2D, just below
        {"quoted \"x\"", "quoted \"x\""},             // 0x22
        {"closing paren )", "closing paren )"},
        {"line break\n", "line break\n"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << c.message;
}

TEST(ErrorBox, ShowsTheApplicationTitleStopIconAndOk)
{
    const QString oldTitle = applicationTitle();
    setApplicationTitle(QStringLiteral("Редактор статистики Kronlog"));
    ScriptedDialogs dialogs;
    DialogsInstaller install(dialogs);
    dialogs.expectMessage(Dialogs::Button::Ok);

    showErrorBox(nullptr, QStringLiteral("Cannot create file \"/x/net.data\". No such file"));

    setApplicationTitle(oldTitle);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    const auto& box = dialogs.calls()[0];
    EXPECT_EQ(box.caption, QStringLiteral("Редактор статистики Kronlog"));
    EXPECT_EQ(box.text, QStringLiteral("Cannot create file \"/x/net.data\". No such file."));
    EXPECT_EQ(box.icon, Dialogs::Icon::Stop);
    EXPECT_EQ(box.buttons, QList<Dialogs::Button>{Dialogs::Button::Ok});
    EXPECT_EQ(box.defaultButton, Dialogs::Button::Ok);
}
