// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "NavNode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

struct QJsonParseError;

// Told of each decision that the readers of CNavInfoManage take, in the order they take it, so
// that a tool can explain what the model holds without deciding it again. The bar passes none.
// Every function does nothing unless overridden.
class NavReadObserver
{
public:
    enum class File { ButtonGroups, Navigation };

    // What the reading takes a member for: a member of another JSON type reads as an empty text,
    // as 0 or as an empty array.
    enum class MemberType { Text, WholeNumber, Array };

    // Why a member of the button-group file counts for nothing.
    enum class GroupSkip {
        Separator, // its key is "separator"
        NotAnObject, // the member's value is no object (so its "used" reads as 0)
        NotUsed, // its "used" is not 1
        OptNotTwo, // its "opt" is not 2
    };

    // Why an item of the navigation file, or what lies below it, is not read into the tables.
    enum class ItemSkip {
        NotAnObject, // the element is no object (so its "used" reads as 0)
        NotUsed, // its "used" is not 1; nothing below it is read either
        LeafWithoutGraph, // an item of the third level without "data"
        FolderWithoutGraph, // no used item below it has a graph it could open
        DeeperItems, // a third-level item's own "items", which are never read
    };

    // Where an item stands: its index in the "items" array of each level, from the top down.
    using ItemPosition = QList<int>;

    struct Member
    {
        QString key;
        QJsonValue value;
        MemberType readAs = MemberType::Text;
    };

    struct SkippedItem
    {
        ItemPosition position;
        QString name; // as the reader reads it; empty for an element that is no object
        ItemSkip reason = ItemSkip::NotUsed;
        // What the decision rests on: the element itself (NotAnObject), its "used" (NotUsed), its
        // "items" (DeeperItems); undefined otherwise.
        QJsonValue value{QJsonValue::Undefined};
        QJsonObject item; // the element, read as an object
    };

    struct Registration
    {
        ItemPosition position;
        QList<QString> path; // the node's own path list: the group name, then the names down to it
        NavNode node; // as the sibling table lists it
        // A folder's: where the descendant stands whose graph, option number and address it took.
        ItemPosition adoptedFrom;
    };

    virtual ~NavReadObserver();

    // "items[1].items[0]" for the position {1, 0}.
    static QString positionText(const ItemPosition &position);

    // Either file. A file that does not open reads as empty input, which does not parse.
    virtual void fileNotParsed(File file, const QString &filePath, const QJsonParseError &error);
    virtual void rootNotAnObject(File file);

    // The button-group file, member by member in the sorted order of their keys.
    virtual void groupSkipped(const QString &key, GroupSkip reason, const QJsonValue &value);
    virtual void groupMemberMistyped(const QString &key, const Member &member);
    // A group that counts, before the positions it claims.
    virtual void groupCounted(const QString &key, const QString &name, const QString &claimList);
    // `replacedKey` is the group whose earlier claim this one replaces, or empty.
    virtual void positionClaimed(const QString &key, int position, const QString &replacedKey);

    // The navigation file.
    virtual void itemsMissing();
    virtual void topLevelItemCount(int count);
    // `position` is empty for the "items" of the top-level object.
    virtual void itemMemberMistyped(const ItemPosition &position, const Member &member);
    virtual void itemSkipped(const SkippedItem &item);
    // A node filed in the sibling table; a folder when it adopts its descendant's graph.
    virtual void nodeRegistered(const Registration &registration);
};
