// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ParseFailure.h"

#include <QFile>
#include <QFileInfo>

namespace {

struct TextPosition
{
    int line = 1;
    int column = 1;
};

// QJsonParseError::offset counts the bytes of the UTF-8 input; the position is that of the
// character at the offset, its column counted in characters.
TextPosition positionOf(const QByteArray &bytes, int offset)
{
    TextPosition position;
    const int end = qBound(0, offset, bytes.size());
    for (int i = 0; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        if (byte == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++position.column; // not a continuation byte: a character of its own
        }
    }
    return position;
}

} // namespace

ParseFailure::ParseFailure(const QString &filePath, const QJsonParseError &error)
    : m_filePath(filePath)
    , m_error(error)
{ }

// A file that does not open reads as empty input, so its parse error says nothing of the file.
// Only a regular file is opened here: a pipe or a device could block or never end.
CheckReport::Finding ParseFailure::finding(const QString &relativePath,
                                           const QString &consequence) const
{
    const QFileInfo info(m_filePath);
    QString openFailure;
    QByteArray bytes;
    if (info.isDir()) {
        openFailure = QStringLiteral("it is a folder");
    } else if (info.exists() && !info.isFile()) {
        openFailure = QStringLiteral("it is not a regular file");
    } else {
        QFile file(m_filePath);
        // The position needs only the bytes before the parser's offset; the rest of a large
        // file, or of a file that never ends, stays unread.
        if (file.open(QIODevice::ReadOnly))
            bytes = file.read(qMax(0, m_error.offset));
        else
            openFailure = file.errorString();
    }

    if (!openFailure.isEmpty())
        return {CheckReport::Severity::Error,
                relativePath,
                0,
                0,
                QString(),
                QStringLiteral("does not open (%1); %2").arg(openFailure, consequence)};
    const TextPosition position = positionOf(bytes, m_error.offset);
    return {CheckReport::Severity::Error,
            relativePath,
            position.line,
            position.column,
            QString(),
            QStringLiteral("does not parse: %1; %2").arg(m_error.errorString(), consequence)};
}
