// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavTableSharing.h"

#include <QExplicitlySharedDataPointer>

#include <optional>

namespace {

// What one model's readers have read, for as long as the model lives.
struct Holder
{
    const CNavInfoManage *model = nullptr;
    // The bytes whose reading the model's group table holds, and nothing else; none when the
    // table holds more, or was not read.
    std::optional<QByteArray> groupBytes;
    // Whether the last navigation reading started on empty tables over those groups.
    bool freshTables = false;
    QExplicitlySharedDataPointer<const CNavTableSet> set;
    Holder *next = nullptr;
};

// A plain pointer, so that the list needs no construction or destruction of its own: it is empty
// whenever no model lives, and a model may even die after the other statics of the process.
Holder *firstHolder = nullptr;

Holder *findHolder(const CNavInfoManage &model)
{
    for (Holder *holder = firstHolder; holder; holder = holder->next) {
        if (holder->model == &model)
            return holder;
    }
    return nullptr;
}

Holder &holderOf(const CNavInfoManage &model)
{
    if (Holder *holder = findHolder(model))
        return *holder;
    Holder *holder = new Holder;
    holder->model = &model;
    holder->next = firstHolder;
    firstHolder = holder;
    return *holder;
}

} // namespace

QByteArray CNavTableSharing::likelyGroupBytes(const CNavTableSet::GroupTable &groups)
{
    const CNavTableSet *latest = groups.isEmpty() ? CNavTableSet::latest() : nullptr;
    return latest ? latest->source().buttonGroups : QByteArray();
}

QByteArray CNavTableSharing::likelyNavigationBytes(const CNavInfoManage &model,
                                                   const CNavTableSet::PathTable &paths,
                                                   const CNavTableSet::SiblingTable &siblings)
{
    const Holder *holder = findHolder(model);
    if (!holder || !holder->groupBytes || !paths.isEmpty() || !siblings.isEmpty())
        return QByteArray();
    const CNavTableSet *live = CNavTableSet::findButtonGroups(*holder->groupBytes);
    return live ? live->source().navigation : QByteArray();
}

bool CNavTableSharing::takeGroups(const CNavInfoManage &model, const QByteArray &bytes,
                                  CNavTableSet::GroupTable &groups)
{
    Holder &holder = holderOf(model);
    if (!groups.isEmpty()) {
        holder.groupBytes.reset();
        return false;
    }
    const CNavTableSet *live = CNavTableSet::findButtonGroups(bytes);
    if (!live) {
        holder.groupBytes = bytes;
        return false;
    }
    // The set's copy of the bytes, so that the model keeps none of its own.
    holder.groupBytes = live->source().buttonGroups;
    groups = live->groups();
    return true;
}

void CNavTableSharing::groupsNotParsed(const CNavInfoManage &model)
{
    holderOf(model).groupBytes.reset();
}

bool CNavTableSharing::takeTables(const CNavInfoManage &model, const QByteArray &bytes,
                                  CNavTableSet::PathTable &paths,
                                  CNavTableSet::SiblingTable &siblings)
{
    Holder &holder = holderOf(model);
    holder.freshTables = holder.groupBytes && paths.isEmpty() && siblings.isEmpty();
    if (!holder.freshTables)
        return false;
    const CNavTableSet *live = CNavTableSet::find({*holder.groupBytes, bytes});
    if (!live)
        return false;
    holder.set = live;
    paths = live->paths();
    siblings = live->siblings();
    return true;
}

void CNavTableSharing::shareTables(const CNavInfoManage &model, const QByteArray &bytes,
                                   const CNavTableSet::GroupTable &groups,
                                   const CNavTableSet::PathTable &paths,
                                   const CNavTableSet::SiblingTable &siblings)
{
    Holder &holder = holderOf(model);
    if (holder.freshTables)
        holder.set = new CNavTableSet({*holder.groupBytes, bytes}, groups, paths, siblings);
}

void CNavTableSharing::release(const CNavInfoManage &model)
{
    for (Holder **link = &firstHolder; *link; link = &(*link)->next) {
        if ((*link)->model == &model) {
            Holder *gone = *link;
            *link = gone->next;
            delete gone;
            return;
        }
    }
}
