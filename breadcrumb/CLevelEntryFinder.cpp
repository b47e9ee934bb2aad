// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelEntryFinder.h"

#include "CLevelMenuLayout.h"
#include "CToolButton.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QVariant>

namespace {

// The pause between two keys after which the next key starts a new search.
constexpr qint64 SearchPauseMs = 1000;

const char TypedProperty[] = "_breadcrumb_typed";
const char TypedAtProperty[] = "_breadcrumb_typed_at";

// Printable text, typed with no modifier but Shift (or a keypad key): a command with Ctrl or Alt
// is no search.
QString typedText(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers()
            & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (modifiers != Qt::NoModifier)
        return QString();
    const QString text = key->text();
    for (const QChar character : text) {
        if (!character.isPrint())
            return QString();
    }
    return text;
}

bool searching(const QMenu *menu, ulong now)
{
    const QVariant typedAt = menu->property(TypedAtProperty);
    if (!typedAt.isValid() || menu->property(TypedProperty).toString().isEmpty())
        return false;
    const qint64 since = qint64(now) - typedAt.toLongLong();
    return since >= 0 && since <= SearchPauseMs;
}

// Whether the name as the user reads it (the entry's text has every "&" doubled) starts with the
// typed text, in any case. Only as much of the text is looked at as the typed text needs.
bool startsWith(const QString &text, const QString &typed)
{
    QString head = text.left(2 * typed.size());
    head.replace(QLatin1String("&&"), QLatin1String("&"));
    return head.startsWith(typed, Qt::CaseInsensitive);
}

QAction *firstStartingWith(const QMenu *menu, const QString &typed)
{
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        if (!entry->isSeparator() && startsWith(entry->text(), typed))
            return entry;
    }
    return nullptr;
}

} // namespace

CLevelEntryFinder *CLevelEntryFinder::instance()
{
    static CLevelEntryFinder finder;
    return &finder;
}

void CLevelEntryFinder::watchLevel(CToolButton *level)
{
    QMenu *menu = level->menu();
    if (!menu)
        return;
    menu->installEventFilter(instance());
    connect(menu, &QMenu::aboutToShow, menu, [menu] {
        menu->setProperty(TypedProperty, QVariant());
        menu->setProperty(TypedAtProperty, QVariant());
    });
}

bool CLevelEntryFinder::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || event->type() != QEvent::KeyPress)
        return false;
    return find(menu, static_cast<const QKeyEvent *>(event));
}

bool CLevelEntryFinder::find(QMenu *menu, const QKeyEvent *key)
{
    const QString text = typedText(key);
    if (text.isEmpty())
        return false;
    const bool goesOn = searching(menu, key->timestamp());
    if (!goesOn && text.trimmed().isEmpty())
        return false; // Space, with no search to extend
    const QString typed = (goesOn ? menu->property(TypedProperty).toString() : QString()) + text;
    menu->setProperty(TypedProperty, typed);
    menu->setProperty(TypedAtProperty, qulonglong(key->timestamp()));
    if (QAction *entry = firstStartingWith(menu, typed))
        CLevelMenuLayout::showEntry(menu, entry);
    return true;
}
