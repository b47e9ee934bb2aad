// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QString>

// The host's own look at the installation's navigation tree: it reads "NavigationWidget.json"
// only to find where to start when the user names no graph.
class NavigationFile
{
public:
    explicit NavigationFile(const QString &filePath);

    // Whether the file is one the bar reads: a regular file (links followed) that opens, within
    // the bar's size limit.
    bool isReadable() const;
    // The graph of the first item that opens one, in the order the bar reads the tree (an item,
    // then its children, then its next sibling; unused items skipped). Empty when there is none
    // or the file cannot be read.
    QString firstGraph() const;

private:
    QString m_filePath;
};
