// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "NavReadObserver.h"

#include <QDir>
#include <QJsonValue>
#include <QString>

// The words the checks put the readers' decisions in, where more than one check needs them.
class FindingText final
{
public:
    // "null", "true", "1.5", "the string "1"", "an array", "an object", "missing".
    static QString value(const QJsonValue &value);
    // Why a member does not hold the number the reader requires: "has no "used"", ""opt" is 1,
    // not 2", ""used" is the string "1", not the number 1".
    static QString notTheNumber(const QString &key, const QJsonValue &value, int required);
    // A member that the reader reads as a default because of its JSON type.
    static QString mistyped(const NavReadObserver::Member &member);
    // A fact about the model that its reader did not report: a fault of the checker or of the
    // model, not of the installation.
    static QString internalError(const QString &what);
    // `path` relative to the installation's root, or as it stands where it lies outside it.
    static QString fileName(const QDir &rootDir, const QString &path);
    // "1 item", "3 items".
    static QString items(int count);
    // A name as the report quotes it: as it is, but for one longer than NameCheck takes for a
    // name, of which the start stands for the whole, so that such a name does not fill the
    // report: "Pump Pump Pump ... (12000 characters)".
    static QString name(const QString &name);
    // The names of a path the bar shows, from the top down: "Plant > Tanks > T1", each quoted as
    // name() quotes it, with an empty name (the first name of a path whose position no group
    // claims) as "", and a path of no names as "(none)".
    static QString path(const QList<QString> &names);
};
