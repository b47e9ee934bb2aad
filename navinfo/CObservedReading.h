// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

class NavReadObserver;

// The reading of the installation's two configuration files by the rules a model reads them
// with, for a tool that explains what a model holds: it tells an observer of every decision, in
// the order the model takes them, and keeps nothing. The model itself never reports to anyone.
class CObservedReading final
{
public:
    // Reads the files that a model constructed now would read.
    static void read(NavReadObserver &observer);
};
