// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CNavTableBuilder.h"
#include "NavJsonMembers.h"
#include "NavReadObserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

// One walk over the items of the navigation file, depth first in file order (an item, then its
// children with their own children, then the next item): it decides which items become nodes and
// which folders take the graph of a descendant, and hands each node to the table builder in the
// order the tables keep. An observer, when there is one, is told of every decision; without one
// the walk does nothing for it.
class CNavTreeWalk final
{
public:
    // Items below the third level are never read.
    static constexpr int kLevels = 3;

    CNavTreeWalk(const QMap<int, QString> &groups, CNavTableBuilder &tables,
                 NavReadObserver *observer = nullptr);

    // Reads the "items" of the document's top-level object. The document is cleared once it has
    // handed them over, and each top-level item is let go of once it has been read, so that the
    // parsed tree shrinks while the tables grow.
    void walk(QJsonDocument &document);

private:
    using ItemIndex = NavJsonMembers::ItemIndex;
    using ItemSkip = NavReadObserver::ItemSkip;

    // An item being read, with the node it became and the folders above it.
    struct Frame
    {
        ItemIndex index;
        Frame *parent = nullptr;
        CNavTableBuilder::SiblingSlot *slot = nullptr; // the list the node is filed in
        QList<QString> path; // the node's own path list
        NavNode node;
    };

    void readTopItem(const QJsonValue &element, int position);
    bool isRead(const QJsonValue &element, const QJsonObject &item, const ItemIndex &index) const;
    void readItem(const QJsonObject &item, Frame &frame, const QList<QString> &parentPath);
    void registerWithGraph(Frame &frame, const QJsonObject &item);
    void adoptUpwards(const Frame &registered);
    void readChildren(const QJsonObject &item, Frame &frame);

    // What the observer is told; nothing without one.
    NavJsonMembers::MemberCheck membersOf(const ItemIndex &index) const;
    void tellNoItems(const QJsonDocument &document) const;
    void tellDeeperItems(const Frame &frame, const QJsonObject &item) const;
    void tellUnused(const ItemIndex &index, const QJsonValue &element) const;
    void tellSkipped(const ItemIndex &index, const QString &name, ItemSkip reason,
                     const QJsonObject &item,
                     const QJsonValue &value = QJsonValue::Undefined) const;
    void tellRegistered(const Frame &frame, const Frame *adoptedFrom = nullptr) const;

    const QMap<int, QString> &m_groups;
    CNavTableBuilder &m_tables;
    NavReadObserver *const m_observer;
};
