// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

// How a node's name becomes the text that a level or a menu entry shows, and back. Qt reads "&"
// in a button or action text as a mnemonic marker and lays out every character of a text, on as
// many lines as it has breaks; a name is shown literally, on one line, and with no more of it
// than a screen can show, so that showing it costs the same whatever the file holds.
class CNameText final
{
public:
    // The most UTF-16 code units of a name that are shown: more than the widest screen holds in
    // one line of the smallest readable font.
    static constexpr int ShownLength = 1024;

    // The name on one line, every run of line breaks a single space, cut after ShownLength code
    // units at a character boundary and then ending in an ellipsis.
    static QString shown(const QString &name);

    // The text for a button or an action that Qt shows as it is: every "&" doubled.
    static QString withoutMnemonics(const QString &text);
    // The text as the user reads it on a button or action made with withoutMnemonics.
    static QString literal(const QString &buttonText);

private:
    CNameText() = delete;
};
