// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"

#include <QDir>
#include <QString>

// Checks that a bar in the module directory, which the host's utility library reports, finds
// the configuration files and the graphs of this installation.
class LocationCheck final
{
public:
    explicit LocationCheck(const QDir &rootDir);

    // False when the bar would not read this installation's configuration files at all.
    bool run(CheckReport &report);

    // Where the bar runs, reads its configuration files and takes graph keys from; known once
    // run() has returned.
    QString moduleDir() const { return m_moduleDir; }
    QString modelDir() const { return m_modelDir; }
    QString picDir() const { return m_picDir; }

private:
    bool checkModelDir(CheckReport &report) const;
    void checkPicDir(CheckReport &report) const;

    QDir m_rootDir;
    QString m_moduleDir;
    QString m_modelDir;
    QString m_picDir;
};
