#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

// Horizontal placement of a shadowed caption.
enum TCaptionAlignment : std::uint8_t
{
    caLeft = 0,
    caRight = 1,
    caCenter = 2
};

// A caption drawn twice: the shadow in BackgroundColor moved by Offset, then the
// face in ForegroundColor on top. It paints no background, so its parent shows
// through, and it never takes the focus.
class TXPLabel : public QWidget
{
    Q_OBJECT

public:
    explicit TXPLabel(QWidget* parent = nullptr);

    // Colours as the form layouts give them: red in the low byte.
    static QColor FromToolkitColor(std::uint32_t value);

    // The character after the last "&" that is not doubled, if any.
    static std::optional<QChar> Accelerator(const QString& caption);
    // Whether a typed character is this caption's accelerator (Latin letters
    // compared without regard to case).
    bool IsAccelerator(QChar c) const;

    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool value); // the size follows at the next paint
    TCaptionAlignment CaptionAlignment() const { return captionAlignment_; }
    void setCaptionAlignment(TCaptionAlignment value); // ignores values beyond caCenter
    QColor ForegroundColor() const { return foregroundColor_; }
    void setForegroundColor(const QColor& value);
    QColor BackgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& value);
    std::int32_t Offset() const { return offset_; }
    void setOffset(std::int32_t value);
    QString Caption() const { return caption_; }
    void setCaption(const QString& value);

    // A caption that is a link is announced as one, with a press action that clicks it.
    bool Link() const { return link_; }
    void setLink(bool value);
    // Raises OnClick, as a click of the mouse on the control does.
    void Click();

Q_SIGNALS:
    void OnMouseEnter(TXPLabel* sender);
    void OnMouseLeave(TXPLabel* sender);
    void OnClick(TXPLabel* sender);
    void OnDblClick(TXPLabel* sender);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FitToCaption();
    void GrabAccelerator();

    bool autoSize_ = true;
    TCaptionAlignment captionAlignment_ = caLeft;
    QColor foregroundColor_;
    QColor backgroundColor_;
    std::int32_t offset_ = 1;
    QString caption_;
    int shortcutId_ = 0;
    int shiftedShortcutId_ = 0;
    bool pressed_ = false;
    bool link_ = false;
};
