// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CNavInfoManage.h"

#include <QString>

// The keys under which the navigation model files a node in its path table, as the bar forms
// them to look a graph up: the name key (name and data) and the data key. The fuzz targets form
// every key here, through the model's own functions.
inline QString nameKeyOf(const QString &name, const QString &data)
{
    return CNavInfoManage::nameKey(name, data);
}

inline QString dataKeyOf(const QString &data)
{
    return CNavInfoManage::dataKey(data);
}
