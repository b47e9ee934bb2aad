// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

// Texts as the checker and the demo print them: names, keys and paths of the installation, the
// command line, Qt's own messages. They may hold any character, and a terminal acts on some of
// them: a control character printed as it stands ends or garbles the line, or starts an escape
// sequence that sets the window's title or the clipboard; a NUL cuts the output for whoever
// reads it as a C string; a bidirectional override or isolate turns the rest of the line around,
// so that it reads otherwise than it is.
class CPrintableText
{
public:
    // `text` with every such character written as \n, \r, \t or \uXXXX: the C0 and C1 controls
    // and DEL, the bidirectional marks, embeddings, overrides and isolates (U+061C, U+200E,
    // U+200F, U+202A to U+202E, U+2066 to U+2069) and the line and paragraph separators
    // (U+2028, U+2029).
    static QString escaped(const QString &text);
};
