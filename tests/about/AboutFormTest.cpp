#include "about/AboutUnit.h"
#include "about/BevelPanel.h"
#include "about/BuildSettings.h"
#include "about/ProgramIcon.h"
#include "controls/UrlOpener.h"
#include "controls/XPLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

// Records what would have been opened, and opens nothing.
struct OpenerDouble
{
    std::vector<QUrl> opened;
    UrlOpener::Function previous;

    OpenerDouble()
    {
        previous = UrlOpener::Install([this](const QUrl& url) {
            opened.push_back(url);
            return false; // as if nothing could open it: the dialog closes all the same
        });
    }
    ~OpenerDouble() { UrlOpener::Install(previous); }
};

class AboutForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    OpenerDouble opener;
    TAboutForm form{nullptr};
};

QString expectedMailText(const QString& address)
{
    return QStringLiteral("mailto:\"") + QString::fromUtf8(BuildSettings::AuthorName) +
           QStringLiteral(" \"<") + address + QStringLiteral(">?subject=\"Автору Kronlog\"");
}

TEST_F(AboutForm, SiteLinkOpensTheCaptionAndCloses)
{
    form.SiteLabel->setCaption(QStringLiteral("www.site.example/page"));
    QTest::mouseClick(form.SiteLabel, Qt::LeftButton);

    ASSERT_EQ(opener.opened.size(), 1u);
    const QUrl& url = opener.opened.front();
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.host(), QStringLiteral("www.site.example"));
    EXPECT_EQ(url.path(), QStringLiteral("/page"));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(AboutForm, MailLinkIsBuiltFromTheCaptionAtClickTimeAndCloses)
{
    EXPECT_EQ(form.MailLinkText(), expectedMailText(QString::fromUtf8(BuildSettings::AuthorEmail)));

    const QString address = QStringLiteral("someone@other.example");
    form.MailLabel->setCaption(address);
    QTest::mouseClick(form.MailLabel, Qt::LeftButton);

    ASSERT_EQ(opener.opened.size(), 1u);
    const QUrl& url = opener.opened.front();
    ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(QUrl::fromPercentEncoding(url.toEncoded()), expectedMailText(address));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(AboutForm, MailUrlEncodesWhatAMailtoUrlCannotCarry)
{
    struct Case
    {
        QString address;
    };
    const Case cases[] = {
        {QStringLiteral("team@ledgerix.example")},
        {QStringLiteral("odd?cc=evil@x.example&bcc=y#frag@host.example")},
        {QStringLiteral("100%real@host.example")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        form.MailLabel->setCaption(c.address);
        const QUrl url = form.MailLinkUrl();
        ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();

        const QByteArray encoded = url.toEncoded();
        for (const char raw : std::string_view(" \"<>#&"))
            EXPECT_FALSE(encoded.contains(raw)) << "unencoded '" << raw << "'";
        for (const char byte : encoded)
            EXPECT_LT(static_cast<unsigned char>(byte), 0x80u) << "a raw non-ASCII byte";
        EXPECT_EQ(encoded.count('?'), 1) << "only the subject may start the headers";
        EXPECT_FALSE(url.hasFragment());

        const QUrlQuery query(url);
        ASSERT_EQ(query.queryItems().size(), 1);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                  QStringLiteral("\"Автору Kronlog\""));
        EXPECT_EQ(QUrl::fromPercentEncoding(encoded), form.MailLinkText());
    }
}

struct Announced
{
    QAccessible::Role role;
    QString name;
    bool operator==(const Announced&) const = default;
};

void collectAnnounced(QAccessibleInterface* node, std::vector<Announced>& out)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        const QString name = child->text(QAccessible::Name);
        if (!name.isEmpty())
            out.push_back({child->role(), name});
        collectAnnounced(child, out);
    }
}

