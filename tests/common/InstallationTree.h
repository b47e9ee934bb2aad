// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "EnvironmentGuard.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away installation tree for one test:
//   <root>/bin/linux-x86_64/        module directory (OVK_MODULE_DIR points here)
//   <root>/data/model/              the two configuration files
//   <root>/data/pic/                the graphs
//   <root>/resource/product/light/  breadcrumbNav.qss
// The constructor makes the folders and points OVK_MODULE_DIR at the module directory; the
// destructor restores the variable's former value.
class InstallationTree
{
public:
    InstallationTree();

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    QString moduleDir() const;
    QString modelDir() const;
    QString picDir() const;
    QString styleDir() const;

    QString navigationPath() const; // data/model/NavigationWidget.json
    QString buttonGroupPath() const; // data/model/ButtonGroupWidget.json
    QString styleSheetPath() const; // resource/product/light/breadcrumbNav.qss

    // Write `bytes` to a file below the root (folders are made as needed); false on failure.
    bool writeFile(const QString &relativePath, const QByteArray &bytes) const;
    bool writeNavigation(const QByteArray &json) const;
    bool writeButtonGroups(const QByteArray &json) const;
    bool writeStyleSheet(const QByteArray &qss) const;
    // Both configuration files at once; false when either write fails.
    bool writeConfiguration(const QByteArray &buttonGroups, const QByteArray &navigation) const;

    // A navigation file whose "items" array holds `items`, JSON values separated by commas.
    static QByteArray navigationOf(const QByteArray &items);

private:
    QTemporaryDir m_dir;
    EnvironmentGuard m_moduleDirGuard{"OVK_MODULE_DIR"};
};
