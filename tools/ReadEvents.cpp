// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ReadEvents.h"

// Turns the events of a read into plain lists and flags that checks can query afterwards. Events
// about a button group go through groupForEvent, which continues the current Group or starts one,
// and events about a whole file go through fileEvents. Item and node events are appended in the
// order they arrive. No handler clears earlier data, so an object should record a single read.
const ReadEvents::Group *ReadEvents::group(const QString &key) const
{
    const auto index = m_groupIndex.constFind(key);
    // The pointer leads into `groups`, so a later event that appends a group can invalidate it.
    return index == m_groupIndex.cend() ? nullptr : &groups.at(*index);
}

// The reader reports the members one after another, so a new key starts a new group.
ReadEvents::Group &ReadEvents::groupForEvent(const QString &key)
{
    // Only the last group is compared: events for a, a, b make two groups, while a, b, a would
    // make three, with the index leading to the later a.
    if (groups.isEmpty() || groups.constLast().key != key) {
        // The size before the append is the new group's index, so this must come first.
        m_groupIndex.insert(key, static_cast<int>(groups.size()));
        groups.append(Group{key, {}, {}, {}, false, {}, {}, {}});
    }
    return groups.last();
}

ReadEvents::FileEvents &ReadEvents::fileEvents(File file)
{
    return file == File::ButtonGroups ? buttonGroupFile : navigationFile;
}

void ReadEvents::fileNotParsed(File file, const QString &filePath, const QJsonParseError &error)
{
    fileEvents(file).filePath = filePath;
    // A set parseError is what marks the file as not read.
    fileEvents(file).parseError = error;
}

void ReadEvents::rootNotAnObject(File file)
{
    fileEvents(file).notAnObject = true;
}

void ReadEvents::groupSkipped(const QString &key, GroupSkip reason, const QJsonValue &value)
{
    Group &group = groupForEvent(key);
    group.skip = reason;
    group.skipValue = value;
}

void ReadEvents::groupMemberMistyped(const QString &key, const Member &member)
{
    groupForEvent(key).mistyped.append(member);
}

void ReadEvents::groupCounted(const QString &key, const QString &name, const QString &claimList)
{
    Group &group = groupForEvent(key);
    group.counts = true;
    group.name = name;
    group.claimList = claimList;
}

void ReadEvents::positionClaimed(const QString &key, int position, const QString &replacedKey)
{
    groupForEvent(key).claims.append({position, replacedKey});
}

void ReadEvents::itemsMissing()
{
    noItems = true;
}

void ReadEvents::topLevelItemCount(int count)
{
    topLevelItems = count;
}

void ReadEvents::itemMemberMistyped(const ItemPosition &position, const Member &member)
{
    mistypedItemMembers.append({position, member});
}

void ReadEvents::itemSkipped(const SkippedItem &item)
{
    skippedItems.append(item);
}

void ReadEvents::nodeRegistered(const Registration &registration)
{
    registrations.append(registration);
}
