// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelRow.h"

#include "CToolButton.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

CLevelRow::CLevelRow(const QWidget *bar)
    : m_bar(bar)
{
    const QLayout *row = bar->layout();
    if (!row)
        return;
    for (int index = 0; index < row->count(); ++index) {
        QLayoutItem *item = row->itemAt(index);
        // CToolButton has no meta-object of its own, so only a run-time type cast finds it.
        auto *level = dynamic_cast<CToolButton *>(item->widget());
        if (level && !item->isEmpty())
            m_shownLevels.append(level);
    }
}

int CLevelRow::indexOf(const CToolButton *level) const
{
    const auto found = std::find(m_shownLevels.cbegin(), m_shownLevels.cend(), level);
    return found == m_shownLevels.cend() ? -1 : int(found - m_shownLevels.cbegin());
}

int CLevelRow::widthForLevels() const
{
    const QLayout *row = m_bar->layout();
    if (!row)
        return m_bar->contentsRect().width();
    const QMargins margins = row->contentsMargins();
    int others = margins.left() + margins.right();
    int items = 0;
    for (int index = 0; index < row->count(); ++index) {
        QLayoutItem *item = row->itemAt(index);
        if (!item->isEmpty())
            ++items;
        // A hidden widget's item asks for nothing. The spacer keeps its size hint: were the row's
        // size hints more than the bar's width, the layout would shrink every item alike.
        if (!dynamic_cast<CToolButton *>(item->widget()))
            others += item->sizeHint().width();
    }
    others += qMax(0, row->spacing()) * qMax(0, items - 1);
    return m_bar->contentsRect().width() - others;
}
