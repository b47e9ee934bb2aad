// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QList>
#include <QObject>

// The QObjects alive in the process, kept through the object hooks that Qt offers to debugging
// tools. It lets a test count and reach objects that the code under test keeps to itself (a
// bar's navigation model, the plug-in object), and see whether a call creates any object at all.
// One census at a time; it counts only objects made while it exists.
class ObjectCensus
{
public:
    ObjectCensus();
    ~ObjectCensus();
    ObjectCensus(const ObjectCensus &) = delete;
    ObjectCensus &operator=(const ObjectCensus &) = delete;

    // False when this Qt's hook table is not one the census knows; the counts are then empty.
    bool isActive() const;

    // Objects made since the census began, whatever has become of them.
    int constructedCount() const;
    // Live objects whose meta-object bears `className`. Ask only while no object is being
    // constructed or destroyed, so that every object answers with its own meta-object.
    QList<QObject *> liveObjects(const char *className) const;
    int liveCount(const char *className) const { return liveObjects(className).size(); }
};
