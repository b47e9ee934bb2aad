// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ModuleFolderCheck.h"

#include "CNavInfoManage.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The machine an ELF file is built for: its class (32 or 64 bits), byte order and machine
// number. Empty for a file that is not ELF or does not open, which says nothing of its machine.
// The file is read as the bar reads its files: a FIFO in the plug-in's place, also one that
// takes its place while it is looked at, would otherwise wait for a writer.
QByteArray elfMachine(const QString &path)
{
    const QByteArray header = CNavInfoManage::readInstallationFile(path).value_or(QByteArray());
    if (header.size() < 20
        || !header.startsWith("\x7f"
                              "ELF"))
        return QByteArray();
    return header.mid(4, 2) + header.mid(18, 2);
}

} // namespace

ModuleFolderCheck::ModuleFolderCheck(const QDir &rootDir, const QString &moduleDir,
                                     const Build &build, const QString &ownBinary)
    : m_rootDir(rootDir)
    , m_moduleDir(QDir::cleanPath(moduleDir))
    , m_build(build)
    , m_ownMachine(elfMachine(ownBinary))
{ }

ModuleFolderCheck::Build ModuleFolderCheck::thisBuild()
{
    return {QStringLiteral(BREADCRUMB_MODULE_SUBDIR), QStringLiteral(BREADCRUMB_PLATFORM),
            QStringLiteral(BREADCRUMB_PLUGIN_FILE_NAME)};
}

// Only a build whose module folder is named for its platform says what the folders beside it
// are named for. A plug-in built for another machine may well be that folder's own build, so
// only one built for this build's machine counts. The folders are visited in sorted order, so
// the report is the same each time.
void ModuleFolderCheck::run(CheckReport &report) const
{
    const QStringList parts = m_build.moduleSubdir.split(QLatin1Char('/'));
    if (parts.size() != 2 || !isNamedForThisPlatform(parts.at(1)))
        return;
    const QDir top(m_rootDir.filePath(parts.at(0)));
    const QStringList folders = top.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        if (isNamedForThisPlatform(folder))
            continue;
        const QString path = top.filePath(folder);
        const bool inUse = QDir::cleanPath(path) == m_moduleDir;
        if (!inUse && !holdsPluginOfThisMachine(path))
            continue;
        const QString message = inUse
                ? QStringLiteral("named for the platform \"%1\", but the bar reads this "
                                 "installation from it with this build, which is for "
                                 "\"%2\" and belongs in %3")
                          .arg(folder, m_build.platform, m_build.moduleSubdir)
                : QStringLiteral("named for the platform \"%1\", but its %2 is built for "
                                 "the same machine as this build for \"%3\", which "
                                 "belongs in %4")
                          .arg(folder, m_build.pluginFileName, m_build.platform,
                               m_build.moduleSubdir);
        report.add(CheckReport::Severity::Warning, m_rootDir.relativeFilePath(path), QString(),
                   message);
    }
}

// The platform's own folder, and the folder of a build of the platform with another Qt major
// version beside it: "linux-x86_64" and "linux-x86_64-qt6".
bool ModuleFolderCheck::isNamedForThisPlatform(const QString &folder) const
{
    if (folder == m_build.platform)
        return true;
    const QString qtSuffix = folder.mid(m_build.platform.size());
    static const QRegularExpression otherQt(QStringLiteral("^-qt[1-9][0-9]*$"));
    return folder.startsWith(m_build.platform) && otherQt.match(qtSuffix).hasMatch();
}

bool ModuleFolderCheck::holdsPluginOfThisMachine(const QString &folder) const
{
    return !m_ownMachine.isEmpty()
            && elfMachine(QDir(folder).filePath(m_build.pluginFileName)) == m_ownMachine;
}
