// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "MenuHost.h"

#include "LargeLevelTree.h"
#include "PopupCatcher.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

// Puts the plug-in's bar into a host window at an edge of the screen and opens one level's menu
// with input sent to that window. The constructor sets the graph, and show() has to succeed before
// open(), which needs the window's native handle. Without a bar the window stays empty and show()
// returns false.
MenuHost::MenuHost(const LargeLevelTree &tree, int current, Place place,
                   Qt::LayoutDirection direction)
    : m_probe(m_plugin.bar())
{
    if (!m_plugin.bar())
        return;
    auto *layout = new QVBoxLayout(&m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plugin.bar());
    layout->addStretch(1);
    m_window.setLayoutDirection(direction);
    const QRect screen = availableScreen();
    const int height = 120;
    // QRect::bottom() is the last row inside, hence the 1: on a screen with rows 0 to 1079 the
    // window starts at 960.
    const int top = place == Top ? screen.top() : screen.bottom() + 1 - height;
    m_window.setGeometry(screen.left(), top, qMin(1200, screen.width()), height);
    m_probe.setCurrentGraph(tree.graphFile(current), tree.name(current));
}

bool MenuHost::show()
{
    if (!m_plugin.bar())
        return false;
    m_window.show();
    m_window.activateWindow();
    return QTest::qWaitForWindowActive(&m_window);
}

QWidget *MenuHost::open(bool byClick, const std::function<void(QMenu *)> &inMenu)
{
    QToolButton *unitLevel = level();
    QWidget *window = &m_window;
    return PopupCatcher::firstPopupDuring(
            [=] {
                if (byClick) {
                    const QPoint center = unitLevel->mapTo(window, unitLevel->rect().center());
                    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                      center);
                } else {
                    // The key goes to the window, which passes it to the focused widget, so the
                    // level needs the focus first.
                    unitLevel->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
                }
            },
            [inMenu](QMenu *menu) {
                inMenu(menu);
                // The button's menu runs its own event loop, so the input that opened it returns
                // only after the menu has closed.
                if (menu->isVisible())
                    menu->close();
            });
}

QRect MenuHost::availableScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool MenuHost::inView(const QMenu *menu, QAction *entry)
{
    const QRect geometry = menu->actionGeometry(entry);
    return !geometry.isEmpty() && menu->rect().contains(geometry);
}

QString MenuHost::activeText(const QMenu *menu)
{
    return menu->activeAction() ? menu->activeAction()->text() : QString();
}
