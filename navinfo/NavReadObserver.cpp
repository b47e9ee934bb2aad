// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "NavReadObserver.h"

#include <QStringList>

// Supplies the do-nothing defaults behind the readers' notifications and the text form of an
// item's position. The destructor is defined here, out of line, which under the Itanium C++ ABI
// also places the class's vtable here.
NavReadObserver::~NavReadObserver() = default;

QString NavReadObserver::positionText(const ItemPosition &position)
{
    // One step per level, top down; an empty position, the top-level object's, gives an empty
    // text.
    QStringList steps;
    for (const int index : position)
        steps.append(QStringLiteral("items[%1]").arg(index));
    return steps.join(QLatin1Char('.'));
}

// Empty bodies instead of pure virtuals let an observer override just the calls it needs.
void NavReadObserver::fileNotParsed(File, const QString &, const QJsonParseError &) { }
void NavReadObserver::rootNotAnObject(File) { }
void NavReadObserver::groupSkipped(const QString &, GroupSkip, const QJsonValue &) { }
void NavReadObserver::groupMemberMistyped(const QString &, const Member &) { }
void NavReadObserver::groupCounted(const QString &, const QString &, const QString &) { }
void NavReadObserver::positionClaimed(const QString &, int, const QString &) { }
void NavReadObserver::itemsMissing() { }
void NavReadObserver::topLevelItemCount(int) { }
void NavReadObserver::itemMemberMistyped(const ItemPosition &, const Member &) { }
void NavReadObserver::itemSkipped(const SkippedItem &) { }
void NavReadObserver::nodeRegistered(const Registration &) { }
