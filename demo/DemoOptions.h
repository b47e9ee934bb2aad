// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QSize>
#include <QString>

class QCoreApplication;

// The demo's command line.
class DemoOptions
{
public:
    // Reads the application's arguments. Exits the process for --help and --version, and with
    // status 2 for a command line it cannot read, as command-line programs do.
    void process(const QCoreApplication &app);

    QString graph() const { return m_graph; }
    QString screenshotFile() const { return m_screenshotFile; }
    bool printState() const { return m_printState; }
    // The level whose menu to open once the window is shown; -1 for none.
    int openMenuLevel() const { return m_openMenuLevel; }
    // The window's size from --window-size; invalid when the option is not given.
    QSize windowSize() const { return m_windowSize; }

private:
    QString m_graph;
    QString m_screenshotFile;
    bool m_printState = false;
    int m_openMenuLevel = -1;
    QSize m_windowSize;
};
