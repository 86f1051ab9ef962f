#include "controls/DeferredIconEngine.h"
#include "controls/DeferredIconStyle.h"

#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

QImage filled(const QColor& colour, int size = 16)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QImage imageOf(const QIcon& icon, int size = 16)
{
    return icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(DeferredIconEngine, ReadsTheFileWhenFirstDrawnAndShowsWhatQIconWould)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    ASSERT_TRUE(filled(Qt::red).save(file));

    const QIcon deferred = DeferredIconEngine::icon(file);
    EXPECT_FALSE(deferred.isNull()); // asked without reading the picture
    // What the file holds when the icon is first drawn is what it shows.
    ASSERT_TRUE(filled(Qt::blue, 24).save(file));
    const QIcon direct(file);
    EXPECT_EQ(imageOf(deferred, 24), filled(Qt::blue, 24));
    EXPECT_EQ(imageOf(deferred, 16), imageOf(direct, 16)); // scaled as QIcon scales
    EXPECT_EQ(deferred.availableSizes(), direct.availableSizes());
    EXPECT_EQ(deferred.actualSize(QSize(48, 48)), direct.actualSize(QSize(48, 48)));
    // A copy shares what was read.
    ASSERT_TRUE(filled(Qt::green, 24).save(file));
    const QIcon copy = deferred;
    EXPECT_EQ(imageOf(copy, 24), filled(Qt::blue, 24));
}

TEST(DeferredIconEngine, AMissingFileIsANullIcon)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QIcon icon = DeferredIconEngine::icon(dir.filePath(QStringLiteral("gone.png")));
    EXPECT_TRUE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(16, 16).isNull());
}

TEST(DeferredIconEngine, MakesAnIconOfAFunctionOnceAndOnlyWhenUsed)
{
    int made = 0;
    const QIcon icon = DeferredIconEngine::icon([&made] {
        ++made;
        return QIcon(QPixmap::fromImage(filled(Qt::red)));
    });
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(imageOf(icon), filled(Qt::red));
    EXPECT_EQ(icon.actualSize(QSize(16, 16)), QSize(16, 16));
    EXPECT_EQ(made, 1);
}

TEST(DeferredIconStyle, GivesTheStandardPicturesOfTheStyleItStandsFor)
{
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    DeferredIconStyle deferred;
    deferred.setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(static_cast<int>(which));
        const QIcon expected = plain->standardIcon(which);
        const QIcon shown = deferred.standardIcon(which);
        EXPECT_EQ(shown.isNull(), expected.isNull());
        EXPECT_EQ(imageOf(shown, 32), imageOf(expected, 32));
        QStyleOption option;
        EXPECT_EQ(imageOf(deferred.standardIcon(which, &option), 32), imageOf(expected, 32));
    }
}
