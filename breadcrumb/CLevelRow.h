// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QVector>

class CToolButton;
class QWidget;

// A bar's row of levels as its layout lays it out: the level buttons that are shown, from the
// first level to the deepest, and the width that they have between them.
class CLevelRow
{
public:
    explicit CLevelRow(const QWidget *bar);

    const QVector<CToolButton *> &shownLevels() const { return m_shownLevels; }
    int indexOf(const CToolButton *level) const;

    // The bar's width less what the row's other items ask for: the separators, the spacer, the
    // margins and the gaps between items.
    int widthForLevels() const;

private:
    const QWidget *m_bar;
    QVector<CToolButton *> m_shownLevels;
};
