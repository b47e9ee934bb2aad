// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"

#include "CToolButton.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace {

// Names go onto buttons and entries with every "&" doubled, so that they show literally.
QString shownText(const QString &name)
{
    // A "&" already doubled in the name is doubled again: "Loop && Valve" becomes "Loop &&&&
    // Valve". The copy is needed because replace() changes the string it is called on.
    QString text = name;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Order and repeated names are kept, so a comparison with entryTexts() also checks the order and
// number of the entries.
QStringList shownTexts(const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts.append(shownText(name));
    return texts;
}

QString quoted(const QStringList &texts)
{
    return QLatin1Char('[') + texts.join(QLatin1String(", ")) + QLatin1Char(']');
}

} // namespace

// The pointer is neither owned nor guarded, so the bar must be non-null and outlive the use of the
// probe. Children are looked up anew on each call, never cached.
BarProbe::BarProbe(QWidget *bar)
    : m_bar(bar)
{ }

QToolButton *BarProbe::button(int level) const
{
    // The search covers children at any depth and needs both name and type to match; level 2 looks
    // for "button_2". Null when there is no such child.
    return m_bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(level));
}

QPushButton *BarProbe::separator(int level) const
{
    return m_bar->findChild<QPushButton *>(QStringLiteral("pixmap_%1").arg(level));
}

QMenu *BarProbe::menu(int level) const
{
    QToolButton *levelButton = button(level);
    // Null both when the button is missing and when it has no menu.
    return levelButton ? levelButton->menu() : nullptr;
}

QList<QAction *> BarProbe::entries(int level) const
{
    QMenu *levelMenu = menu(level);
    // A missing menu reads as an empty list, so callers can't tell it from a menu without entries.
    return levelMenu ? levelMenu->actions() : QList<QAction *>();
}

QStringList BarProbe::entryTexts(int level) const
{
    QStringList texts;
    for (const QAction *entry : entries(level))
        texts.append(entry->text());
    return texts;
}

QAction *BarProbe::entry(int level, const QString &text) const
{
    // The comparison uses the text as it is set on the entry, so a name with "&" must be passed
    // with the "&" doubled. Of two entries named "North" the first is returned.
    const QList<QAction *> levelEntries = entries(level);
    const auto found
            = std::find_if(levelEntries.cbegin(), levelEntries.cend(),
                           [&text](const QAction *entry) { return entry->text() == text; });
    return found == levelEntries.cend() ? nullptr : *found;
}

QStringList BarProbe::shownLevels() const
{
    QStringList texts;
    for (int level = 0; level < LevelCount; ++level) {
        const QToolButton *levelButton = button(level);
        // Visibility is asked relative to the bar, so the answer is the same for a bar that was
        // never shown on screen. Missing and hidden buttons are skipped without leaving a gap in
        // the list.
        if (levelButton && levelButton->isVisibleTo(m_bar))
            texts.append(levelButton->text());
    }
    return texts;
}

CToolButton *BarProbe::nodeButton(int level) const
{
    // A missing button gives null here too, as casting a null pointer yields null.
    return dynamic_cast<CToolButton *>(button(level));
}

bool BarProbe::setCurrentGraph(const QString &data, const QString &name) const
{
    // The direct connection runs the slot before this returns. The result only tells whether a
    // matching slot was found and called, not what the slot made of the graph.
    return QMetaObject::invokeMethod(m_bar, "setCurrentGraph", Qt::DirectConnection,
                                     Q_ARG(QString, data), Q_ARG(QString, name));
}

bool BarProbe::setCurrentGraph(const QString &data) const
{
    return QMetaObject::invokeMethod(m_bar, "setCurrentGraph", Qt::DirectConnection,
                                     Q_ARG(QString, data));
}

// Compares level by level and stops at the first mismatch. `difference` must not be null; it is
// written only when the result is false.
bool BarProbe::shows(const ShownLevels &levels, QString *difference) const
{
    // Returns false so that each check can fill in the message and leave in one statement. The
    // three texts go in through one arg() call, so a "%1" inside a name is not taken for a place
    // marker.
    const auto differs = [difference](int level, const QString &what, const QString &actual,
                                      const QString &expected) {
        *difference = QStringLiteral("level %1: %2 is \"%3\", expected \"%4\"")
                              .arg(level)
                              .arg(what, actual, expected);
        return false;
    };
    const auto yesNo = [](bool value) {
        return value ? QStringLiteral("yes") : QStringLiteral("no");
    };

    // Runs over all four levels even when fewer are expected, because the surplus buttons and
    // separators must exist and be hidden.
    for (int level = 0; level < LevelCount; ++level) {
        QToolButton *levelButton = button(level);
        QPushButton *levelSeparator = separator(level);
        if (!levelButton || !levelSeparator)
            return differs(level, QStringLiteral("child"), QStringLiteral("missing"),
                           QStringLiteral("present"));
        const bool shown = level < levels.size();
        // A separator follows each shown level but the last: with three levels, buttons 0 to 2 and
        // separators 0 and 1 are shown. With no levels, nothing is.
        const bool separatorShown = level + 1 < levels.size();
        // isVisibleTo() also depends on the parents between button and bar, while isHidden() reads
        // the button's own state. Both must agree with the expectation.
        if (levelButton->isVisibleTo(m_bar) != shown || levelButton->isHidden() == shown)
            return differs(level, QStringLiteral("button shown"), yesNo(!shown), yesNo(shown));
        if (levelSeparator->isVisibleTo(m_bar) != separatorShown)
            return differs(level, QStringLiteral("separator shown"), yesNo(!separatorShown),
                           yesNo(separatorShown));
        // Text, menu and node fields of a hidden level are not compared. Skipping them also keeps
        // the at() below within the list.
        if (!shown)
            continue;

        const ShownLevel &expected = levels.at(level);
        if (levelButton->text() != shownText(expected.name))
            return differs(level, QStringLiteral("text"), levelButton->text(),
                           shownText(expected.name));
        if (entryTexts(level) != shownTexts(expected.menu))
            return differs(level, QStringLiteral("menu"), quoted(entryTexts(level)),
                           quoted(shownTexts(expected.menu)));
        const CToolButton *fields = nodeButton(level);
        if (!fields)
            return differs(level, QStringLiteral("button type"),
                           QString::fromLatin1(levelButton->metaObject()->className()),
                           QStringLiteral("CToolButton"));
        if (fields->nodeData() != expected.data)
            return differs(level, QStringLiteral("node data"), fields->nodeData(), expected.data);
        if (fields->nodeOpt() != expected.opt)
            return differs(level, QStringLiteral("node opt"), QString::number(fields->nodeOpt()),
                           QString::number(expected.opt));
        // QString treats null and empty as equal, so an expected QString() also matches an empty
        // url.
        if (fields->nodeUrl() != expected.url)
            return differs(level, QStringLiteral("node url"), fields->nodeUrl(), expected.url);
    }
    return true;
}
