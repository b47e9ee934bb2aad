/*
 * Looks the level buttons up by object name afresh on every call, so the answers follow whatever
 * the bar has become; the actions handed out stay the menu's own.
 */
#include "BarView.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr int LevelCount = 4;

} // namespace

BarView::BarView(const QWidget *bar)
    : m_bar(bar)
{ }

QStringList BarView::shownLevels() const
{
    QStringList texts;
    for (int level = 0; level < LevelCount; ++level) {
        const auto *button
                = m_bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(level));
        // Visibility is asked relative to the bar, so a bar in a hidden window still reports its
        // levels.
        if (button && button->isVisibleTo(m_bar))
            texts.append(button->text());
    }
    return texts;
}

QStringList BarView::entryTexts(int level) const
{
    QStringList texts;
    for (const QAction *action : entries(level))
        texts.append(action->text());
    return texts;
}

QAction *BarView::entry(int level, const QString &text) const
{
    for (QAction *action : entries(level)) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QList<QAction *> BarView::entries(int level) const
{
    const auto *button = m_bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(level));
    // A missing button and a button without a menu both give an empty list.
    return button && button->menu() ? button->menu()->actions() : QList<QAction *>();
}
