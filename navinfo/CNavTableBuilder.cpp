// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavTableBuilder.h"

#include <QStringBuilder>

#include <iterator>

namespace {

const QChar kPathSeparator = QLatin1Char('/');
const QChar kKeySeparator = QLatin1Char(':');

// A backslash before every backslash and every `separator`, so that texts joined with
// `separator` can be told apart again. A text without either is shared, not copied.
QString escaped(const QString &text, QChar separator)
{
    const QChar escape = QLatin1Char('\\');
    if (!text.contains(escape) && !text.contains(separator))
        return text;
    QString result;
    result.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == escape || c == separator)
            result += escape;
        result += c;
    }
    return result;
}

} // namespace

CNavTableBuilder::CNavTableBuilder(PathTable &paths, SiblingTable &siblings)
    : m_paths(paths)
    , m_siblings(siblings)
{ }

CNavTableBuilder::SiblingSlot CNavTableBuilder::topSlot(const QString &group)
{
    return SiblingSlot(NavLevelKey{2, escaped(group, kPathSeparator)});
}

CNavTableBuilder::SiblingSlot CNavTableBuilder::childSlot(const SiblingSlot &parent,
                                                          const QString &name, int childCount)
{
    const NavLevelKey &key = parent.key();
    SiblingSlot slot(NavLevelKey{key.level + 1,
                                 key.parentPath % kPathSeparator % escaped(name, kPathSeparator)});
    slot.m_expectedCount = childCount;
    return slot;
}

// The data key ends the name key, so the data is escaped once for both.
void CNavTableBuilder::registerNode(const NavNode &node, const QList<QString> &path,
                                    SiblingSlot &slot)
{
    const QString key = dataKey(node.data);
    storeFirstPath(nameKeyOf(node.name, key), path, m_nameKeyHint);
    storeFirstPath(key, path, m_dataKeyHint);
    append(slot, node);
}

void CNavTableBuilder::registerFolder(const NavNode &folder, const QList<QString> &descendantPath,
                                      SiblingSlot &slot)
{
    storeFirstPath(nameKey(folder.name, folder.data), descendantPath, m_folderKeyHint);
    append(slot, folder);
}

QString CNavTableBuilder::nameKey(const QString &name, const QString &data)
{
    return nameKeyOf(name, dataKey(data));
}

QString CNavTableBuilder::nameKeyOf(const QString &name, const QString &dataKey)
{
    return escaped(name, kKeySeparator) % kKeySeparator % dataKey;
}

QString CNavTableBuilder::dataKey(const QString &data)
{
    return escaped(data, kKeySeparator);
}

NavLevelKey CNavTableBuilder::siblingKey(const QList<QString> &path)
{
    QString parentPath;
    for (int i = 0; i + 1 < path.size(); ++i) {
        if (i > 0)
            parentPath += kPathSeparator;
        parentPath += escaped(path.at(i), kPathSeparator);
    }
    return NavLevelKey{static_cast<int>(path.size()), parentPath};
}

// The first list stored under a key stays. A key that sorts strictly between the hint's key and
// the next one is new, and goes there at once; any other key is looked up, and inserted at the
// place the lookup found, only when it is new. Either way the hint then points at the key.
void CNavTableBuilder::storeFirstPath(const QString &key, const QList<QString> &path,
                                      InsertionHint &hint)
{
    if (hint.valid && hint.position.key() < key) {
        const PathTable::iterator next = std::next(hint.position);
        if (next == m_paths.end() || key < next.key()) {
            hint.position = m_paths.insert(PathTable::const_iterator(next), key, path);
            return;
        }
    }
    PathTable::iterator place = m_paths.lowerBound(key);
    if (place == m_paths.end() || key < place.key())
        place = m_paths.insert(PathTable::const_iterator(place), key, path);
    else if (place.value().isEmpty())
        place.value() = path;
    hint = {place, true};
}

// Nothing copies the table while it is built, and a QMap moves no value when it grows, so a list
// once found stays where it is.
void CNavTableBuilder::append(SiblingSlot &slot, const NavNode &node)
{
    if (!slot.m_list) {
        slot.m_list = &m_siblings[slot.m_key];
        slot.m_list->reserve(slot.m_list->size() + slot.m_expectedCount);
    }
    // Filled in place: on Qt 5 a temporary entry would be copied into the list's own block.
    slot.m_list->append(SiblingEntry());
    SiblingEntry &entry = slot.m_list->last();
    entry.first = node.data;
    entry.second = node;
}
