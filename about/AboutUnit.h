#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class BevelPanel;
class QKeyEvent;
class QLabel;
class QPushButton;
class TXPLabel;

// The About dialog: names the product and its author and offers the author's
// web site and e-mail address as links. Fixed size, shown at a fixed place.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* owner);

    // The least gap, in pixels, between a centred caption and either end of its label.
    static constexpr int CaptionMargin = 8;

    // The e-mail link as built at each click, from the caption MailLabel has then.
    QString MailLinkText() const;
    // The same link as a URL, with everything a mailto: URL cannot carry as is
    // percent-encoded; decoding it gives MailLinkText() back.
    QUrl MailLinkUrl() const;

    BevelPanel* AboutPanel;
    TXPLabel* AboutLabel;
    TXPLabel* EditorLabel;
    QLabel* AuthorLabel;
    TXPLabel* SiteLabel;
    TXPLabel* MailLabel;
    QPushButton* OKBtn;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SiteLabelClick();
    void MailLabelClick();
    void OKBtnClick();
};
