// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

// What one shown level of a bar should hold: the name on its button, the names of its menu
// entries in order, and the node fields of its button.
struct ShownLevel
{
    QString name;
    QStringList menu;
    QString data;
    int opt = 0;
    QString url;
};

// The shown levels from level 0 down; every level beyond them is hidden.
using ShownLevels = QVector<ShownLevel>;

Q_DECLARE_METATYPE(ShownLevels)
