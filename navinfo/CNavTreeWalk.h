// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CNavTableBuilder.h"
#include "NavJsonMembers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

class NavReadObserver;

// One walk over the items of the navigation file, level by level from the top down: it decides
// which items become nodes, which folders take the graph of a descendant, and hands each to the
// table builder in the order the tables keep. An observer, when there is one, is told of every
// decision; without one the walk does nothing for it.
class CNavTreeWalk final
{
public:
    // Items below the third level are never read.
    static constexpr int kLevels = 3;

    CNavTreeWalk(const QMap<int, QString> &groups, CNavTableBuilder &tables,
                 NavReadObserver *observer);

    // Reads the top-level items in order. Each is taken out of `topItems` before it is read, so
    // that its part of the parsed document goes once it has been read.
    void walk(QJsonArray &topItems);

private:
    // An item being read, with the node it became and the folders above it.
    struct Frame
    {
        NavJsonMembers::ItemIndex index;
        Frame *parent = nullptr;
        CNavTableBuilder::SiblingSlot *slot = nullptr; // the list the node is filed in
        QList<QString> path; // the node's own path list
        NavNode node;
    };

    void readItem(const QJsonObject &item, Frame &frame, const QList<QString> &parentPath);
    void readChildren(const QJsonObject &item, Frame &frame);
    void adoptUpwards(const Frame &registered);

    const QMap<int, QString> &m_groups;
    CNavTableBuilder &m_tables;
    NavReadObserver *const m_observer;
};
