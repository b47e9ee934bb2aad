// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ParseFailure.h"

#include "CNavInfoManage.h"
#include "TextCursor.h"
#include "UnreadFile.h"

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
    // QJsonParseError::offset counts the bytes of the UTF-8 input.
    const TextCursor position = TextCursor::atByte(*bytes, m_error.offset);
    return {CheckReport::Severity::Error,
            relativePath,
            position.line(),
            position.column(),
            QString(),
            QStringLiteral("does not parse: %1; %2").arg(m_error.errorString(), consequence)};
}
