// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "NavReadObserver.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <array>

// How the readers take the members of a button group or an item: each member with its default
// when absent or of another JSON type, and an observer, when there is one, told of every member
// that its JSON type turns into the default.
namespace NavJsonMembers {

// Where the reader stands in the navigation file: cheap to carry through the walk, and turned
// into an observer's ItemPosition only when there is an observer.
struct ItemIndex
{
    std::array<int, 3> indices{};
    int depth = 0;

    ItemIndex below(int index) const
    {
        ItemIndex child = *this;
        child.indices[static_cast<size_t>(depth)] = index;
        ++child.depth;
        return child;
    }

    NavReadObserver::ItemPosition position() const
    {
        return NavReadObserver::ItemPosition(indices.cbegin(), indices.cbegin() + depth);
    }
};

// Members of a button group are named by its key, members of an item by its index, and those of
// the navigation file's top-level object by neither.
struct MemberCheck
{
    NavReadObserver *observer = nullptr;
    const QString *groupKey = nullptr;
    const ItemIndex *item = nullptr;

    void mistyped(QLatin1String key, const QJsonValue &value,
                  NavReadObserver::MemberType readAs) const
    {
        const NavReadObserver::Member member{QString(key), value, readAs};
        if (groupKey)
            observer->groupMemberMistyped(*groupKey, member);
        else
            observer->itemMemberMistyped(item ? item->position() : NavReadObserver::ItemPosition(),
                                         member);
    }
};

inline int intMember(const QJsonObject &object, QLatin1String key, const MemberCheck &check = {})
{
    const QJsonValue value = object.value(key);
    // The default stands in for every value that is not a whole number within range.
    if (check.observer && !value.isUndefined() && value.toInt(0) != value.toInt(1))
        check.mistyped(key, value, NavReadObserver::MemberType::WholeNumber);
    return value.toInt(0);
}

inline QString textMember(const QJsonObject &object, QLatin1String key,
                          const MemberCheck &check = {})
{
    const QJsonValue value = object.value(key);
    if (check.observer && !value.isUndefined() && !value.isString())
        check.mistyped(key, value, NavReadObserver::MemberType::Text);
    return value.toString();
}

inline QJsonArray childItems(const QJsonObject &item, const MemberCheck &check = {})
{
    const QJsonValue value = item.value(QLatin1String("items"));
    if (check.observer && !value.isUndefined() && !value.isArray())
        check.mistyped(QLatin1String("items"), value, NavReadObserver::MemberType::Array);
    return value.toArray();
}

inline bool isUsed(const QJsonObject &item)
{
    return intMember(item, QLatin1String("used")) == 1;
}

} // namespace NavJsonMembers
