// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "TablesAlone.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// Texts that the model's keys would escape (names in both kinds of key, data in name and data
// keys); the bound forms its keys without escaping.
bool escapedInKeys(const QString &text, bool inSiblingKeys)
{
    return text.contains(QLatin1Char('\\')) || text.contains(QLatin1Char(':'))
            || (inSiblingKeys && text.contains(QLatin1Char('/')));
}

} // namespace

TablesAlone::TablesAlone(const GeneratedInstallation &tree)
{
    readItems(tree);
    sortKeys();
}

// The items in file order, as the walk over the file meets them, with fresh texts as a parse
// makes them.
void TablesAlone::readItems(const GeneratedInstallation &tree)
{
    QHash<QString, int> groupIndex;
    std::array<int, 4> lastAtDepth{-1, -1, -1, -1};
    for (int index = 0; index < tree.nodeCount(); ++index) {
        const GeneratedInstallation::Node node = tree.node(index);
        Item item;
        item.depth = static_cast<int>(node.path.size()) - 1;
        item.name = QString(node.path.last().constData(), node.path.last().size());
        item.data = QString(node.dataKey.constData(), node.dataKey.size());
        const auto group = groupIndex.constFind(node.path.first());
        if (group == groupIndex.constEnd()) {
            item.group = static_cast<int>(m_groups.size());
            groupIndex.insert(node.path.first(), item.group);
            m_groups.push_back(node.path.first());
            m_groupTops.emplace_back();
        } else {
            item.group = group.value();
        }
        m_valid = m_valid && !escapedInKeys(item.name, true) && !escapedInKeys(item.data, false)
                && !escapedInKeys(m_groups[static_cast<size_t>(item.group)], true);
        if (item.depth > 1) {
            item.parent = lastAtDepth[static_cast<size_t>(item.depth - 1)];
            m_items[static_cast<size_t>(item.parent)].children.push_back(index);
        } else {
            m_groupTops[static_cast<size_t>(item.group)].push_back(index);
        }
        lastAtDepth[static_cast<size_t>(item.depth)] = index;
        m_items.push_back(std::move(item));
    }
}

// The sorted order of the path table's keys and of the sibling table's keys, found once, before
// any clock runs.
void TablesAlone::sortKeys()
{
    std::vector<std::tuple<QString, int, bool>> pathKeys;
    for (int index = 0; index < static_cast<int>(m_items.size()); ++index) {
        const Item &item = m_items[static_cast<size_t>(index)];
        pathKeys.emplace_back(item.name % QLatin1Char(':') % item.data, index, true);
        pathKeys.emplace_back(item.data, index, false);
    }
    std::sort(pathKeys.begin(), pathKeys.end());
    for (size_t i = 0; i < pathKeys.size(); ++i) {
        m_valid = m_valid && (i == 0 || std::get<0>(pathKeys[i - 1]) != std::get<0>(pathKeys[i]));
        m_pathKeyOrder.emplace_back(std::get<1>(pathKeys[i]), std::get<2>(pathKeys[i]));
    }

    std::vector<std::tuple<int, QString, int>> parentKeys;
    for (int index = 0; index < static_cast<int>(m_items.size()); ++index) {
        if (!m_items[static_cast<size_t>(index)].children.empty())
            parentKeys.emplace_back(m_items[static_cast<size_t>(index)].depth,
                                    childrenPathOf(index), index);
    }
    std::sort(parentKeys.begin(), parentKeys.end());
    for (const auto &key : parentKeys)
        m_parentOrder.push_back(std::get<2>(key));

    for (int group = 0; group < static_cast<int>(m_groups.size()); ++group)
        m_groupOrder.push_back(group);
    std::sort(m_groupOrder.begin(), m_groupOrder.end(), [this](int a, int b) {
        return m_groups[static_cast<size_t>(a)] < m_groups[static_cast<size_t>(b)];
    });
}

// The parent path of an item's children: its own path list joined with "/".
QString TablesAlone::childrenPathOf(int index) const
{
    const Item &item = m_items[static_cast<size_t>(index)];
    const QString above = item.parent >= 0 ? childrenPathOf(item.parent)
                                           : m_groups[static_cast<size_t>(item.group)];
    return above % QLatin1Char('/') % item.name;
}

// In file order: each node's path list, made from its parent's, and its name key; each parent's
// sibling key, made from its own parent's. Then every key at the end of its table, in the order
// found before.
void TablesAlone::build()
{
    const size_t count = m_items.size();
    std::vector<QList<QString>> paths(count);
    std::vector<QString> nameKeys(count);
    std::vector<QString> childrenPaths(count);
    for (size_t index = 0; index < count; ++index) {
        const Item &item = m_items[index];
        QList<QString> &path = paths[index];
        if (item.parent >= 0) {
            const QList<QString> &parentPath = paths[static_cast<size_t>(item.parent)];
            path.reserve(parentPath.size() + 1);
            path.append(parentPath);
        } else {
            path.reserve(2);
            path.append(m_groups[static_cast<size_t>(item.group)]);
        }
        path.append(item.name);
        nameKeys[index] = item.name % QLatin1Char(':') % item.data;
        if (!item.children.empty()) {
            const QString &above = item.parent >= 0
                    ? childrenPaths[static_cast<size_t>(item.parent)]
                    : m_groups[static_cast<size_t>(item.group)];
            childrenPaths[index] = above % QLatin1Char('/') % item.name;
        }
    }
    for (const auto &[index, byName] : m_pathKeyOrder) {
        const size_t at = static_cast<size_t>(index);
        m_paths.insert(m_paths.cend(), byName ? nameKeys[at] : m_items[at].data, paths[at]);
    }
    for (int group : m_groupOrder)
        fillSiblings(NavLevelKey{2, m_groups[static_cast<size_t>(group)]},
                     m_groupTops[static_cast<size_t>(group)]);
    for (int parent : m_parentOrder) {
        const Item &item = m_items[static_cast<size_t>(parent)];
        fillSiblings(NavLevelKey{item.depth + 2, childrenPaths[static_cast<size_t>(parent)]},
                     item.children);
    }
}

void TablesAlone::fillSiblings(const NavLevelKey &key, const std::vector<int> &children)
{
    const auto list = m_siblings.insert(m_siblings.cend(), key, {});
    list->reserve(static_cast<int>(children.size()));
    for (int child : children) {
        const Item &item = m_items[static_cast<size_t>(child)];
        list->append(CNavInfoManage::SiblingEntry(item.data, NavNode{item.name, item.data, 1, {}}));
    }
}

// Swapped out rather than cleared, so that the vectors' own blocks go as well.
void TablesAlone::dropInput()
{
    std::vector<QString>().swap(m_groups);
    std::vector<std::vector<int>>().swap(m_groupTops);
    std::vector<Item>().swap(m_items);
    std::vector<std::pair<int, bool>>().swap(m_pathKeyOrder);
    std::vector<int>().swap(m_parentOrder);
    std::vector<int>().swap(m_groupOrder);
}

void TablesAlone::dropTables()
{
    m_paths = {};
    m_siblings = {};
}
