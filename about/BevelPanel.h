#pragma once

#include <QWidget>

// A captionless panel framed by a raised outer bevel and a lowered inner one,
// each BevelWidth pixels wide; children sit inside both.
class BevelPanel : public QWidget
{
    Q_OBJECT

public:
    explicit BevelPanel(QWidget* parent = nullptr);

    static constexpr int BevelWidth = 4;

protected:
    void paintEvent(QPaintEvent* event) override;
};
