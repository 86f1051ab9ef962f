#include "about/AboutUnit.h"
#include "about/BevelPanel.h"
#include "about/BuildSettings.h"
#include "about/ProgramIcon.h"
#include "controls/UrlOpener.h"
#include "controls/XPLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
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

QString ExpectedMailText(const QString& address)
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
    EXPECT_EQ(form.MailLinkText(), ExpectedMailText(QString::fromUtf8(BuildSettings::AuthorEmail)));

    const QString address = QStringLiteral("someone@other.example");
    form.MailLabel->setCaption(address);
    QTest::mouseClick(form.MailLabel, Qt::LeftButton);

    ASSERT_EQ(opener.opened.size(), 1u);
    const QUrl& url = opener.opened.front();
    ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(QUrl::fromPercentEncoding(url.toEncoded()), ExpectedMailText(address));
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

TEST(ProgramIcon, HoldsTheFourSizes)
{
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 24, 32, 48}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
        EXPECT_EQ(icon.pixmap(QSize(side, side)).size(), QSize(side, side)) << side;
    }
}

} // namespace
