// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "InstallationTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Builds a folder tree in a temporary directory and fills it with files on request. The named
// writers pass a path relative to the root to writeFile(), while the path getters give the same
// places as full paths for the readers. The guard member is declared after the directory member,
// so on destruction the variable is restored before the folders are removed.
InstallationTree::InstallationTree()
{
    // Without a temporary directory there is no root to build under, so the variable keeps its
    // value; check isValid() before using the tree.
    if (!m_dir.isValid())
        return;
    QDir root(m_dir.path());
    for (const char *folder :
         {"bin/linux-x86_64", "data/model", "data/pic", "resource/product/light"})
        root.mkpath(QString::fromLatin1(folder));
    m_moduleDirGuard.set(moduleDir().toUtf8());
}

QString InstallationTree::moduleDir() const
{
    return root() + QStringLiteral("/bin/linux-x86_64");
}
QString InstallationTree::modelDir() const
{
    return root() + QStringLiteral("/data/model");
}
QString InstallationTree::picDir() const
{
    return root() + QStringLiteral("/data/pic");
}
QString InstallationTree::styleDir() const
{
    return root() + QStringLiteral("/resource/product/light");
}

QString InstallationTree::navigationPath() const
{
    return modelDir() + QStringLiteral("/NavigationWidget.json");
}
QString InstallationTree::buttonGroupPath() const
{
    return modelDir() + QStringLiteral("/ButtonGroupWidget.json");
}
QString InstallationTree::styleSheetPath() const
{
    return styleDir() + QStringLiteral("/breadcrumbNav.qss");
}

bool InstallationTree::writeFile(const QString &relativePath, const QByteArray &bytes) const
{
    const QString path = root() + QLatin1Char('/') + relativePath;
    // QFile does not create missing parent folders, so they come first; a failure here shows up in
    // the open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

bool InstallationTree::writeNavigation(const QByteArray &json) const
{
    return writeFile(QStringLiteral("data/model/NavigationWidget.json"), json);
}

bool InstallationTree::writeButtonGroups(const QByteArray &json) const
{
    return writeFile(QStringLiteral("data/model/ButtonGroupWidget.json"), json);
}

bool InstallationTree::writeStyleSheet(const QByteArray &qss) const
{
    return writeFile(QStringLiteral("resource/product/light/breadcrumbNav.qss"), qss);
}

bool InstallationTree::writeConfiguration(const QByteArray &buttonGroups,
                                          const QByteArray &navigation) const
{
    // A failed first write stops the second, so the navigation file is then left as it was.
    return writeButtonGroups(buttonGroups) && writeNavigation(navigation);
}

QByteArray InstallationTree::navigationOf(const QByteArray &items)
{
    return "{\"items\": [" + items + "]}";
}
