// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CInstallationFiles.h"

#include "CFileUtil.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The buffer's first size for a file that reports none (files in /proc and /sys report 0).
constexpr qint64 kFirstUnannouncedCapacity = qint64(64) * 1024;
// The bytes read at a time while a file is compared with bytes in memory: on the stack, and small
// enough to stay in the caches while they are compared.
constexpr size_t kCompareChunk = size_t(32) * 1024;

bool isRegularFile(const QByteArray &nativePath)
{
    struct stat status;
    return ::stat(nativePath.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// The size of the regular file open at `descriptor`, or nothing when it is no regular file.
std::optional<qint64> regularFileSize(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return qint64(status.st_size);
}

// The next capacity of a buffer that `filled` bytes have filled: doubled, and never more than
// one byte past the limit, which is all it takes to see that a file goes beyond it.
qint64 grownCapacity(qint64 filled)
{
    return std::min(std::max(2 * filled, kFirstUnannouncedCapacity),
                    CInstallationFiles::kReadLimit + 1);
}

// `bytes` and everything from `descriptor` to its end, or nothing when that is more than the limit
// or a read fails. The buffer starts at the announced size and one byte more, so that a regular
// file that does not change while it is read is read into it in one go and its end is seen at once;
// the buffer grows only for a file that goes on beyond its size.
std::optional<QByteArray> readToEnd(int descriptor, qint64 announcedSize,
                                    QByteArray bytes = QByteArray())
{
    qint64 filled = bytes.size();
    qint64 capacity
            = std::max(announcedSize > 0 ? announcedSize + 1 : kFirstUnannouncedCapacity, filled);
    for (;;) {
        if (filled == capacity) {
            if (capacity > CInstallationFiles::kReadLimit)
                return std::nullopt;
            capacity = grownCapacity(filled);
        }
        // reserve() allocates exactly what it is asked for, where resize() beyond the capacity
        // would round up to the next power of two.
        bytes.reserve(int(capacity));
        bytes.resize(int(capacity));
        const ssize_t count = ::read(descriptor, bytes.data() + filled, size_t(capacity - filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        filled += count;
    }
    bytes.resize(int(filled));
    return bytes;
}

// Everything from `descriptor` to its end, read a chunk at a time on the stack and compared with
// `likely` for as long as it holds the same bytes: `likely` itself when the file holds exactly
// them, so that no buffer of the file's size is made. From the first difference on, the file is
// read as any other, after the bytes that matched.
std::optional<QByteArray> readComparing(int descriptor, qint64 announcedSize,
                                        const QByteArray &likely)
{
    char chunk[kCompareChunk];
    qint64 compared = 0;
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return compared == likely.size() ? likely : likely.left(int(compared));
        if (count > likely.size() - compared
            || std::memcmp(chunk, likely.constData() + compared, size_t(count)) != 0) {
            QByteArray bytes;
            bytes.reserve(int(std::max(announcedSize + 1, compared + count)));
            bytes.append(likely.constData(), int(compared));
            bytes.append(chunk, int(count));
            return readToEnd(descriptor, announcedSize, std::move(bytes));
        }
        compared += count;
    }
}

// The file at `nativePath` opened for reading when it is a regular file, and its size; a
// descriptor of -1 otherwise. The file may be replaced between the look and the opening:
// O_NONBLOCK keeps a FIFO put in its place from blocking the open, and what was opened is looked
// at once more. On a regular file O_NONBLOCK changes nothing.
struct OpenedFile
{
    int descriptor = -1;
    qint64 size = 0;
};

OpenedFile openRegularFile(const QByteArray &nativePath)
{
    // Looking before opening keeps devices from being opened at all.
    if (nativePath.isEmpty() || !isRegularFile(nativePath))
        return {};
    const int descriptor = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    const std::optional<qint64> size = regularFileSize(descriptor);
    if (!size) {
        ::close(descriptor);
        return {};
    }
    return {descriptor, *size};
}

} // namespace

QDir CInstallationFiles::directory(const QString &subdirectory)
{
    QDir dir(QString::fromStdString(ovk_public::CFileUtil::getCurModuleDir()));
    dir.cdUp();
    dir.cdUp();
    dir.cd(QStringLiteral("data"));
    dir.cd(subdirectory);
    return dir;
}

std::optional<QByteArray> CInstallationFiles::read(const QString &filePath,
                                                   const QByteArray &likely)
{
    const OpenedFile file = openRegularFile(QFile::encodeName(filePath));
    if (file.descriptor < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    // A file that says it is over the limit is not read at all, and one whose size tells that it
    // differs from `likely` is not compared with it.
    if (file.size <= kReadLimit && !likely.isEmpty() && file.size == likely.size())
        bytes = readComparing(file.descriptor, file.size, likely);
    else if (file.size <= kReadLimit)
        bytes = readToEnd(file.descriptor, file.size);
    ::close(file.descriptor);
    return bytes;
}
