// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The checker's findings as the lines it prints, and the lines the tests expect of them.

QStringList lines(const QList<CheckReport::Finding> &findings);
QString navigationWarning(const QString &text); // "data/model/NavigationWidget.json: warning: "...
QString navigationError(const QString &text);
QString groupWarning(const QString &text); // "data/model/ButtonGroupWidget.json: warning: "...

// A navigation file whose top-level "items" hold `items`.
QByteArray navigation(const QByteArray &items);
