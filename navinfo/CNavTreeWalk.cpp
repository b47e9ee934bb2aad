// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavTreeWalk.h"

#include "NavReadObserver.h"

using namespace NavJsonMembers;

namespace {

// The element at `position`, left in `items` as null. Once nothing else holds the array, the
// element's part of the parsed document is freed as soon as the caller lets go of it.
QJsonValue takeElement(QJsonArray &items, int position)
{
    QJsonValue element = items.at(position);
    items.replace(position, QJsonValue());
    return element;
}

// `path` followed by `name`, in a list of exactly that length: the path table keeps one per node.
QList<QString> extendedPath(const QList<QString> &path, const QString &name)
{
    QList<QString> extended;
    extended.reserve(path.size() + 1);
    extended.append(path);
    extended.append(name);
    return extended;
}

NavNode nodeOf(const QJsonObject &item, const MemberCheck &check)
{
    NavNode node;
    node.name = textMember(item, QLatin1String("name"), check);
    node.data = textMember(item, QLatin1String("data"), check);
    node.opt = intMember(item, QLatin1String("opt"), check);
    node.url = textMember(item, QLatin1String("url"), check);
    return node;
}

void notifySkipped(Observer *observer, const ItemIndex &index, const QString &name,
                   Observer::ItemSkip reason, const QJsonValue &value, const QJsonObject &item)
{
    if (observer)
        observer->itemSkipped({index.position(), name, reason, value, item});
}

// An element that is no object reads as an empty object, whose "used" is 0.
void notifyUnused(Observer *observer, const ItemIndex &index, const QJsonValue &element)
{
    if (!observer)
        return;
    const QJsonObject item = element.toObject();
    if (element.isObject())
        notifySkipped(observer, index, textMember(item, QLatin1String("name")),
                      Observer::ItemSkip::NotUsed, item.value(QLatin1String("used")), item);
    else
        notifySkipped(observer, index, QString(), Observer::ItemSkip::NotAnObject, element, item);
}

void notifyFolderWithoutGraph(Observer *observer, const ItemIndex &index, const NavNode &folder,
                              const QJsonObject &item)
{
    if (observer && folder.data.isEmpty())
        notifySkipped(observer, index, folder.name, Observer::ItemSkip::FolderWithoutGraph,
                      QJsonValue::Undefined, item);
}

void notifyDeeperItems(Observer *observer, const ItemIndex &index, const NavNode &node,
                       const QJsonObject &item)
{
    if (!observer)
        return;
    const QJsonValue deeper = item.value(QLatin1String("items"));
    if (!deeper.toArray().isEmpty())
        notifySkipped(observer, index, node.name, Observer::ItemSkip::DeeperItems, deeper, item);
}

void notifyRegistered(Observer *observer, const ItemIndex &index, const QList<QString> &path,
                      const NavNode &node, const ItemIndex *adoptedFrom = nullptr)
{
    if (observer)
        observer->nodeRegistered(
                {index.position(), path, node,
                 adoptedFrom ? adoptedFrom->position() : Observer::ItemPosition()});
}

} // namespace

CNavTreeWalk::CNavTreeWalk(const QMap<int, QString> &groups, CNavTableBuilder &tables,
                           NavReadObserver *observer)
    : m_groups(groups)
    , m_tables(tables)
    , m_observer(observer)
{ }

void CNavTreeWalk::walk(QJsonArray &topItems)
{
    for (int position = 0; position < topItems.size(); ++position) {
        const QJsonValue element = takeElement(topItems, position);
        const QJsonObject item = element.toObject();
        Frame frame;
        frame.index = ItemIndex().below(position);
        if (!isUsed(item)) {
            notifyUnused(m_observer, frame.index, element);
            continue; // unused items still take up their position
        }
        const QString group = m_groups.value(position);
        CNavTableBuilder::SiblingSlot slot = CNavTableBuilder::topSlot(group);
        frame.slot = &slot;
        readItem(item, frame, QList<QString>{group});
    }
}

// A node with a graph of its own is registered; a folder (no data of its own) is registered
// once its first used descendant with a graph is, which is still before its later siblings are
// read. An item of the last level without a graph is never registered.
void CNavTreeWalk::readItem(const QJsonObject &item, Frame &frame, const QList<QString> &parentPath)
{
    frame.node = nodeOf(item, {m_observer, nullptr, &frame.index});
    const bool lastLevel = frame.index.depth == kLevels;
    if (lastLevel && frame.node.data.isEmpty()) {
        notifySkipped(m_observer, frame.index, frame.node.name,
                      Observer::ItemSkip::LeafWithoutGraph, QJsonValue::Undefined, item);
        return;
    }
    frame.path = extendedPath(parentPath, frame.node.name);
    if (!frame.node.data.isEmpty()) {
        m_tables.registerNode(frame.node, frame.path, *frame.slot);
        notifyRegistered(m_observer, frame.index, frame.path, frame.node);
        if (lastLevel)
            notifyDeeperItems(m_observer, frame.index, frame.node, item);
        adoptUpwards(frame);
    }
    if (lastLevel)
        return;
    readChildren(item, frame);
    notifyFolderWithoutGraph(m_observer, frame.index, frame.node, item);
}

void CNavTreeWalk::readChildren(const QJsonObject &item, Frame &frame)
{
    const QJsonArray children = childItems(item, {m_observer, nullptr, &frame.index});
    if (children.isEmpty())
        return;
    CNavTableBuilder::SiblingSlot slot
            = CNavTableBuilder::childSlot(*frame.slot, frame.node.name, children.size());
    for (int i = 0; i < children.size(); ++i) {
        const QJsonValue element = children.at(i);
        const QJsonObject child = element.toObject();
        Frame childFrame;
        childFrame.index = frame.index.below(i);
        if (!isUsed(child)) {
            notifyUnused(m_observer, childFrame.index, element);
            continue; // nothing below an unused item is read
        }
        childFrame.parent = &frame;
        childFrame.slot = &slot;
        readItem(child, childFrame, frame.path);
    }
}

// Each folder above a node that registers a graph takes that graph, with the node's option
// number and address, while it has none of its own: up to the first ancestor that has one.
void CNavTreeWalk::adoptUpwards(const Frame &registered)
{
    for (Frame *folder = registered.parent; folder && folder->node.data.isEmpty();
         folder = folder->parent) {
        folder->node.data = registered.node.data;
        folder->node.opt = registered.node.opt;
        folder->node.url = registered.node.url;
        m_tables.registerFolder(folder->node, registered.path, *folder->slot);
        notifyRegistered(m_observer, folder->index, folder->path, folder->node, &registered.index);
    }
}
