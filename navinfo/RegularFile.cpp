#include "RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isRegularFile(const QByteArray &nativePath)
{
    struct stat status;
    return ::stat(nativePath.constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isRegularFile(int descriptor)
{
    struct stat status;
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString &filePath)
{
    const QByteArray nativePath = QFile::encodeName(filePath);
    // Looking before opening keeps devices from being opened at all.
    if (nativePath.isEmpty() || !isRegularFile(nativePath))
        return std::nullopt;

    // The file may be replaced between the look and the opening: O_NONBLOCK keeps a FIFO put in
    // its place from blocking the open, and what was opened is looked at once more. On a regular
    // file O_NONBLOCK changes nothing.
    const int descriptor = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    QFile file;
    if (!isRegularFile(descriptor)
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // QFile adopts the descriptor only when it opens.
        ::close(descriptor);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return bytes;
}
