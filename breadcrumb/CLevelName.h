// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

class CToolButton;

// The name of the node that a level shows. The level's text is the name as CNameText shows it,
// which for every name that fits one line of a screen is the whole name with each "&" doubled.
// Of a name with line breaks or beyond a screen's line the level shows only that much, since
// QToolButton lays out its whole text whenever it is asked for its size; the whole name stays
// with the level all the same, so that the level still finds its node and reports the name as
// the file holds it.
class CLevelName final
{
public:
    static void show(CToolButton *level, const QString &name);

    // The whole name the level shows; its text as the user reads it when someone other than the
    // bar has set another text since.
    static QString name(const CToolButton *level);
    // The name as the level shows it: one line, bounded, every "&" as it is written.
    static QString shownName(const CToolButton *level);

private:
    CLevelName() = delete;
};
