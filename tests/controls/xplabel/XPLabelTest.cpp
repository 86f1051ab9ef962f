#include "controls/XPLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QColor HostColor(0, 255, 0);
const QColor Transparent(0, 0, 0, 0);

// Crisp glyphs so that every pixel is exactly one of the colours in play.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A green window with one label on it, at a known place.
struct Scene
{
    QWidget host;
    TXPLabel* label;

    explicit Scene(bool showNow = true)
    {
        host.resize(240, 120);
        QPalette hostPalette = host.palette();
        hostPalette.setColor(QPalette::Window, HostColor);
        host.setPalette(hostPalette);
        host.setAutoFillBackground(true);

        label = new TXPLabel(&host);
        label->move(20, 20);
        label->setFont(testFont());
        // Should the label fill its background, this colour would show.
        QPalette own = label->palette();
        own.setColor(QPalette::Window, Qt::magenta);
        own.setColor(QPalette::Base, Qt::magenta);
        label->setPalette(own);
        if (showNow)
            show();
    }

    void show()
    {
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    void fixed(const QString& caption, QSize size)
    {
        label->setAutoSize(false);
        label->resize(size);
        label->setCaption(caption);
    }

    // Two passes: the first paint may fit the label to its caption.
    QImage render()
    {
        host.grab();
        return host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QRect labelRect() const { return label->geometry(); }
};

// Bounding box of the pixels of one colour inside an area.
QRect inkBox(const QImage& image, const QColor& colour, const QRect& area)
{
    QRect box;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

int countColour(const QImage& image, const QColor& colour, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// Where each layer falls, measured on its own with the other layer invisible.
struct Layers
{
    QRect shadow;
    QRect face;
};

Layers measureLayers(Scene& scene)
{
    const QColor face = scene.label->ForegroundColor();
    const QColor shadow = scene.label->BackgroundColor();
    Layers layers;
    scene.label->setForegroundColor(Transparent);
    layers.shadow = inkBox(scene.render(), shadow, scene.labelRect());
    scene.label->setForegroundColor(face);
    scene.label->setBackgroundColor(Transparent);
    layers.face = inkBox(scene.render(), face, scene.labelRect());
    scene.label->setBackgroundColor(shadow);
    return layers;
}

TEST(XPLabelPaint, DefaultLabelIsWhiteOverDarkBlueOnTheParentsBackground)
{
    Scene scene;
    scene.label->setCaption(QStringLiteral("Hello"));

    const QImage image = scene.render();
    const QRect area = scene.labelRect();
    const QColor white(255, 255, 255);
    const QColor darkBlue(16, 28, 136);
    EXPECT_EQ(scene.label->ForegroundColor(), white);
    EXPECT_EQ(scene.label->BackgroundColor(), darkBlue);

    const int faces = countColour(image, white, area);
    const int shadows = countColour(image, darkBlue, area);
    const int background = countColour(image, HostColor, area);
    EXPECT_GT(faces, 0);
    EXPECT_GT(shadows, 0);
    EXPECT_GT(background, 0);
    EXPECT_EQ(faces + shadows + background, area.width() * area.height())
        << "something other than the two layers and the parent's background was painted";

    const Layers layers = measureLayers(scene);
    EXPECT_EQ(layers.shadow.size(), layers.face.size());
    EXPECT_EQ(layers.shadow.topLeft() - layers.face.topLeft(), QPoint(1, 1));
}

struct GeometryCase
{
    const char* name;
    TCaptionAlignment alignment;
    int offset;
    int slackX; // pixels the horizontal shift may miss by
};

class XPLabelGeometry : public ::testing::TestWithParam<GeometryCase>
{
};

TEST_P(XPLabelGeometry, ShadowLiesOffsetPixelsRightAndBelowTheFace)
{
    const GeometryCase& c = GetParam();
    Scene scene;
    scene.fixed(QStringLiteral("Hi"), QSize(120, 40));
    scene.label->setCaptionAlignment(c.alignment);
    scene.label->setOffset(c.offset);

    const Layers layers = measureLayers(scene);
    ASSERT_FALSE(layers.face.isEmpty());
    ASSERT_FALSE(layers.shadow.isEmpty());
    // Right and bottom edges: a negative offset may clip the shadow's left edge.
    EXPECT_EQ(layers.shadow.bottom() - layers.face.bottom(), c.offset);
    EXPECT_NEAR(layers.shadow.right() - layers.face.right(), c.offset, c.slackX);
}

INSTANTIATE_TEST_SUITE_P(Alignments, XPLabelGeometry,
                         ::testing::Values(GeometryCase{"LeftDefault", caLeft, 1, 0},
                                           GeometryCase{"LeftNegative", caLeft, -3, 0},
                                           GeometryCase{"RightZero", caRight, 0, 0},
                                           GeometryCase{"RightFour", caRight, 4, 0},
                                           GeometryCase{"RightNegative", caRight, -2, 0},
                                           GeometryCase{"CenterEven", caCenter, 2, 0},
                                           GeometryCase{"CenterOdd", caCenter, 3, 1},
                                           GeometryCase{"CenterOddNegative", caCenter, -3, 1}),
                         [](const ::testing::TestParamInfo<GeometryCase>& testInfo) {
                             return testInfo.param.name;
                         });

// Where each layer lands inside the control, worked out from the rules for the
// two text rectangles and the ink of the caption drawn once at a known place.
struct PlacementCase
{
    const char* name;
    TCaptionAlignment alignment;
    int offset;
};

class XPLabelPlacement : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(XPLabelPlacement, EachLayerSitsWhereItsRectangleAndAlignmentPutIt)
{
    const PlacementCase& c = GetParam();
    const QString caption = QStringLiteral("Hi");
    const QSize size(120, 40);
    Scene scene;
    scene.fixed(caption, size);
    scene.label->setCaptionAlignment(c.alignment);
    scene.label->setOffset(c.offset);
    const Layers layers = measureLayers(scene);

    QImage reference(size, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setFont(testFont());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignTop, caption);
    }
    const QRect ink = inkBox(reference, Qt::black, reference.rect());
    ASSERT_FALSE(ink.isEmpty());

    // Left edge of the caption in each layer, by the alignment, within its rectangle:
    // the shadow's spans offset..width, the face's spans 0..width moved left by
    // offset (right) or half of it (centre).
    const int advance = QFontMetrics(testFont()).horizontalAdvance(caption);
    const int w = size.width();
    const int o = c.offset;
    int shadowX = o;
    int faceX = 0;
    int slack = 0;
    if (c.alignment == caRight) {
        shadowX = w - advance;
        faceX = w - advance - o;
    } else if (c.alignment == caCenter) {
        shadowX = o + (w - o - advance) / 2;
        faceX = (w - advance) / 2 - o / 2;
        slack = 1; // centring may round the other way
    }
    const QPoint origin = scene.labelRect().topLeft();
    const QRect faceExpected = ink.translated(origin + QPoint(faceX, 0));
    const QRect shadowExpected = ink.translated(origin + QPoint(shadowX, o));
    EXPECT_EQ(layers.face.size(), ink.size());
    EXPECT_EQ(layers.shadow.size(), ink.size());
    EXPECT_EQ(layers.face.top(), faceExpected.top()) << "the face stays at the top";
    EXPECT_EQ(layers.shadow.top(), shadowExpected.top());
    EXPECT_NEAR(layers.face.left(), faceExpected.left(), slack);
    EXPECT_NEAR(layers.shadow.left(), shadowExpected.left(), slack);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, XPLabelPlacement,
    ::testing::Values(PlacementCase{"LeftZero", caLeft, 0}, PlacementCase{"LeftOne", caLeft, 1},
                      PlacementCase{"LeftFour", caLeft, 4}, PlacementCase{"RightOne", caRight, 1},
                      PlacementCase{"RightFour", caRight, 4},
                      PlacementCase{"CenterTwo", caCenter, 2},
                      PlacementCase{"CenterThree", caCenter, 3},
                      PlacementCase{"CenterSix", caCenter, 6}),
    [](const ::testing::TestParamInfo<PlacementCase>& testInfo) { return testInfo.param.name; });

TEST(XPLabelPaint, RightAlignedFaceEndsOffsetLeftOfTheEdgeWithTheShadowAtTheEdge)
{
    Scene scene;
    scene.fixed(QStringLiteral("HH"), QSize(120, 40));
    scene.label->setCaptionAlignment(caRight);
    scene.label->setOffset(4);

    const Layers layers = measureLayers(scene);
    const int rightEdge = scene.labelRect().right();
    const int bearing = 3; // the ink of "H" stops short of its advance
    EXPECT_LE(layers.shadow.right(), rightEdge);
    EXPECT_GE(layers.shadow.right(), rightEdge - bearing);
    EXPECT_EQ(layers.face.right(), layers.shadow.right() - 4);
    EXPECT_EQ(layers.shadow.top(), layers.face.top() + 4);
}

TEST(XPLabelPaint, AlignmentOutsideTheEnumerationIsRefusedAndPaintingGoesOn)
{
    Scene scene;
    scene.fixed(QStringLiteral("Hi"), QSize(120, 40));
    scene.label->setCaptionAlignment(caRight);
    scene.label->setCaptionAlignment(static_cast<TCaptionAlignment>(3));
    EXPECT_EQ(scene.label->CaptionAlignment(), caRight);
    EXPECT_GT(countColour(scene.render(), scene.label->ForegroundColor(), scene.labelRect()), 0);
}

TEST(XPLabelPaint, ZeroOffsetHidesTheShadowUnderTheFace)
{
    Scene scene;
    scene.fixed(QStringLiteral("Hi"), QSize(120, 40));
    scene.label->setCaptionAlignment(caRight);
    scene.label->setOffset(0);

    const QImage image = scene.render();
    EXPECT_GT(countColour(image, scene.label->ForegroundColor(), scene.labelRect()), 0);
    EXPECT_EQ(countColour(image, scene.label->BackgroundColor(), scene.labelRect()), 0);
}

TEST(XPLabelPaint, CenteredCaptionSitsInTheMiddle)
{
    Scene scene;
    scene.fixed(QStringLiteral("Hi"), QSize(160, 40));
    scene.label->setCaptionAlignment(caCenter);
    scene.label->setOffset(0);

    const Layers layers = measureLayers(scene);
    const int leftGap = layers.face.left() - scene.labelRect().left();
    const int rightGap = scene.labelRect().right() - layers.face.right();
    EXPECT_NEAR(leftGap, rightGap, 3);
}

TEST(XPLabelFit, FirstPaintFitsTheCaptionPlusOffset)
{
    Scene scene(false);
    scene.label->setCaption(QStringLiteral("Kronlog"));
    scene.label->setOffset(3);
    EXPECT_EQ(scene.label->size(), QSize(47, 14)) << "only a paint fits the size";

    scene.show();
    scene.render();
    const QFontMetrics metrics(testFont());
    const QSize fitted(metrics.horizontalAdvance(QStringLiteral("Kronlog")) + 3,
                       metrics.height() + 3);
    EXPECT_EQ(scene.label->size(), fitted);

    // With the left alignment both layers lie inside the fitted control.
    const Layers layers = measureLayers(scene);
    EXPECT_TRUE(scene.labelRect().contains(layers.face));
    EXPECT_TRUE(scene.labelRect().contains(layers.shadow));
    EXPECT_EQ(layers.shadow.bottomRight() - layers.face.bottomRight(), QPoint(3, 3));
}

TEST(XPLabelFit, SwitchingAutoSizeOnResizesAtTheNextPaintOnly)
{
    Scene scene;
    scene.fixed(QStringLiteral("A caption far wider than the label"), QSize(30, 10));
    scene.render();
    EXPECT_EQ(scene.label->size(), QSize(30, 10)) << "painting must not resize without AutoSize";

    scene.label->setAutoSize(true);
    EXPECT_EQ(scene.label->size(), QSize(30, 10));
    scene.render();
    EXPECT_GT(scene.label->width(), 30);
    EXPECT_GT(scene.label->height(), 10);
}

TEST(XPLabelFit, LineBreaksAreDrawnButMeasuredAsOneLine)
{
    const QFontMetrics metrics(testFont());
    for (const QString& caption : {QStringLiteral("Ab\ncd"), QStringLiteral("Ab\r\ncd")}) {
        SCOPED_TRACE(caption.toStdString());
        Scene scene;
        scene.label->setCaption(caption);
        scene.render();
        EXPECT_EQ(scene.label->size(), QSize(metrics.horizontalAdvance(QStringLiteral("Abcd")) + 1,
                                             metrics.height() + 1));

        scene.fixed(caption, QSize(120, 60));
        const Layers layers = measureLayers(scene);
        // Two lines: ink reaches well into the second line's height, and no
        // line is as wide as both parts side by side.
        EXPECT_GT(layers.face.height(), metrics.height());
        EXPECT_GT(layers.shadow.height(), metrics.height());
        EXPECT_LT(layers.face.width(), metrics.horizontalAdvance(QStringLiteral("Abcd")) - 4);
    }
}

TEST(XPLabelAccelerator, FindsTheCharacterAfterTheLastSingleAmpersand)
{
    struct Case
    {
        QString caption;
        std::optional<QChar> accelerator;
    };
    const Case cases[] = {
        {QStringLiteral("A&B"), u'B'},           {QStringLiteral("&A&B"), u'B'},
        {QStringLiteral("A&&B"), std::nullopt},  {QStringLiteral("A&&&B"), u'B'},
        {QStringLiteral("&&&&"), std::nullopt},  {QStringLiteral("AB&"), std::nullopt},
        {QStringLiteral("Plain"), std::nullopt}, {QString::fromUtf8("&Файл"), QChar(0x0424)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TXPLabel::Accelerator(c.caption), c.accelerator) << c.caption.toStdString();
}

TEST(XPLabelAccelerator, LatinLettersMatchInEitherCase)
{
    TXPLabel label;
    label.setCaption(QStringLiteral("A&B"));
    EXPECT_TRUE(label.IsAccelerator(u'b'));
    EXPECT_TRUE(label.IsAccelerator(u'B'));
    EXPECT_FALSE(label.IsAccelerator(u'a'));

    label.setCaption(QString::fromUtf8("&ф"));
    EXPECT_TRUE(label.IsAccelerator(QChar(0x0444)));
    EXPECT_FALSE(label.IsAccelerator(QChar(0x0424))) << "case is ignored for Latin letters only";
}

TEST(XPLabelAccelerator, AmpersandUnderlinesTheNextLetterInBothLayers)
{
    Scene plain;
    plain.fixed(QStringLiteral("AB"), QSize(120, 40));
    Scene marked;
    marked.fixed(QStringLiteral("A&B"), QSize(120, 40));
    const Layers plainLayers = measureLayers(plain);
    const Layers markedLayers = measureLayers(marked);

    // The "&" is not drawn: the text keeps its width, and the underline adds
    // ink below the letters, under the B only.
    const int bStarts = plain.labelRect().left() +
                        QFontMetrics(testFont()).horizontalAdvance(QStringLiteral("A")) - 1;
    for (auto [plainBox, markedBox] : {std::pair{plainLayers.face, markedLayers.face},
                                       std::pair{plainLayers.shadow, markedLayers.shadow}}) {
        EXPECT_EQ(markedBox.top(), plainBox.top());
        EXPECT_EQ(markedBox.left(), plainBox.left());
        EXPECT_NEAR(markedBox.right(), plainBox.right(), 3); // the underline spans B's advance
        EXPECT_GT(markedBox.bottom(), plainBox.bottom());
    }
    marked.label->setBackgroundColor(Transparent);
    const QImage image = marked.render();
    const QRect below(marked.labelRect().left(), plainLayers.face.bottom() + 1,
                      marked.labelRect().width(),
                      marked.labelRect().bottom() - plainLayers.face.bottom());
    const QRect underline = inkBox(image, marked.label->ForegroundColor(), below);
    ASSERT_FALSE(underline.isEmpty());
    EXPECT_GE(underline.left(), bStarts);
}

TEST(XPLabelAccelerator, DoubledAmpersandDrawsOne)
{
    Scene plain;
    plain.fixed(QStringLiteral("AB"), QSize(160, 40));
    Scene doubled;
    doubled.fixed(QStringLiteral("A&&B"), QSize(160, 40));
    const int extra = measureLayers(doubled).face.width() - measureLayers(plain).face.width();
    EXPECT_NEAR(extra, QFontMetrics(testFont()).horizontalAdvance(u'&'), 2);
}

TEST(XPLabelAccelerator, TypedAcceleratorIsSwallowedAndMovesNoFocus)
{
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    second->move(0, 40);
    auto* label = new TXPLabel(&window);
    label->move(0, 80);
    label->setCaption(QStringLiteral("A&B"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();

    // The Latin letter in either case.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
        QTest::keyClick(first, Qt::Key_B, modifiers);
        EXPECT_EQ(first->text(), QString()) << "the accelerator reached the focused field";
        EXPECT_EQ(QApplication::focusWidget(), first);
    }

    // Any other character takes its ordinary way.
    QTest::keyClick(first, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(first->text(), QStringLiteral("a"));
    EXPECT_EQ(QApplication::focusWidget(), first);

    // The accelerator follows the caption.
    label->setCaption(QStringLiteral("&Cd"));
    QTest::keyClick(first, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(first, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(first->text(), QStringLiteral("ab"));
}

TEST(XPLabelSetters, StoredValueCausesNoRepaintAndANewOneDoes)
{
    struct Case
    {
        const char* name;
        std::function<void(TXPLabel&)> sameValue;
        std::function<void(TXPLabel&)> newValue;
    };
    const Case cases[] = {
        {"AutoSize", [](TXPLabel& l) { l.setAutoSize(true); },
         [](TXPLabel& l) { l.setAutoSize(false); }},
        {"CaptionAlignment", [](TXPLabel& l) { l.setCaptionAlignment(caLeft); },
         [](TXPLabel& l) { l.setCaptionAlignment(caCenter); }},
        {"ForegroundColor", [](TXPLabel& l) { l.setForegroundColor(QColor(255, 255, 255)); },
         [](TXPLabel& l) { l.setForegroundColor(Qt::red); }},
        {"BackgroundColor", [](TXPLabel& l) { l.setBackgroundColor(QColor(16, 28, 136)); },
         [](TXPLabel& l) { l.setBackgroundColor(Qt::black); }},
        {"Offset", [](TXPLabel& l) { l.setOffset(1); }, [](TXPLabel& l) { l.setOffset(2); }},
        {"Caption", [](TXPLabel& l) { l.setCaption(QStringLiteral("Same")); },
         [](TXPLabel& l) { l.setCaption(QStringLiteral("Other")); }},
    };

    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.label->setCaption(QStringLiteral("Same"));
        PaintCounter counter;
        scene.label->installEventFilter(&counter);
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000))
            << "no first paint"; // the first paint, and its fit
        QTest::qWait(50);

        counter.paints = 0;
        c.sameValue(*scene.label);
        QTest::qWait(50);
        EXPECT_EQ(counter.paints, 0);

        c.newValue(*scene.label);
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000))
            << "a new value must repaint";
    }
}

TEST(XPLabelMouse, EnterLeaveAndClickReportTheLabel)
{
    Scene scene;
    scene.fixed(QStringLiteral("Link"), QSize(80, 30));
    QSignalSpy entered(scene.label, &TXPLabel::OnMouseEnter);
    QSignalSpy left(scene.label, &TXPLabel::OnMouseLeave);
    QSignalSpy clicked(scene.label, &TXPLabel::OnClick);

    QTest::mouseMove(&scene.host, QPoint(5, 5));
    QTest::mouseMove(&scene.host, scene.labelRect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return entered.count() == 1; }, 2000));
    EXPECT_EQ(entered.at(0).at(0).value<TXPLabel*>(), scene.label);
    QTest::mouseMove(&scene.host, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return left.count() == 1; }, 2000));
    EXPECT_EQ(left.at(0).at(0).value<TXPLabel*>(), scene.label);

    QTest::mouseClick(scene.label, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<TXPLabel*>(), scene.label);

    // Pressed on the label but released elsewhere: no click.
    QTest::mousePress(scene.label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(scene.label, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(scene.label, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 1);

    // A double click, as the window system delivers it: one click, then the double click.
    QSignalSpy doubled(scene.label, &TXPLabel::OnDblClick);
    QTest::mouseDClick(scene.host.windowHandle(), Qt::LeftButton, {}, scene.labelRect().center());
    EXPECT_EQ(clicked.count(), 2);
    ASSERT_EQ(doubled.count(), 1);
    EXPECT_EQ(doubled.at(0).at(0).value<TXPLabel*>(), scene.label);
}

// A screen reader reads the caption, without its accelerator marks; a link is a link
// that can be pressed, a plain caption is text without actions.
TEST(XPLabelAccessibility, NameIsTheCaptionAndOnlyALinkCanBePressed)
{
    Scene scene;
    scene.label->setCaption(QStringLiteral("Fish && &Chips"));
    QSignalSpy clicked(scene.label, &TXPLabel::OnClick);

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(scene.label);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Fish & Chips"));
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_FALSE(face->state().focusable);
    ASSERT_NE(face->actionInterface(), nullptr);
    EXPECT_TRUE(face->actionInterface()->actionNames().isEmpty());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 0);

    scene.label->setLink(true);
    EXPECT_EQ(face->role(), QAccessible::Link);
    EXPECT_TRUE(face->state().linked);
    EXPECT_EQ(face->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).value<TXPLabel*>(), scene.label);

    // A new caption is the new name; a name given by the program wins over it.
    scene.label->setCaption(QStringLiteral("Other"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Other"));
    scene.label->setAccessibleName(QStringLiteral("Given"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Given"));
}

} // namespace
