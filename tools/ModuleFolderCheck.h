#pragma once

#include "CheckReport.h"

#include <QDir>
#include <QString>

// Checks the module folders of an installation against this build: a build for linux-x86_64
// belongs in bin/linux-x86_64, so a module folder named for another platform that holds this
// plug-in, or from which the bar would run, holds a build for the wrong platform.
class ModuleFolderCheck final
{
public:
    struct Build
    {
        QString moduleSubdir; // "bin/linux-x86_64"
        QString platform; // "linux-x86_64"
        QString pluginFileName; // "libbreadcrumbnav.so"
    };

    // `moduleDir` is the module directory from which the bar reads the installation.
    ModuleFolderCheck(const QDir &rootDir, const QString &moduleDir, const Build &build);

    // The build this checker belongs to.
    static Build thisBuild();

    void run(CheckReport &report) const;

private:
    bool holdsPlugin(const QString &folder) const;

    QDir m_rootDir;
    QString m_moduleDir;
    Build m_build;
};
