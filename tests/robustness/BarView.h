#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

// A bar as its user sees it, found through its children's object names as a host finds them:
// the texts of the shown levels, and the entries of a level's menu.
class BarView
{
public:
    explicit BarView(const QWidget *bar);

    QStringList shownLevels() const;
    QStringList entryTexts(int level) const;
    // The first entry of the level's menu that shows `text`; null when there is none.
    QAction *entry(int level, const QString &text) const;

private:
    QList<QAction *> entries(int level) const;

    const QWidget *m_bar;
};
