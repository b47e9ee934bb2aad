// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "InstallationTree.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPluginLoader>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>

#include <functional>

class CPluginWidgetInterface;
class QMenu;
class QToolButton;
class QWidget;

// A host application that does at random, from a fixed seed, what hosts and their users do to the
// plug-in's bars: several bars in panels of a window and on their own, the user's mouse and keys
// on the levels and in the open menus, the host showing valid, stale and garbage graphs, replacing
// the installation's files and style sheets between bars, hiding and resizing its window, and
// handlers of sigNodeClicked that delete the bar or its panel, show another graph, run a modal
// dialog or a menu of their own, or restyle the bar. Whatever opens a loop of its own (a level's
// menu, a dialog) is driven from inside that loop and always closed again.
//
// It checks what a host relies on: a choice of an entry is reported once, with the entry's name;
// and once every bar is gone, no menu, bar or model of the plug-in is left behind.
class StressHost : public QObject
{
    Q_OBJECT

public:
    StressHost(quint32 seed, const InstallationTree &tree, const QByteArray &sampleStyleSheet);
    ~StressHost() override;

    // Empty when the plug-in loaded; otherwise why it did not.
    QString loadError() const { return m_loadError; }

    void step();
    // Deletes every bar, panel and window and lets Qt run the deletions it deferred.
    void tearDown();

    // The first broken expectation, with the steps that led to it; empty while there is none.
    QString failure() const { return m_failure; }
    // Reports received, choices of entries that a user could make, and how many of those
    // were reported once.
    int reports() const { return m_reports; }
    int expectedChoices() const { return m_expectedChoices; }
    int reportedChoices() const { return m_reportedChoices; }

private slots:
    void nodeClicked(const QString &name, const QString &data, int opt, const QString &url);

private:
    enum class Where { Panel, Window, Alone };

    // Host and user actions; what a step, a handler or an open menu picks from.
    void newBar();
    void deleteBar();
    void deletePanel();
    void showGraph(QWidget *bar);
    void pressLevel();
    void keyOnLevel();
    void toggleWindow();
    void resizeWindow();
    void replaceFiles();
    void restyle();
    void hostAction();
    void moveBar();
    void switchTheme();
    void readerAction();

    void reactToChoice(QWidget *bar, const QString &data, const QString &name);
    void runModalDialog();
    void runHostMenu();

    // Runs `input` with a driver that acts inside any loop the input opens and closes it.
    void withDriver(const std::function<void()> &input);
    void drive(int *ticks);
    void actInMenu(QMenu *menu);
    void chooseEntry(QMenu *menu, bool byMouse);
    void actInTornOffMenu();

    QWidget *ensureWindow();
    QWidget *randomBar();
    QList<QToolButton *> levelsOfSomeBar();
    QString randomGraph();
    QString garbageText();
    void fail(const QString &what);
    void note(const QString &what);

    // The application's look when the host began, which tearDown() brings back.
    QString m_startStyle;
    QFont m_startFont;
    Qt::LayoutDirection m_startDirection;

    QRandomGenerator m_random;
    const InstallationTree &m_tree;
    QPluginLoader m_loader;
    CPluginWidgetInterface *m_factory = nullptr;
    QString m_loadError;

    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_panels;
    QList<QPointer<QWidget>> m_bars;
    QList<QPointer<QWidget>> m_aloneBars;

    QList<QByteArray> m_styleSheets;
    // Sheets that only the installation holds, which the bar must defuse, taken in turn.
    QList<QByteArray> m_installationSheets;
    int m_nextInstallationSheet = 0;
    QStringList m_currentGraphs;
    QStringList m_staleGraphs;

    // The choice under way: the bar whose entry was chosen, the entry's text and how many reports
    // the bar made for it.
    QPointer<QWidget> m_choiceBar;
    QString m_choiceName;
    int m_choiceReports = 0;
    bool m_choiceUnderWay = false;

    int m_depth = 0; // nested loops of the host's own (dialogs, menus) under way
    int m_reports = 0;
    int m_expectedChoices = 0;
    int m_reportedChoices = 0;
    QStringList m_recent;
    QString m_failure;
};
