// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavTreeWalk.h"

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

} // namespace

CNavTreeWalk::CNavTreeWalk(const QMap<int, QString> &groups, CNavTableBuilder &tables,
                           NavReadObserver *observer)
    : m_groups(groups)
    , m_tables(tables)
    , m_observer(observer)
{ }

// Only the document and the array share the top-level items (no object of the document is kept),
// so that each item's part of the parsed tree goes as soon as it has been read.
void CNavTreeWalk::walk(QJsonDocument &document)
{
    if (!document.object().contains(QLatin1String("items"))) {
        tellNoItems(document);
        return;
    }
    QJsonArray topItems = childItems(document.object(), MemberCheck{m_observer});
    if (m_observer)
        m_observer->topLevelItemCount(topItems.size());
    document = QJsonDocument();
    for (int position = 0; position < topItems.size(); ++position)
        readTopItem(takeElement(topItems, position), position);
}

// Unused top-level items still take up their position.
void CNavTreeWalk::readTopItem(const QJsonValue &element, int position)
{
    Frame frame;
    frame.index = ItemIndex().below(position);
    const QJsonObject item = element.toObject();
    if (!isRead(element, item, frame.index))
        return;
    // A top-level item's paths begin with the name of the group that claims its position.
    const QString group = m_groups.value(position);
    CNavTableBuilder::SiblingSlot slot = CNavTableBuilder::topSlot(group);
    frame.slot = &slot;
    readItem(item, frame, QList<QString>{group});
}

// An item whose "used" is not 1 is skipped with everything below it. An element that is no
// object reads as an empty object, whose "used" is 0.
bool CNavTreeWalk::isRead(const QJsonValue &element, const QJsonObject &item,
                          const ItemIndex &index) const
{
    if (isUsed(item))
        return true;
    tellUnused(index, element);
    return false;
}

// A node with a graph of its own is registered; a folder (no data of its own) is registered
// once its first used descendant with a graph is, which is still before its later siblings are
// read. An item of the last level without a graph is never registered.
void CNavTreeWalk::readItem(const QJsonObject &item, Frame &frame, const QList<QString> &parentPath)
{
    frame.node = nodeOf(item, membersOf(frame.index));
    const bool lastLevel = frame.index.depth == kLevels;
    if (lastLevel && frame.node.data.isEmpty()) {
        tellSkipped(frame.index, frame.node.name, ItemSkip::LeafWithoutGraph, item);
        return;
    }
    frame.path = extendedPath(parentPath, frame.node.name);
    if (!frame.node.data.isEmpty())
        registerWithGraph(frame, item);
    if (!lastLevel)
        readChildren(item, frame);
}

// The "items" of an item of the last level are never read.
void CNavTreeWalk::registerWithGraph(Frame &frame, const QJsonObject &item)
{
    m_tables.registerNode(frame.node, frame.path, *frame.slot);
    tellRegistered(frame);
    if (frame.index.depth == kLevels)
        tellDeeperItems(frame, item);
    adoptUpwards(frame);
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
        tellRegistered(*folder, &registered);
    }
}

// A folder that none of its used descendants gives a graph is registered nowhere.
void CNavTreeWalk::readChildren(const QJsonObject &item, Frame &frame)
{
    const QJsonArray children = childItems(item, membersOf(frame.index));
    if (!children.isEmpty()) {
        CNavTableBuilder::SiblingSlot slot
                = CNavTableBuilder::childSlot(*frame.slot, frame.node.name, children.size());
        for (int i = 0; i < children.size(); ++i) {
            const QJsonValue element = children.at(i);
            const QJsonObject child = element.toObject();
            Frame childFrame;
            childFrame.index = frame.index.below(i);
            if (!isRead(element, child, childFrame.index))
                continue;
            childFrame.parent = &frame;
            childFrame.slot = &slot;
            readItem(child, childFrame, frame.path);
        }
    }
    if (frame.node.data.isEmpty())
        tellSkipped(frame.index, frame.node.name, ItemSkip::FolderWithoutGraph, item);
}

MemberCheck CNavTreeWalk::membersOf(const ItemIndex &index) const
{
    return MemberCheck{m_observer, nullptr, &index};
}

void CNavTreeWalk::tellNoItems(const QJsonDocument &document) const
{
    if (!m_observer)
        return;
    if (document.isObject())
        m_observer->itemsMissing();
    else
        m_observer->rootNotAnObject(NavReadObserver::File::Navigation);
}

void CNavTreeWalk::tellDeeperItems(const Frame &frame, const QJsonObject &item) const
{
    if (!m_observer)
        return;
    const QJsonValue deeper = item.value(QLatin1String("items"));
    if (!deeper.toArray().isEmpty())
        tellSkipped(frame.index, frame.node.name, ItemSkip::DeeperItems, item, deeper);
}

void CNavTreeWalk::tellUnused(const ItemIndex &index, const QJsonValue &element) const
{
    if (!m_observer)
        return;
    const QJsonObject item = element.toObject();
    if (element.isObject())
        tellSkipped(index, textMember(item, QLatin1String("name")), ItemSkip::NotUsed, item,
                    item.value(QLatin1String("used")));
    else
        tellSkipped(index, QString(), ItemSkip::NotAnObject, item, element);
}

void CNavTreeWalk::tellSkipped(const ItemIndex &index, const QString &name, ItemSkip reason,
                               const QJsonObject &item, const QJsonValue &value) const
{
    if (m_observer)
        m_observer->itemSkipped({index.position(), name, reason, value, item});
}

void CNavTreeWalk::tellRegistered(const Frame &frame, const Frame *adoptedFrom) const
{
    if (m_observer)
        m_observer->nodeRegistered(
                {frame.index.position(), frame.path, frame.node,
                 adoptedFrom ? adoptedFrom->index.position() : NavReadObserver::ItemPosition()});
}
