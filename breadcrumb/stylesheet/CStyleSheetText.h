// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QString>

// The text of the installation's style sheet as the bar applies it, from the file's bytes. Qt
// Core only, so that the checker reads the sheet exactly as the bar does.
class CStyleSheetText
{
public:
    // The style file ends at its first zero byte. Valid UTF-8, plain ASCII included, is taken as
    // UTF-8 (a leading byte-order mark goes, as with any UTF-8 decoding in Qt); anything else
    // byte for byte as Latin-1, so that no style file is refused. An empty file gives an empty
    // text, never a null one.
    static QString fromBytes(const QByteArray &bytes);
};
