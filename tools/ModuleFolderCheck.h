// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"

#include <QByteArray>
#include <QDir>
#include <QString>

// Checks the module folders of an installation against this build: a build for linux-x86_64
// belongs in bin/linux-x86_64, or in bin/linux-x86_64-qt6 for a build with another Qt beside it,
// so a module folder named for another platform from which the bar would run, or that holds a
// plug-in built for the same machine as this build, holds a build for the wrong platform.
class ModuleFolderCheck final
{
public:
    struct Build
    {
        QString moduleSubdir; // "bin/linux-x86_64", "bin/linux-x86_64-qt6"
        QString platform; // "linux-x86_64"
        QString pluginFileName; // "libbreadcrumbnav.so"
    };

    // `moduleDir` is the module directory from which the bar reads the installation;
    // `ownBinary` a file built as this build is (the running program by default), whose machine
    // the plug-ins found are compared with.
    ModuleFolderCheck(const QDir &rootDir, const QString &moduleDir, const Build &build,
                      const QString &ownBinary = QStringLiteral("/proc/self/exe"));

    // The build this checker belongs to.
    static Build thisBuild();

    void run(CheckReport &report) const;

private:
    bool isNamedForThisPlatform(const QString &folder) const;
    bool holdsPluginOfThisMachine(const QString &folder) const;

    QDir m_rootDir;
    QString m_moduleDir;
    Build m_build;
    QByteArray m_ownMachine;
};
