// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavTableSet.h"

namespace {

// A plain pointer, so that the list needs no construction or destruction of its own: it is empty
// whenever no set lives, and a set may even die after the other statics of the process.
CNavTableSet *firstLiveSet = nullptr;

} // namespace

CNavTableSet::CNavTableSet(const Source &source, const GroupTable &groups, const PathTable &paths,
                           const SiblingTable &siblings)
    : m_source(source)
    , m_groups(groups)
    , m_paths(paths)
    , m_siblings(siblings)
    , m_next(firstLiveSet)
{
    if (m_next)
        m_next->m_previous = this;
    firstLiveSet = this;
}

CNavTableSet::~CNavTableSet()
{
    if (m_previous)
        m_previous->m_next = m_next;
    else
        firstLiveSet = m_next;
    if (m_next)
        m_next->m_previous = m_previous;
}

const CNavTableSet *CNavTableSet::find(const Source &source)
{
    return find([&source](const Source &live) {
        return live.navigation == source.navigation && live.buttonGroups == source.buttonGroups;
    });
}

const CNavTableSet *CNavTableSet::find(const std::function<bool(const Source &)> &matches)
{
    for (const CNavTableSet *set = firstLiveSet; set; set = set->m_next) {
        if (matches(set->m_source))
            return set;
    }
    return nullptr;
}
