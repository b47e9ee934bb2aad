// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavTableSet.h"

namespace {

// A plain pointer, so that the list needs no construction or destruction of its own: it is empty
// whenever no set lives, and a set may even die after the other statics of the process.
CNavTableSet *firstLiveSet = nullptr;

// Bytes that a reading shares with a set need no comparison.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    return a.constData() == b.constData() ? a.size() == b.size() : a == b;
}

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
    for (const CNavTableSet *set = firstLiveSet; set; set = set->m_next) {
        if (sameBytes(set->m_source.navigation, source.navigation)
            && sameBytes(set->m_source.buttonGroups, source.buttonGroups))
            return set;
    }
    return nullptr;
}

const CNavTableSet *CNavTableSet::findButtonGroups(const QByteArray &buttonGroups)
{
    for (const CNavTableSet *set = firstLiveSet; set; set = set->m_next) {
        if (sameBytes(set->m_source.buttonGroups, buttonGroups))
            return set;
    }
    return nullptr;
}

const CNavTableSet *CNavTableSet::latest()
{
    return firstLiveSet;
}
