#include "controls/Translation.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Translation, StandardButtonsReadRussian)
{
    ASSERT_TRUE(InstallQtTranslation(*qApp));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    auto plain = [&](QMessageBox::StandardButton which) {
        return box.button(which)->text().remove(u'&');
    };
    EXPECT_EQ(plain(QMessageBox::Yes), QStringLiteral("Да"));
    EXPECT_EQ(plain(QMessageBox::No), QStringLiteral("Нет"));
    EXPECT_EQ(plain(QMessageBox::Cancel), QStringLiteral("Отмена"));
}
