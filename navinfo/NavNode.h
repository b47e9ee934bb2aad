// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

// One navigation node as the bar shows it and reports it to the host.
struct NavNode
{
    QString name; // shown on a level button and as a menu entry
    QString data; // the node's graph, relative to the picture directory
    int opt = 0; // handed to the host unchanged
    QString url; // handed to the host unchanged
};
