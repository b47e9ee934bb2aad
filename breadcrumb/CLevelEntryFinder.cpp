// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelEntryFinder.h"

#include "CLevelMenuLayout.h"
#include "CToolButton.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QVariant>

#include <chrono>
#include <utility>

namespace {

// The pause between two keys after which the next key starts a new search.
constexpr qint64 SearchPauseMs = 1000;

const char TypedProperty[] = "_breadcrumb_typed";
const char TypedAtProperty[] = "_breadcrumb_typed_at";
const char TypedOnOwnClockProperty[] = "_breadcrumb_typed_on_own_clock";

// Printable text, typed with no modifier but Shift (or a keypad key): a command with Ctrl or Alt
// is no search.
QString typedText(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers()
            & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (modifiers != Qt::NoModifier)
        return QString();
    QString text = key->text();
    for (const QChar character : std::as_const(text)) {
        if (!character.isPrint())
            return QString();
    }
    return text;
}

// When the key was typed, in milliseconds, and on which clock. A key that Qt's AT-SPI bridge
// hands on once a screen reader has let it pass is a copy that carries no timestamp; it is timed
// by the monotonic clock as it arrives, which the reader delays alike for every key. Times of two
// clocks are never compared.
struct KeyTime
{
    qint64 ms;
    bool ownClock;
};

KeyTime timeOf(const QKeyEvent *key)
{
    if (key->timestamp() != 0)
        return KeyTime{qint64(key->timestamp()), false};
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return KeyTime{std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count(), true};
}

bool searching(const QMenu *menu, const KeyTime &now)
{
    const QVariant typedAt = menu->property(TypedAtProperty);
    const QVariant ownClock = menu->property(TypedOnOwnClockProperty);
    if (!typedAt.isValid() || ownClock.toBool() != now.ownClock
        || menu->property(TypedProperty).toString().isEmpty())
        return false;
    const qint64 since = now.ms - typedAt.toLongLong();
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
    const KeyTime now = timeOf(key);
    const bool goesOn = searching(menu, now);
    if (!goesOn && text.trimmed().isEmpty())
        return false; // Space, with no search to extend
    const QString typed = (goesOn ? menu->property(TypedProperty).toString() : QString()) + text;
    menu->setProperty(TypedProperty, typed);
    menu->setProperty(TypedAtProperty, now.ms);
    menu->setProperty(TypedOnOwnClockProperty, now.ownClock);
    if (QAction *entry = firstStartingWith(menu, typed))
        CLevelMenuLayout::showEntry(menu, entry);
    return true;
}
