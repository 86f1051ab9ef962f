#include "controls/Translation.h"

#include "controls/FileSizeColumn.h"
#include "language/Catalogue.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(Translation, StandardButtonsReadRussian)
{
    ASSERT_TRUE(installQtTranslation(*qApp));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    auto plain = [&](QMessageBox::StandardButton which) {
        return box.button(which)->text().remove(u'&');
    };
    EXPECT_EQ(plain(QMessageBox::Yes), QStringLiteral("Да"));
    EXPECT_EQ(plain(QMessageBox::No), QStringLiteral("Нет"));
    EXPECT_EQ(plain(QMessageBox::Cancel), QStringLiteral("Отмена"));
}

// Plural forms of a size in bytes, from the catalogue; larger sizes in powers of 1024.
TEST(FileSizeColumnTest, SizesInTheCataloguesWords)
{
    ASSERT_TRUE(Catalogue::install(*qApp, QStringLiteral("qtbase_extra_ru")));
    const std::pair<qint64, QString> cases[] = {
        {0, QStringLiteral("0 байт")},
        {1, QStringLiteral("1 байт")},
        {2, QStringLiteral("2 байта")},
        {11, QStringLiteral("11 байт")},
        {21, QStringLiteral("21 байт")},
        {104, QStringLiteral("104 байта")},
        {1023, QStringLiteral("1023 байта")},
        {1024, QLocale().toString(1.0, 'f', 2) + QStringLiteral(" кБ")},
        {qint64(1536) * 1024 * 1024, QLocale().toString(1.5, 'f', 2) + QStringLiteral(" ГБ")},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FileSizeColumn::sizeText(bytes).toStdString(), text.toStdString()) << bytes;
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    EXPECT_EQ(FileSizeColumn::sizeText(1).toStdString(), "1 byte") << "English without it";
    EXPECT_EQ(FileSizeColumn::sizeText(5).toStdString(), "5 bytes");
}
