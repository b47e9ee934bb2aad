// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The installation tree the fuzz targets run in: made once per process, in memory-backed storage
// where the system has it, with the module directory announced to the host library stand-in
// through OVK_MODULE_DIR and the host log silenced. Each input rewrites the files in place.
class FuzzInstallation
{
public:
    FuzzInstallation();

    QString pictureDir() const;
    void writeModelFiles(const QByteArray &buttonGroups, const QByteArray &navigation) const;
    void writeStyleSheet(const QByteArray &styleSheet) const;

private:
    QString filePath(const char *relative) const;

    QTemporaryDir m_tree;
    // The tree's path with every link resolved, as a host reports its module directory.
    QString m_root;
};
