// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "ObjectCensus.h"

#include <QSet>

#include <cstring>
#include <mutex>

// QtCore exports its hook table for debugging tools; its layout is fixed by version 1 and up.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// Keeps a set of live QObjects by putting two callbacks into Qt's hook table, which Qt calls as
// objects are made and destroyed. The callbacks are plain functions without a context argument, so
// they share one static Registry with the census, under its mutex. The constructor resets the
// registry before it installs the hooks, and the destructor removes the hooks before it empties
// the set.
enum HookIndex { HookDataVersion = 0, HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };

struct Registry
{
    std::mutex mutex;
    QSet<QObject *> live;
    int constructed = 0;
    bool active = false;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

void objectAdded(QObject *object)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Qt calls this from QObject's own constructor, when the derived parts do not exist yet, so
    // only the pointer is stored.
    r.live.insert(object);
    ++r.constructed;
}

void objectRemoved(QObject *object)
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // An object older than the census is not in the set, and removing it does nothing.
    r.live.remove(object);
}

bool hookTableKnown()
{
    // The size must exceed the highest index used: with 4 entries the last index is 3, and slot 4
    // would lie outside.
    return qtHookData[HookDataVersion] >= 1 && qtHookData[HookDataSize] > RemoveQObject;
}

} // namespace

ObjectCensus::ObjectCensus()
{
    if (!hookTableKnown() || qtHookData[AddQObject] || qtHookData[RemoveQObject])
        return;
    Registry &r = registry();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.live.clear();
        r.constructed = 0;
        r.active = true;
    }
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
}

ObjectCensus::~ObjectCensus()
{
    if (!isActive())
        return;
    qtHookData[AddQObject] = 0;
    qtHookData[RemoveQObject] = 0;
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.live.clear();
    r.active = false;
}

bool ObjectCensus::isActive() const
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.active;
}

int ObjectCensus::constructedCount() const
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.constructed;
}

QList<QObject *> ObjectCensus::liveObjects(const char *className) const
{
    Registry &r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    QList<QObject *> found;
    for (QObject *object : qAsConst(r.live)) {
        // The name must match exactly, so an object whose derived class has its own meta-object is
        // not found under its base's name.
        if (std::strcmp(object->metaObject()->className(), className) == 0)
            found.append(object);
    }
    return found;
}
