// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

#include <optional>

// Finds the installation's folders and reads its files (the two configuration files and the
// style sheet) safely: whole, from regular files only, and never beyond a fixed size.
class CInstallationFiles final
{
public:
    // The most bytes a file of the installation may hold. A navigation file of a million nodes
    // holds about 58 MB, so real installations stay far below; a model keeps about five times its
    // navigation file, so a file at the limit still fits a host's memory; and Qt 5's byte arrays
    // stop short of 2 GiB, which the limit stays well clear of.
    static constexpr qint64 kReadLimit = qint64(256) * 1024 * 1024;

    // The installation's directory data/<subdirectory>, two levels above the module directory.
    // Each move that fails leaves the directory where it stands, so a broken installation only
    // yields files that do not open.
    static QDir directory(const QString &subdirectory);

    // The whole content of `filePath` when it names a regular file (symbolic links followed) that
    // opens for reading and holds at most kReadLimit bytes; nothing otherwise, as for a file that
    // does not open. A FIFO, a device or a socket is never read: opening a FIFO that has no
    // writer blocks until one comes, a device such as /dev/zero never ends, and the installation's
    // files are read on the host's GUI thread. A file over the limit, also one that reports no
    // size and never ends (/proc/self/pagemap), is read no further than the limit, and none of
    // it is handed back: a prefix of a file would parse as a different installation.
    // When the file holds exactly the bytes `likely` (a living model's copy of the file), the
    // bytes handed back are `likely` itself, shared: the file is compared with them a chunk at a
    // time as it is read, so no buffer of its size is made.
    static std::optional<QByteArray> read(const QString &filePath,
                                          const QByteArray &likely = QByteArray());
};
