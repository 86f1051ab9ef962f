#include "about/AboutUnit.h"

#include "about/BevelPanel.h"
#include "about/BuildSettings.h"
#include "controls/UrlOpener.h"
#include "controls/XPLabel.h"
#include "language/Catalogue.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

namespace {

// A value of the build, in either language.
QString authorName()
{
    return QString::fromUtf8(Catalogue::current() == Language::English
                                 ? BuildSettings::AuthorNameEnglish
                                 : BuildSettings::AuthorName);
}

// The dialog was laid out for "MS Sans Serif" and "Comic Sans MS"; where they
// are missing, the next family in each list keeps the look and has Cyrillic.
QFont dialogFont(bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// Comic Neue has no Cyrillic letters; Comfortaa supplies them.
QFont comicFont(int pixels, bool bold, bool italic)
{
    QFont font;
    font.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                      QStringLiteral("Comfortaa"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The stand-in fonts run wider than the designed one; a caption that would
// be cut at the designed width, or run up to the panel's bevel beside it, is
// narrowed instead.
void narrowToFit(TXPLabel* label)
{
    QFont font = label->font();
    const int room = label->width() - label->Offset() - 2 * TAboutForm::CaptionMargin;
    for (int stretch = 100; stretch > 50; stretch -= 2) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->Caption()) <= room)
            break;
    }
    label->setFont(font);
}

TXPLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry,
                    const QString& caption)
{
    auto* label = new TXPLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setCaption(caption);
    return label;
}

// The two centred captions that name the product, each narrowed to fit its label.
TXPLabel* makeTitle(QWidget* parent, const QString& name, const QRect& geometry,
                    const QString& caption, const QFont& font, const QColor& foreground)
{
    TXPLabel* title = makeLabel(parent, name, geometry, caption);
    title->setAutoSize(false);
    title->setCaptionAlignment(caCenter);
    title->setFont(font);
    title->setForegroundColor(foreground);
    narrowToFit(title);
    return title;
}

TXPLabel* makeLink(QWidget* parent, const QString& name, const QRect& geometry,
                   const QString& caption)
{
    TXPLabel* link = makeLabel(parent, name, geometry, caption);
    link->setCursor(Qt::PointingHandCursor);
    link->setLink(true);
    link->setFont(dialogFont(true));
    link->setForegroundColor(QColor(0, 0, 255));
    return link;
}

// The pieces of the e-mail link: the quoted display name with the address,
// and the subject.
QString mailRecipient(const QString& address)
{
    return QStringLiteral("\"") + authorName() + QStringLiteral(" \"<") + address +
           QStringLiteral(">");
}

QString mailSubject()
{
    return TAboutForm::tr("\"Автору Kronlog\"");
}

} // namespace

TAboutForm::TAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("О программе..."));
    setFixedSize(257, 209);
    move(281, 153); // as designed; a moved dialog is not centred over its owner
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setFont(dialogFont(false));

    AboutPanel = new BevelPanel(this);
    AboutPanel->setObjectName(QStringLiteral("AboutPanel"));
    AboutPanel->setGeometry(8, 8, 241, 193);

    AboutLabel =
        makeTitle(AboutPanel, QStringLiteral("AboutLabel"), QRect(8, 8, 225, 41),
                  QStringLiteral("Kronlog"), comicFont(32, false, true), QColor(255, 0, 0));
    AboutLabel->setBackgroundColor(QColor(0, 0, 0));

    EditorLabel =
        makeTitle(AboutPanel, QStringLiteral("EditorLabel"), QRect(8, 48, 225, 33),
                  tr("Редактор статистики"), comicFont(21, true, false), QColor(255, 255, 0));

    AuthorLabel = new QLabel(AboutPanel);
    AuthorLabel->setObjectName(QStringLiteral("AuthorLabel"));
    AuthorLabel->setTextFormat(Qt::PlainText);
    AuthorLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AuthorLabel->setText(tr("Автор: ") + authorName());
    // A longer name set at build time widens the label rather than being cut.
    AuthorLabel->setGeometry(24, 88, std::max(121, AuthorLabel->sizeHint().width()), 13);

    SiteLabel = makeLink(AboutPanel, QStringLiteral("SiteLabel"), QRect(24, 112, 116, 14),
                         QString::fromUtf8(BuildSettings::AuthorSite));
    MailLabel = makeLink(AboutPanel, QStringLiteral("MailLabel"), QRect(24, 136, 83, 14),
                         QString::fromUtf8(BuildSettings::AuthorEmail));

    OKBtn = new QPushButton(QStringLiteral("OK"), AboutPanel);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(84, 160, 73, 21);
    OKBtn->setDefault(true);

    connect(SiteLabel, &TXPLabel::OnClick, this, &TAboutForm::SiteLabelClick);
    connect(MailLabel, &TXPLabel::OnClick, this, &TAboutForm::MailLabelClick);
    connect(OKBtn, &QPushButton::clicked, this, &TAboutForm::OKBtnClick);
}

QString TAboutForm::MailLinkText() const
{
    return QStringLiteral("mailto:") + mailRecipient(MailLabel->Caption()) +
           QStringLiteral("?subject=") + mailSubject();
}

QUrl TAboutForm::MailLinkUrl() const
{
    // "@" may stay; "?", "&", "#" or "%" in a name or address must not end the
    // recipient or start a header.
    const QByteArray encoded = QByteArrayLiteral("mailto:") +
                               QUrl::toPercentEncoding(mailRecipient(MailLabel->Caption()), "@") +
                               QByteArrayLiteral("?subject=") +
                               QUrl::toPercentEncoding(mailSubject());
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

// The desktop's answer is not looked at: without a browser or mail program
// nothing opens and the dialog closes all the same.
void TAboutForm::SiteLabelClick()
{
    UrlOpener::Open(QUrl::fromUserInput(SiteLabel->Caption()));
    OKBtnClick();
}

void TAboutForm::MailLabelClick()
{
    UrlOpener::Open(MailLinkUrl());
    OKBtnClick();
}

void TAboutForm::OKBtnClick()
{
    close();
}

// No button cancels this dialog, so Escape does nothing.
void TAboutForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
