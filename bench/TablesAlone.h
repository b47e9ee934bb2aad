// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CNavInfoManage.h"
#include "GeneratedInstallation.h"

#include <QList>
#include <QMap>
#include <QString>

#include <utility>
#include <vector>

// The path and sibling tables of a generated installation, built with everything a reader has to
// find out given before the clock starts: the texts a parse yields, each node's parent and
// children, and the sorted order of every table's keys. Nothing is searched and every key goes at
// the end of its table. What is left is what the types cost: each name key and sibling key formed,
// one path list per node, one sibling entry per node, one table node per key. The heap they hold
// is the least that any model of the installation holds; the time is what making those blocks
// takes, in passes over the items of their own.
class TablesAlone
{
public:
    explicit TablesAlone(const GeneratedInstallation &tree);

    // Builds the tables from the given input, which they take over: once built, only the tables
    // hold the texts, and dropInput() leaves nothing else on the heap.
    void build();
    void dropInput();
    void dropTables();

    // Whether the installation suits the bound: every key unique, no text that a key would escape.
    bool isValid() const { return m_valid; }
    int pathKeyCount() const { return static_cast<int>(m_paths.size()); }

private:
    struct Item
    {
        QString name;
        QString data;
        int parent = -1; // the item's index, or -1 for a top-level item
        int group = 0;
        int depth = 1; // 1 for a top-level item
        std::vector<int> children;
    };

    void readItems(const GeneratedInstallation &tree);
    void sortKeys();
    QString childrenPathOf(int item) const;
    void fillSiblings(const NavLevelKey &key, const std::vector<int> &children);

    // The input.
    std::vector<QString> m_groups;
    std::vector<std::vector<int>> m_groupTops;
    std::vector<Item> m_items;
    std::vector<std::pair<int, bool>> m_pathKeyOrder; // (item, its name key rather than data key)
    std::vector<int> m_parentOrder; // items with children, by their children's sibling key
    std::vector<int> m_groupOrder; // groups, by their top-level items' sibling key

    bool m_valid = true;

    // The tables.
    QMap<QString, QList<QString>> m_paths;
    QMap<NavLevelKey, QList<CNavInfoManage::SiblingEntry>> m_siblings;
};
