// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "FuzzInstallation.h"

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

// Rewriting a file on a disk file system costs a journal commit per input; memory-backed
// storage keeps that out of every execution. A TMPDIR that the caller sets is taken as it is.
QString scratchBase()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (qEnvironmentVariableIsEmpty("TMPDIR") && shm.isDir() && shm.isWritable())
        return shm.filePath();
    return QDir::tempPath();
}

[[noreturn]] void cannotPrepare(const char *what, const QString &path)
{
    std::fprintf(stderr, "fuzz installation: cannot %s %s\n", what, qUtf8Printable(path));
    std::abort();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        cannotPrepare("write", path);
}

} // namespace

FuzzInstallation::FuzzInstallation()
    : m_tree(scratchBase() + QStringLiteral("/breadcrumb-fuzz-XXXXXX"))
    , m_root(QDir(m_tree.path()).canonicalPath())
{
    for (const char *dir : {"bin/x", "data/model", "data/pic", "resource/product/light"}) {
        if (!m_tree.isValid() || m_root.isEmpty() || !QDir(m_root).mkpath(QLatin1String(dir)))
            cannotPrepare("make", filePath(dir));
    }
    qputenv("OVK_MODULE_DIR", QFile::encodeName(filePath("bin/x")));
    // With an appender on the root logger the host logger stand-in adds no console of its own,
    // so the error path runs in full without flooding the fuzzer's output.
    log4cplus::Logger::getRoot().addAppender(
            log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
}

QString FuzzInstallation::pictureDir() const
{
    return filePath("data/pic");
}

void FuzzInstallation::writeModelFiles(const QByteArray &buttonGroups,
                                       const QByteArray &navigation) const
{
    writeFile(filePath("data/model/ButtonGroupWidget.json"), buttonGroups);
    writeFile(filePath("data/model/NavigationWidget.json"), navigation);
}

void FuzzInstallation::writeStyleSheet(const QByteArray &styleSheet) const
{
    writeFile(filePath("resource/product/light/breadcrumbNav.qss"), styleSheet);
}

QString FuzzInstallation::filePath(const char *relative) const
{
    return m_root + QLatin1Char('/') + QLatin1String(relative);
}
