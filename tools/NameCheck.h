// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// Finds the names that the bar shows but cannot show as they are written: a level and a menu
// entry are one line high, so a name with a line break does not show its lines, and a name
// longer than a screen shows on one line shows only what fits.
class NameCheck final
{
public:
    // The most characters of a name that the check takes for a name: more than a line of any
    // screen shows (a 7680-pixel-wide screen holds about 1,000 characters of a small font on
    // one line), so a longer one is never read whole on a level or in a menu.
    static constexpr int kLongestName = 1000;

    // How a finding names the object whose name it is about.
    enum class Where {
        Item, // by its JSON path and its name, as the items of the navigation file
        Key, // by its key alone, as the button groups
    };

    // `relativePath` names the file in the report; `bytes` is its content, which parsed.
    NameCheck(const QString &relativePath, const QByteArray &bytes, Where where);

    // Warns about the "name" of each object at one of `shownObjects` (its JSON path as the report
    // writes it: "items[1].items[0]", "a"), with the line and column of the name, in the order
    // of the file. Of a "name" that an object repeats the last counts, as for the bar.
    void run(const QSet<QString> &shownObjects, CheckReport &report) const;

    // Whether the bar shows `name` as it is written, as far as the check tells: why not, or
    // nothing.
    static QString problem(const QString &name);
    // The characters of `text`, not its UTF-16 units: a character beyond the BMP counts once.
    static int length(const QString &text);

private:
    QString m_relativePath;
    QByteArray m_bytes;
    Where m_where;
};
