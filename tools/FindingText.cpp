// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "FindingText.h"

#include "NameCheck.h"

#include <QStringList>

// Turns JSON values, names, paths and counts into the phrases that findings are made of. The
// functions keep no state and build on one another: value() words a single JSON value, and
// notTheNumber() and mistyped() set that wording beside what the reader wanted. In the same way
// name() shortens one name and path() joins names that have gone through it. A change to value()
// or name() therefore shows in the findings of several checks at once.
QString FindingText::value(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // The default format keeps six significant digits: 1.5 stays "1.5", while 1234567 becomes
        // "1.23457e+06".
        return QString::number(value.toDouble());
    case QJsonValue::String:
        return QStringLiteral("the string \"%1\"").arg(value.toString());
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    // An absent member arrives as Undefined and takes the return after the switch.
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("missing");
}

QString FindingText::notTheNumber(const QString &key, const QJsonValue &value, int required)
{
    if (value.isUndefined())
        return QStringLiteral("has no \"%1\"").arg(key);
    const QString number = QString::number(required);
    // A number of the wrong value needs only the other number beside it. For other types the words
    // "the number" are added, so that the string "1" is not confused with 1.
    if (value.isDouble())
        return QStringLiteral("\"%1\" is %2, not %3").arg(key, FindingText::value(value), number);
    return QStringLiteral("\"%1\" is %2, not the number %3")
            .arg(key, FindingText::value(value), number);
}

QString FindingText::mistyped(const NavReadObserver::Member &member)
{
    const QString is = QStringLiteral("\"%1\" is %2").arg(member.key, value(member.value));
    switch (member.readAs) {
    case NavReadObserver::MemberType::Text:
        return is + QStringLiteral(", not a string: the bar reads an empty text");
    case NavReadObserver::MemberType::WholeNumber:
        // A double can only be here for not being whole, so 2.5 gives "not a whole number", while
        // a string or an array gives "not a number".
        return is
                + (member.value.isDouble() ? QStringLiteral(", not a whole number")
                                           : QStringLiteral(", not a number"))
                + QStringLiteral(": the bar reads 0");
    case NavReadObserver::MemberType::Array:
        break;
    }
    return is + QStringLiteral(", not an array: the bar reads no items below this one");
}

QString FindingText::fileName(const QDir &rootDir, const QString &path)
{
    const QString relative = rootDir.relativeFilePath(path);
    // The slash is part of the test, so an entry inside the root whose name merely starts with two
    // dots, such as "..data", still counts as inside.
    const bool outside
            = relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"));
    return outside ? path : relative;
}

QString FindingText::items(int count)
{
    return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}

QString FindingText::name(const QString &name)
{
    constexpr int kShownStart = 60;
    const int length = NameCheck::length(name);
    if (length <= NameCheck::kLongestName)
        return name;
    // Never half of a surrogate pair.
    int end = kShownStart;
    // This reads the unit at index 59, so a name longer than kLongestName must have at least 60
    // UTF-16 units; keep that in mind when changing either constant. If that unit is the first
    // half of a pair, the cut moves back to 59 units.
    if (name.at(end - 1).isHighSurrogate())
        --end;
    return QStringLiteral("%1... (%2 characters)").arg(name.left(end)).arg(length);
}

QString FindingText::path(const QList<QString> &names)
{
    if (names.isEmpty())
        return QStringLiteral("(none)");
    QStringList shown;
    for (const QString &name : names)
        shown.append(name.isEmpty() ? QStringLiteral("\"\"") : FindingText::name(name));
    return shown.join(QStringLiteral(" > "));
}

QString FindingText::internalError(const QString &what)
{
    return QStringLiteral("internal error of breadcrumb-check, not a fault of the installation: ")
            + what;
}