// Everything the dialog shows is read out: both captions as text, both links as links.
TEST_F(AboutForm, ScreenReaderHearsEveryCaptionAndBothLinks)
{
    std::vector<Announced> announced;
    collectAnnounced(QAccessible::queryAccessibleInterface(&form), announced);
    const Announced expected[] = {
        {QAccessible::StaticText, QStringLiteral("Kronlog")},
        {QAccessible::StaticText, QStringLiteral("Редактор статистики")},
        {QAccessible::StaticText,
         QStringLiteral("Автор: ") + QString::fromUtf8(BuildSettings::AuthorName)},
        {QAccessible::Link, QString::fromUtf8(BuildSettings::AuthorSite)},
        {QAccessible::Link, QString::fromUtf8(BuildSettings::AuthorEmail)},
        {QAccessible::Button, QStringLiteral("OK")},
    };
    for (const Announced& e : expected)
        EXPECT_NE(std::find(announced.begin(), announced.end(), e), announced.end())
            << e.name.toStdString();
}

// Pressing a link through the screen reader does what a click does.
TEST_F(AboutForm, PressingTheMailLinkThroughItsActionOpensItAndCloses)
{
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(form.MailLabel)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());

    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened.front(), form.MailLinkUrl());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(AboutForm, EnterClosesAndEscapeDoesNot)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, form.OKBtn);

    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(opener.opened.empty());
}

// The keypad's Enter as well, and in a modal showing, which it must end.
TEST(AboutFormModal, KeypadEnterEndsTheModalShowing)
{
    OpenerDouble opener;
    TAboutForm form(nullptr);
    bool sent = false;
    QTimer::singleShot(0, &form, [&] {
        if (QTest::qWaitForWindowExposed(&form) && QApplication::focusWidget() == form.OKBtn) {
            sent = true;
            QTest::keyClick(form.OKBtn, Qt::Key_Enter, Qt::KeypadModifier);
        }
        // Never hang: whatever happened, the showing ends.
        QTimer::singleShot(2000, &form, [&] { form.done(-1); });
    });
    const int result = form.exec();
    EXPECT_TRUE(sent) << "the OK button did not have the focus";
    EXPECT_NE(result, -1) << "Enter did not close the dialog";
    EXPECT_TRUE(opener.opened.empty());
}

TEST_F(AboutForm, OKButtonCloses)
{
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST(AboutFormLayout, FixedAtItsDesignedPlaceWithOKTheOnlyStop)
{
    QWidget owner;
    owner.setGeometry(500, 400, 600, 500);
    owner.show();
    TAboutForm form(&owner);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.windowTitle(), QStringLiteral("О программе..."));
    EXPECT_EQ(form.size(), QSize(257, 209));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.pos(), QPoint(281, 153)) << "the dialog must not be centred on its owner";

    std::vector<QWidget*> stops;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus)
            stops.push_back(child);
    EXPECT_EQ(stops, std::vector<QWidget*>{form.OKBtn});
    EXPECT_TRUE(form.OKBtn->isDefault());
}

TEST(AboutFormLayout, NoCaptionIsCutAndOnlyTheLinksFitThemselves)
{
    TAboutForm form(nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.grab();

    for (TXPLabel* label : {form.AboutLabel, form.EditorLabel}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->Caption()) + label->Offset(), label->width());
        EXPECT_LE(metrics.height(), label->height());
    }
    EXPECT_EQ(form.AboutLabel->size(), QSize(225, 41));
    EXPECT_EQ(form.EditorLabel->size(), QSize(225, 33));

    EXPECT_LE(form.AuthorLabel->sizeHint().width(), form.AuthorLabel->width());
    EXPECT_LE(QFontMetrics(form.AuthorLabel->font()).height(), form.AuthorLabel->height());

    for (TXPLabel* link : {form.SiteLabel, form.MailLabel}) {
        SCOPED_TRACE(link->objectName().toStdString());
        const QFontMetrics metrics(link->font());
        EXPECT_EQ(link->width(), metrics.horizontalAdvance(link->Caption()) + 1);
        EXPECT_LE(link->geometry().right(), form.AboutPanel->width() - 8)
            << "the link runs into the panel's bevel";
    }

    // A longer address widens its label at the next paint.
    const int before = form.MailLabel->width();
    form.MailLabel->setCaption(QStringLiteral("support.desk.") + form.MailLabel->Caption());
    form.grab();
    EXPECT_GT(form.MailLabel->width(), before);
}

