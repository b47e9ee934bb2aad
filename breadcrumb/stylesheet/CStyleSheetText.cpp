// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CStyleSheetText.h"

namespace {

// Whether decoded is text decoded from valid UTF-8. Qt's UTF-8 decoding drops a leading
// byte-order mark and puts U+FFFD in place of every faulty or unfinished sequence, so only valid
// UTF-8 comes back as the same bytes once encoded again.
bool isDecodedUtf8(const QByteArray &text, const QString &decoded)
{
    const QByteArray byteOrderMark("\xef\xbb\xbf");
    const QByteArray encoded = decoded.toUtf8();
    return encoded == (text.startsWith(byteOrderMark) ? text.mid(byteOrderMark.size()) : text);
}

} // namespace

QString CStyleSheetText::fromBytes(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    const QString utf8 = QString::fromUtf8(text);
    if (!isDecodedUtf8(text, utf8))
        return QString::fromLatin1(text);
    return utf8.isNull() ? QString(QLatin1String("")) : utf8;
}
