#include "ModuleFolderCheck.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

ModuleFolderCheck::ModuleFolderCheck(const QDir &rootDir, const QString &moduleDir,
                                     const Build &build)
    : m_rootDir(rootDir)
    , m_moduleDir(QDir::cleanPath(moduleDir))
    , m_build(build)
{ }

ModuleFolderCheck::Build ModuleFolderCheck::thisBuild()
{
    return {QStringLiteral(BREADCRUMB_MODULE_SUBDIR), QStringLiteral(BREADCRUMB_PLATFORM),
            QStringLiteral(BREADCRUMB_PLUGIN_FILE_NAME)};
}

// Only a build whose module folder is named for its platform says what the folders beside it
// are named for; the folders are visited in sorted order, so the report is the same each time.
void ModuleFolderCheck::run(CheckReport &report) const
{
    const QStringList parts = m_build.moduleSubdir.split(QLatin1Char('/'));
    if (parts.size() != 2 || parts.at(1) != m_build.platform)
        return;
    const QDir top(m_rootDir.filePath(parts.at(0)));
    const QStringList folders = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        if (folder == m_build.platform)
            continue;
        const QString path = top.filePath(folder);
        const bool inUse = QDir::cleanPath(path) == m_moduleDir;
        if (!inUse && !holdsPlugin(path))
            continue;
        report.add(CheckReport::Severity::Warning, m_rootDir.relativeFilePath(path), QString(),
                   QStringLiteral("a module folder named for the platform \"%1\", %2, but this "
                                  "build is for \"%3\": its plug-in and breadcrumb-check belong "
                                  "in %4")
                           .arg(folder,
                                inUse ? QStringLiteral("from which the bar reads this installation")
                                      : QStringLiteral("that holds %1").arg(m_build.pluginFileName),
                                m_build.platform, m_build.moduleSubdir));
    }
}

bool ModuleFolderCheck::holdsPlugin(const QString &folder) const
{
    return QFileInfo::exists(QDir(folder).filePath(m_build.pluginFileName));
}
