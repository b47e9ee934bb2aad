// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "PictureFiles.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Valid UTF-8, and a name that Qt hands back as the same bytes.
bool isValidName(const QByteArray &name)
{
    // A byte that is not UTF-8 decodes to U+FFFD and encodes back as three other bytes, so the
    // first comparison fails. The second one asks the same of the encoding Qt uses for file names,
    // which can depend on the locale.
    return QString::fromUtf8(name).toUtf8() == name
            && QFile::encodeName(QFile::decodeName(name)) == name;
}

// The name with its valid UTF-8 as it stands and each byte of no character as \xNN.
QString shownName(const QByteArray &name)
{
    QString shown;
    int start = 0;
    while (start < name.size()) {
        // The longest valid run from `start`: at most four bytes make one character.
        int end = start + 1;
        // For the bytes of "a", 0xFF, "b" only length 1 matches at "a". No length matches at 0xFF,
        // and "b" matches alone, so the result reads a\xffb.
        for (int length = 4; length >= 1; --length) {
            if (start + length > name.size())
                continue;
            const QByteArray piece = name.mid(start, length);
            if (QString::fromUtf8(piece).toUtf8() == piece) {
                end = start + length;
                break;
            }
        }
        // Where no length matched, `end` is still `start` + 1 and the piece is one bad byte, so
        // the outer loop advances in either case.
        const QByteArray piece = name.mid(start, end - start);
        if (QString::fromUtf8(piece).toUtf8() == piece)
            shown += QString::fromUtf8(piece);
        else
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(name.at(start)), 2, 16,
                                                 QLatin1Char('0'));
        start = end;
    }
    return shown;
}

// Expects the mode of a link's target that is neither a regular file nor a folder, so what is left
// after FIFOs and sockets is a character or block device.
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

QByteArrayList entryNames(const QByteArray &dirPath)
{
    QByteArrayList names;
    DIR *dir = ::opendir(dirPath.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        // This also drops "." and "..", which would otherwise send the walk round without end. The
        // name is copied because the next readdir() may overwrite the entry.
        if (entry->d_name[0] != '.')
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

PictureFiles::PictureFiles(const QString &picDir)
{
    walk(QFile::encodeName(picDir), QByteArray());
    // The walk's order is not yet the order of whole paths: it visits folder "a" before "a.png",
    // but "a.png" sorts before "a/x.png", as "." comes before "/".
    m_graphs.sort();
    std::sort(m_unreadable.begin(), m_unreadable.end(),
              [](const Unreadable &a, const Unreadable &b) { return a.path < b.path; });
}

// Recurses through visit(). `dirPath` serves the system calls and `relativePath` the results; the
// names are read in full first, so no directory stays open during the descent.
void PictureFiles::walk(const QByteArray &dirPath, const QByteArray &relativePath)
{
    const QByteArrayList names = entryNames(dirPath);
    for (const QByteArray &name : names)
        visit(dirPath + '/' + name, relativePath.isEmpty() ? name : relativePath + '/' + name);
}

void PictureFiles::visit(const QByteArray &path, const QByteArray &relativePath)
{
    // lstat() does not follow links, so only a real folder is walked below; a link to a folder
    // falls through to stat().
    struct stat entry;
    if (::lstat(path.constData(), &entry) != 0)
        return;
    const bool validName = isValidName(relativePath);
    if (S_ISDIR(entry.st_mode)) {
        if (validName)
            walk(path, relativePath);
        else
            m_unreadable.append({shownName(relativePath),
                                 QStringLiteral("the folder's name is not valid UTF-8, so no "
                                                "graph in it can be named")});
        return;
    }
    struct stat target;
    if (::stat(path.constData(), &target) != 0 || S_ISDIR(target.st_mode))
        return; // a link that leads nowhere, or to a folder, which is not followed
    // Tested after the target, so that a badly named link to a folder or to nowhere is not
    // reported.
    if (!validName) {
        m_unreadable.append({shownName(relativePath),
                             QStringLiteral("its name is not valid UTF-8, so no node can name it "
                                            "as its graph")});
        return;
    }
    const QString shown = QFile::decodeName(relativePath);
    if (!S_ISREG(target.st_mode)) {
        m_unreadable.append({shown,
                             QStringLiteral("it is %1, not a regular file, so it cannot "
                                            "be read as a graph")
                                     .arg(kindOf(target.st_mode))});
        return;
    }
    // Asks for the permission without opening the file.
    if (::access(path.constData(), R_OK) != 0) {
        m_unreadable.append({shown,
                             QStringLiteral("it cannot be read (%1)")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)))});
        return;
    }
    m_graphs.append(shown);
}
