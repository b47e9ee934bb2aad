// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

class QFontMetrics;
class QRect;

// What an entry of a level's menu shows and tells of its name, bounded by what a screen can
// show, so that a name of any length costs as little as a short one: the line the entry paints,
// elided to a width; the whole name as a tool tip or as a screen reader's text, cut after a
// screenful. The entry's text() and what the host receives stay whole.
class CLevelEntryText
{
public:
    // The entry's text (every "&" doubled) on one line, elided to `width` pixels.
    static QString shown(const QString &text, const QFontMetrics &metrics, int width);
    // Whether shown() would have to shorten the text to fit `width`, or to bound it.
    static bool needsShortening(const QString &text, const QFontMetrics &metrics, int width);
    // The name as the user reads it, as plain text, up to what fills `screen` in `metrics`.
    static QString told(const QString &text, const QFontMetrics &metrics, const QRect &screen);
    // told() as a tool tip, which Qt would take for rich text if it looked like markup.
    static QString toolTip(const QString &text, const QFontMetrics &metrics, const QRect &screen);
};
