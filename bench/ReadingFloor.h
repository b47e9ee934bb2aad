// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QtGlobal>

// The least that any model of the active installation's two files must do: read their bytes,
// parse them with QJsonDocument and visit the members of every button group and every item
// once, as the model's readers take them (texts with toString, numbers with toInt, child lists
// with toArray). What it returns (a count of the characters seen) only keeps the work from
// being optimised away.
class ReadingFloor
{
public:
    static qint64 visitInstallation();
};
