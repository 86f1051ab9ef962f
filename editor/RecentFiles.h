#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QMenu;
class QWidget;

// The last files opened or saved, newest first, kept in the user's settings
// (organisation "Kronlog", application "Ledgerix") so that every window, now
// and at a later start, sees the same list.
class RecentFiles : public QObject
{
    Q_OBJECT

public:
    static constexpr int Capacity = 8;

    explicit RecentFiles(QObject* parent = nullptr);
    ~RecentFiles() override;

    QStringList files() const;
    // A file opened or saved: it moves to the front, and the oldest past Capacity drop out.
    void add(const QString& path);
    void remove(const QString& path);
    void removeMissing();
    void clear();

    // The menu "Последние файлы", filled afresh each time it opens.
    QMenu* createMenu(QWidget* parent);
    // One item per file (a missing one greyed out), then the commands that
    // remove missing files and clear the list.
    void fill(QMenu* menu);

Q_SIGNALS:
    // An item of the menu was chosen.
    void openRequested(const QString& path);
    void changed();

private:
    void flush();
    void store(const QStringList& files);

    QStringList unsaved_; // added, not yet written; oldest first
    // The whole list, newest first, while the settings refuse it: this session still has it.
    std::optional<QStringList> unwritten_;
};
