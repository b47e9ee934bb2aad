// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ParseFailure.h"

#include "CNavInfoManage.h"
#include "UnreadFile.h"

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
// The file is read as the model reads it: it may have been replaced by a FIFO or a device since
// the model read it, and that must not make the check wait or read without end.
CheckReport::Finding ParseFailure::finding(const QString &relativePath,
                                           const QString &consequence) const
{
    const std::optional<QByteArray> bytes = CNavInfoManage::readInstallationFile(m_filePath);
    if (!bytes)
        return {CheckReport::Severity::Error,
                relativePath,
                0,
                0,
                QString(),
                QStringLiteral("does not open (%1); %2")
                        .arg(UnreadFile::reason(m_filePath), consequence)};
    const TextPosition position = positionOf(*bytes, m_error.offset);
    return {CheckReport::Severity::Error,
            relativePath,
            position.line,
            position.column,
            QString(),
            QStringLiteral("does not parse: %1; %2").arg(m_error.errorString(), consequence)};
}
