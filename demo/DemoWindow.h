// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

class GraphView;
class QLabel;
class QPluginLoader;
class QToolButton;
class QVBoxLayout;

// The demo host's main window: the breadcrumb bar from the plug-in on top, the graph on display
// below it, and the last node the bar reported in the status bar. It talks to the bar only as a
// host does: through the plug-in interface and the bar's meta-object, by name.
class DemoWindow final : public QMainWindow
{
    Q_OBJECT

public:
    // Loads the plug-in from pluginFile. The installation (pictures and navigation tree) lies
    // two levels above moduleDir, as for the bar itself.
    DemoWindow(const QString &pluginFile, const QString &moduleDir, QWidget *parent = nullptr);
    ~DemoWindow() override;

    // False when the plug-in could not be loaded or gave no usable bar; errorString() says why.
    bool hasBar() const { return !m_bar.isNull(); }
    QString errorString() const { return m_errorString; }
    QWidget *bar() const { return m_bar; }

    QString pictureDir() const { return m_pictureDir; }
    QString navigationFile() const;

    // Displays a graph given relative to the picture directory and tells the bar about it.
    // False when the graph could not be displayed; the window then says why.
    bool openGraph(const QString &graph, const QString &name = QString());
    // Opens the first graph of the navigation tree.
    bool openFirstGraph();
    QString currentGraph() const { return m_currentGraph; }
    // Why the current graph is not on display; empty while it is.
    QString graphProblem() const;

    // Each level the bar shows, with its text and its menu entries as the user reads them, one
    // per line.
    QString stateText() const;
    // Opens the menu of a level the bar shows, as a press on the level does, and returns once
    // it is closed again. False when the bar does not show that level.
    bool openLevelMenu(int level);
    // Renders the window as it is on screen, with a menu open over it, into an image file in
    // the format that the file's suffix names.
    bool saveScreenshot(const QString &filePath, QString *errorString = nullptr);
    // The image format a screenshot saved to filePath is written in: the one its suffix names
    // ("jpeg" for shot.JPEG). Empty when Qt has no writer for that suffix or there is none.
    static QByteArray screenshotFormat(const QString &filePath);

private slots:
    void onNodeClicked(const QString &name, const QString &data, int opt, const QString &url);

private:
    QWidget *createCentralWidget();
    QWidget *createHeader(QWidget *parent);
    void createStatusBar();
    void addQuitShortcut();
    bool loadBar(const QString &pluginFile);
    bool connectBar();
    QToolButton *levelButton(int level) const;
    QString graphFilePath(const QString &graph, QString *problem) const;
    bool resolvesInside(const QString &filePath) const;
    void tellBar(const QString &filePath, const QString &name);

    QString m_pictureDir;
    QString m_currentGraph;
    QString m_errorString;
    QPluginLoader *m_loader = nullptr;
    QVBoxLayout *m_headerLayout = nullptr;
    GraphView *m_graphView = nullptr;
    QLabel *m_lastNode = nullptr;
    QLabel *m_graphLabel = nullptr;
    QPointer<QWidget> m_bar;
    QPointer<QObject> m_barObject;
};
