// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The files below the picture directory as a host would open them as graphs: walked by their
// names as the file system holds them (bytes), so that a name that is no valid UTF-8, which Qt
// cannot name and so would pass over, is seen too. Folders and files whose names begin with "."
// are left out, and links to folders are not followed, so the walk stays inside the folder.
class PictureFiles final
{
public:
    // A file that is there but cannot be opened as a graph.
    struct Unreadable
    {
        QString path; // relative to the picture directory; bytes that are no UTF-8 as \xNN
        QString reason; // "its name is not valid UTF-8", "it is a FIFO, not a regular file"...
    };

    explicit PictureFiles(const QString &picDir);

    // The regular files that can be read, relative to the picture directory, sorted.
    QStringList graphs() const { return m_graphs; }
    // The others, sorted by path. A link that leads nowhere brings in no file and is not one.
    QList<Unreadable> unreadable() const { return m_unreadable; }

private:
    void walk(const QByteArray &dirPath, const QByteArray &relativePath);
    void visit(const QByteArray &path, const QByteArray &relativePath);

    QStringList m_graphs;
    QList<Unreadable> m_unreadable;
};
