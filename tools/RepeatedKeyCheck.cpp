// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "RepeatedKeyCheck.h"

#include "JsonMemberScanner.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace {

struct TextPosition
{
    int line = 1;
    int column = 1; // in characters, as the report gives the position of a parse error

    QString text() const { return QStringLiteral("%1:%2").arg(line).arg(column); }
    bool operator<(const TextPosition &other) const
    {
        return line != other.line ? line < other.line : column < other.column;
    }
};

} // namespace

// Qt 5's QList keeps a type it may not move with memmove in a heap block of its own per element.
Q_DECLARE_TYPEINFO(TextPosition, Q_MOVABLE_TYPE);

namespace {

// The keys of the objects that are open, as the scan comes to them.
struct ObjectKeys
{
    QString path; // "items[1].items", as the report names items; empty for the top level
    QList<QString> keys; // in the order of their first place
    QHash<QString, QList<TextPosition>> places;
};

struct RepeatedKey
{
    TextPosition last;
    QString where;
    QString key;
    QList<TextPosition> earlier;
};

// Collects each object's keys while it is open, and those that repeat once it closes.
class KeyCollector final : public JsonMemberScanner::Visitor
{
public:
    QList<RepeatedKey> repeatedKeys(const QByteArray &bytes)
    {
        JsonMemberScanner::scan(bytes, *this);
        std::sort(m_repeated.begin(), m_repeated.end(),
                  [](const RepeatedKey &a, const RepeatedKey &b) { return a.last < b.last; });
        return m_repeated;
    }

private:
    void member(const JsonMemberScanner::Member &member) override
    {
        ObjectKeys &object = m_open[member.object];
        object.path = member.objectPath;
        QList<TextPosition> &places = object.places[member.key];
        if (places.isEmpty())
            object.keys.append(member.key);
        places.append({member.keyPlace.line, member.keyPlace.column});
    }

    void objectClosed(int objectNumber) override
    {
        const ObjectKeys object = m_open.take(objectNumber);
        for (const QString &key : object.keys) {
            QList<TextPosition> places = object.places.value(key);
            if (places.size() < 2)
                continue;
            const TextPosition last = places.takeLast();
            m_repeated.append({last, object.path, key, places});
        }
    }

    QHash<int, ObjectKeys> m_open;
    QList<RepeatedKey> m_repeated;
};

QString placesText(const QList<TextPosition> &places)
{
    QStringList texts;
    for (const TextPosition &place : places)
        texts.append(place.text());
    return texts.join(QStringLiteral(", "));
}

} // namespace

RepeatedKeyCheck::RepeatedKeyCheck(const QString &relativePath, const QByteArray &bytes)
    : m_relativePath(relativePath)
    , m_bytes(bytes)
{ }

void RepeatedKeyCheck::run(CheckReport &report) const
{
    const QList<RepeatedKey> repeatedKeys = KeyCollector().repeatedKeys(m_bytes);
    for (const RepeatedKey &repeated : repeatedKeys) {
        const bool once = repeated.earlier.size() == 1;
        report.findings.append(
                {CheckReport::Severity::Warning, m_relativePath, repeated.last.line,
                 repeated.last.column, repeated.where,
                 QStringLiteral("the key \"%1\" repeats the %2 at %3: this last one wins, as the "
                                "bar's JSON reader keeps only the last value of a key in an "
                                "object")
                         .arg(repeated.key, once ? QStringLiteral("one") : QStringLiteral("ones"),
                              placesText(repeated.earlier))});
    }
}
