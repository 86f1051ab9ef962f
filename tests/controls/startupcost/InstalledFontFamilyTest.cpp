#include "controls/InstalledFontFamily.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

TEST(InstalledFontFamily, TakesTheFirstInstalledFamilyAloneAndElseTheList)
{
    const QStringList installed = QFontDatabase::families();
    ASSERT_GE(installed.size(), 2) << "the test needs two font families installed";
    const QString missing = QStringLiteral("No Such Family Anywhere");
    const QString first = installed.at(0);
    const QString second = installed.at(1);

    struct Case
    {
        QStringList families;
        QStringList expected;
    };
    const Case cases[] = {
        {{first, second}, {first}},
        {{missing, second, first}, {second}},
        {{missing, first.toUpper()}, {first.toUpper()}}, // family names ignore case
        {{missing, missing + u'2'}, {missing, missing + u'2'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.families.join(u',').toStdString());
        QFont font;
        font.setPixelSize(11);
        setInstalledFontFamily(font, c.families);
        EXPECT_EQ(font.families(), c.expected);
        EXPECT_EQ(font.pixelSize(), 11);
    }
}
