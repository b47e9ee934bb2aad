#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole content of `filePath` when it names a regular file (symbolic links followed) that
// opens for reading; nothing otherwise, as for a file that does not open. A FIFO, a device or a
// socket is never read: opening a FIFO that has no writer blocks until one comes, and a device
// such as /dev/zero never ends, and the configuration files and the style sheet are read on the
// host's GUI thread.
std::optional<QByteArray> readRegularFile(const QString &filePath);
