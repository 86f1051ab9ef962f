#pragma once

#include "editor/CompanionWindow.h"

class QTextBrowser;

// The program's own help: a window that shows one bundled topic. The main
// window owns one and brings it forward instead of opening a second one.
class HelpWindow : public CompanionWindow
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* owner);

    // Shows the topic with this help context; false when there is no such topic.
    bool showTopic(int context);
    int currentTopic() const { return topic_; }
    QString topicText() const; // the shown topic as plain text

    static QString topicResource(int context); // empty when there is none

private:
    QTextBrowser* browser_;
    int topic_ = 0;
};
