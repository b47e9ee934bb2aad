// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "NavLevelKey.h"
#include "NavNode.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// Fills the path and sibling tables of a model as the walk over the navigation file registers
// its nodes: the first path list stored under a key stays, and every sibling list keeps the
// order in which its nodes were registered. Also forms the tables' keys.
class CNavTableBuilder final
{
public:
    using SiblingEntry = QPair<QString, NavNode>;
    using SiblingList = QList<SiblingEntry>;
    using PathTable = QMap<QString, QList<QString>>;
    using SiblingTable = QMap<NavLevelKey, SiblingList>;

    // The sibling list of the children of one parent: its key is formed once for all of them,
    // and the list is made in the table, and looked up there, only when its first node comes.
    class SiblingSlot
    {
    public:
        explicit SiblingSlot(NavLevelKey key)
            : m_key(std::move(key))
        { }
        const NavLevelKey &key() const { return m_key; }

    private:
        friend class CNavTableBuilder;
        NavLevelKey m_key;
        SiblingList *m_list = nullptr;
        // The list grows by this much at once when it is found: one allocation for all the
        // children of a parent, where growing entry by entry would take several.
        int m_expectedCount = 0;
    };

    CNavTableBuilder(PathTable &paths, SiblingTable &siblings);

    // The slot of the nodes filed below the group `group` (the top-level items' nodes), and of
    // the children of the node `name` that is filed in `parent`, of which there are at most
    // `childCount`.
    static SiblingSlot topSlot(const QString &group);
    static SiblingSlot childSlot(const SiblingSlot &parent, const QString &name, int childCount);

    // Files `node` under its name key and its data key, each unless an earlier node holds that
    // key, and appends it to `slot`'s list.
    void registerNode(const NavNode &node, const QList<QString> &path, SiblingSlot &slot);
    // A folder that took its descendant's graph: its name key leads to the descendant's path.
    // The data key is left alone: the descendant, or an earlier node, holds it already.
    void registerFolder(const NavNode &folder, const QList<QString> &descendantPath,
                        SiblingSlot &slot);

    // The keys of the path table and of the sibling table; see CNavInfoManage::nameKey.
    static QString nameKey(const QString &name, const QString &data);
    static QString dataKey(const QString &data);
    // The key of the list that holds the last node of `path`.
    static NavLevelKey siblingKey(const QList<QString> &path);

private:
    static QString nameKeyOf(const QString &name, const QString &dataKey);

    // Where the last key of one kind (name keys, data keys, folders' name keys) went in the path
    // table. Keys of one kind mostly arrive in ascending order, siblings being listed by name or
    // number, and a key that sorts right after the one before is put beside it without a search.
    struct InsertionHint
    {
        PathTable::iterator position;
        bool valid = false;
    };

    void storeFirstPath(const QString &key, const QList<QString> &path, InsertionHint &hint);
    void append(SiblingSlot &slot, const NavNode &node);

    PathTable &m_paths;
    SiblingTable &m_siblings;
    InsertionHint m_nameKeyHint;
    InsertionHint m_dataKeyHint;
    InsertionHint m_folderKeyHint;
};
