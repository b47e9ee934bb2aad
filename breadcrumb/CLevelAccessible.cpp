// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelAccessible.h"

#include "CLevelEntryAccessible.h"
#include "CLevelMenu.h"
#include "CLevelName.h"
#include "CToolButton.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace {

// The level whose menu the entry is in; none for an entry of any other menu.
QMenu *levelMenuOf(const QAction *entry)
{
    auto *menu = qobject_cast<QMenu *>(entry->parent());
    const QWidget *bar = menu ? menu->parentWidget() : nullptr;
    if (!bar)
        return nullptr;
    const QList<QToolButton *> buttons = bar->findChildren<QToolButton *>();
    for (const QToolButton *button : buttons) {
        if (button->menu() == menu && dynamic_cast<const CToolButton *>(button))
            return menu;
    }
    return nullptr;
}

// Whether the widget is a bar: the parent of levels, which are the only CToolButtons there are.
bool holdsLevels(const QWidget *widget)
{
    if (!widget)
        return false;
    const QList<QToolButton *> buttons
            = widget->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(buttons.cbegin(), buttons.cend(), [](const QToolButton *button) {
        return dynamic_cast<const CToolButton *>(button) != nullptr;
    });
}

// The push buttons of a bar are the separators between its levels: disabled, without text,
// drawn by the style sheet alone. Qt's interface would present each as a button without a name.
bool isSeparator(const QPushButton *button)
{
    return holdsLevels(button->parentWidget());
}

// Every tool button, push button and action of the host asks the factory; only a level, a
// separator of a bar and an entry of a level's menu get an answer. A level has no meta-object
// of its own, so Qt asks first under the name of its base.
QAccessibleInterface *levelInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QToolButton")) {
        auto *level = dynamic_cast<CToolButton *>(object);
        return level ? new CLevelAccessible(level) : nullptr;
    }
    if (className == QLatin1String("QPushButton")) {
        auto *button = static_cast<QPushButton *>(object);
        return isSeparator(button) ? new QAccessibleWidget(button, QAccessible::Separator)
                                   : nullptr;
    }
    if (className == QLatin1String("QAction")) {
        auto *entry = static_cast<QAction *>(object);
        if (QMenu *menu = levelMenuOf(entry))
            return new CLevelEntryAccessible(menu, entry);
    }
    return nullptr;
}

// Installed with the first level and removed when the library's static objects go, that is
// before the code of levelInterface is unloaded. Its construction makes Qt's list of factories
// first, so the list is still there when this object goes at the end of the process.
class FactoryRegistration
{
public:
    FactoryRegistration() { QAccessible::installFactory(levelInterface); }
    ~FactoryRegistration() { QAccessible::removeFactory(levelInterface); }
    FactoryRegistration(const FactoryRegistration &) = delete;
    FactoryRegistration &operator=(const FactoryRegistration &) = delete;
};

} // namespace

CLevelAccessible::CLevelAccessible(CToolButton *level)
    : QAccessibleWidget(level, QAccessible::ButtonMenu)
{ }

void CLevelAccessible::watchLevel(CToolButton *level)
{
    static const FactoryRegistration registration;
    describe(level, QString());
}

void CLevelAccessible::describe(CToolButton *level, const QString &place)
{
    const QString shownPlace = level->isHidden() ? QString() : place;
    // Setting either text tells the accessibility clients, so only a change is set.
    if (level->accessibleDescription() != shownPlace)
        level->setAccessibleDescription(shownPlace);
    QMenu *menu = level->menu();
    const QString name = CLevelName::shownName(level);
    if (menu && menu->accessibleName() != name)
        menu->setAccessibleName(name);
}

CToolButton *CLevelAccessible::level() const
{
    return static_cast<CToolButton *>(widget());
}

// A hidden level keeps the menu of the node it showed last; it opens nothing.
bool CLevelAccessible::opensMenu() const
{
    return level()->isEnabled() && !level()->isHidden() && CLevelMenu::hasEntries(level());
}

QAccessible::Role CLevelAccessible::role() const
{
    return QAccessible::ButtonMenu;
}

QAccessible::State CLevelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.hasPopup = true;
    if (level()->isDown())
        state.pressed = true;
    if (const QMenu *menu = level()->menu()) {
        state.expandable = !menu->isEmpty();
        state.expanded = menu->isVisible();
    }
    return state;
}

QString CLevelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && level()->accessibleName().isEmpty())
        return CLevelName::shownName(level());
    return QAccessibleWidget::text(t);
}

QStringList CLevelAccessible::actionNames() const
{
    QStringList names;
    if (opensMenu())
        names << showMenuAction() << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void CLevelAccessible::doAction(const QString &actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (opensMenu())
            CLevelMenu::popUpMenu(level());
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList CLevelAccessible::keyBindingsForAction(const QString &actionName) const
{
    // A reader reads a key binding as "mnemonic;sequence;shortcut" and speaks the shortcut with
    // the level. Qt's bridge joins the bindings with ";" in one call and hands on only the first
    // in another, so the one binding given is the reader's whole text. A level has neither
    // mnemonic nor shortcut: Down, typed on the focused level, opens the menu.
    if (actionName == showMenuAction())
        return {QStringLiteral(";Down;")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