// Pixels of anything but the panel's face inside a rectangle of the form.
QRect inkBox(const QImage& image, QRgb face, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != face)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(AboutFormLayout, CentredCaptionsKeepClearOfTheBevelAndAreNotCut)
{
    TAboutForm form(nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.grab();
    const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb face = form.AboutPanel->palette().color(QPalette::Window).rgb();

    for (TXPLabel* label : {form.AboutLabel, form.EditorLabel}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // The two labels share one row; leave it out so neither sees the other's ink.
        const QRect area =
            QRect(label->mapTo(&form, QPoint(0, 0)), label->size()).adjusted(0, 1, 0, -1);
        const QRect ink = inkBox(image, face, area);
        ASSERT_FALSE(ink.isEmpty());
        // The labels span the whole room between the bevels, so their ends are the
        // bevel; a glyph may reach a little past its advance.
        const int clearance = TAboutForm::CaptionMargin - 2;
        EXPECT_GE(ink.left() - area.left(), clearance);
        EXPECT_GE(area.right() - ink.right(), clearance);
        EXPECT_LT(ink.bottom(), area.bottom()) << "the caption is cut at the bottom";
        EXPECT_NEAR(ink.left() - area.left(), area.right() - ink.right(), 4) << "not centred";
    }
}

TEST(AboutFormLayout, ControlsSitAndLookAsDesigned)
{
    TAboutForm form(nullptr);
    struct Place
    {
        QWidget* control;
        QRect geometry;
    };
    // Before the first paint: the links have not been fitted yet.
    const Place places[] = {
        {form.AboutPanel, QRect(8, 8, 241, 193)},  {form.AboutLabel, QRect(8, 8, 225, 41)},
        {form.EditorLabel, QRect(8, 48, 225, 33)}, {form.SiteLabel, QRect(24, 112, 116, 14)},
        {form.MailLabel, QRect(24, 136, 83, 14)},  {form.OKBtn, QRect(84, 160, 73, 21)},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->geometry(), p.geometry) << p.control->objectName().toStdString();
        EXPECT_EQ(p.control->parentWidget(), p.control == form.AboutPanel
                                                 ? static_cast<QWidget*>(&form)
                                                 : static_cast<QWidget*>(form.AboutPanel));
    }
    EXPECT_EQ(form.AuthorLabel->pos(), QPoint(24, 88));
    EXPECT_GE(form.AuthorLabel->width(), 121);
    EXPECT_EQ(form.AuthorLabel->height(), 13);
    EXPECT_EQ(form.AuthorLabel->text(),
              QStringLiteral("Автор: ") + QString::fromUtf8(BuildSettings::AuthorName));
    EXPECT_EQ(form.OKBtn->text(), QStringLiteral("OK"));

    struct Look
    {
        TXPLabel* label;
        QString caption;
        bool autoSize;
        TCaptionAlignment alignment;
        QColor foreground, background;
        int pixels;
        bool bold, italic;
    };
    const QColor darkBlue(16, 28, 136);
    const Look looks[] = {
        {form.AboutLabel, QStringLiteral("Kronlog"), false, caCenter, QColor(255, 0, 0),
         QColor(0, 0, 0), 32, false, true},
        {form.EditorLabel, QStringLiteral("Редактор статистики"), false, caCenter,
         QColor(255, 255, 0), darkBlue, 21, true, false},
        {form.SiteLabel, QString::fromUtf8(BuildSettings::AuthorSite), true, caLeft,
         QColor(0, 0, 255), darkBlue, 11, true, false},
        {form.MailLabel, QString::fromUtf8(BuildSettings::AuthorEmail), true, caLeft,
         QColor(0, 0, 255), darkBlue, 11, true, false},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.label->objectName().toStdString());
        EXPECT_EQ(l.label->Caption(), l.caption);
        EXPECT_EQ(l.label->AutoSize(), l.autoSize);
        EXPECT_EQ(l.label->CaptionAlignment(), l.alignment);
        EXPECT_EQ(l.label->ForegroundColor(), l.foreground);
        EXPECT_EQ(l.label->BackgroundColor(), l.background);
        EXPECT_EQ(l.label->Offset(), 1);
        EXPECT_EQ(l.label->font().pixelSize(), l.pixels);
        EXPECT_EQ(l.label->font().bold(), l.bold);
        EXPECT_EQ(l.label->font().italic(), l.italic);
    }
    for (TXPLabel* link : {form.SiteLabel, form.MailLabel})
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form.font().pixelSize(), 11);

    // Of the title-bar boxes only the system menu and the close box.
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST(AboutFormLayout, PanelHasARaisedOuterAndALoweredInnerBevelFourPixelsEach)
{
    TAboutForm form(nullptr);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QImage panel = form.AboutPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // As 8-bit values: the palette derives its shades with more precision than pixels hold.
    const QRgb light = form.AboutPanel->palette().color(QPalette::Light).rgb();
    const QRgb dark = form.AboutPanel->palette().color(QPalette::Dark).rgb();
    ASSERT_NE(light, dark);
    const int w = panel.width();
    const int h = panel.height();
    const int midX = w / 2;
    const int midY = h / 2;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Outer ring: lit from the top left.
        EXPECT_EQ(panel.pixel(midX, i), light);
        EXPECT_EQ(panel.pixel(i, midY), light);
        EXPECT_EQ(panel.pixel(midX, h - 1 - i), dark);
        EXPECT_EQ(panel.pixel(w - 1 - i, midY), dark);
        // Inner ring: the other way round.
        EXPECT_EQ(panel.pixel(midX, 4 + i), dark);
        EXPECT_EQ(panel.pixel(4 + i, midY), dark);
        EXPECT_EQ(panel.pixel(midX, h - 5 - i), light);
        EXPECT_EQ(panel.pixel(w - 5 - i, midY), light);
    }
    const QRgb face = form.AboutPanel->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(panel.pixel(8, midY), face);
    EXPECT_EQ(face, form.palette().color(QPalette::Button).rgb()) << "the button face colour";
}

TEST(ProgramIcon, HoldsTheFourSizes)
{
    const QIcon icon = programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 24, 32, 48}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
        EXPECT_EQ(icon.pixmap(QSize(side, side)).size(), QSize(side, side)) << side;
    }
}

// Each size is drawn for its own pixel grid: the sheet's outline, met first from the
// left at mid-height and from the top a third of the way across, is solid, not the
// half-transparent smear of a scaled-down drawing.
TEST(ProgramIcon, SheetEdgesAreSharpAtEverySize)
{
    const QIcon icon = programIcon();
    for (const int side : {16, 24, 32, 48}) {
        SCOPED_TRACE(side);
        const QImage image =
            icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
        auto firstInk = [&](QPoint from, QPoint step) {
            for (QPoint p = from; image.rect().contains(p); p += step)
                if (qAlpha(image.pixel(p)) > 0)
                    return qAlpha(image.pixel(p));
            return 0;
        };
        EXPECT_EQ(firstInk(QPoint(0, side / 2), QPoint(1, 0)), 255) << "left edge";
        EXPECT_EQ(firstInk(QPoint(side / 3, 0), QPoint(0, 1)), 255) << "top edge";
    }
}

} // namespace
