// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "NameCheck.h"

#include "FindingText.h"
#include "JsonMemberScanner.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <utility>

namespace {

// The characters at which Qt breaks a line of text, and those that other programs break at.
bool isLineBreak(QChar character)
{
    // Each of these is a single UTF-16 unit, so testing one QChar at a time misses none of them.
    switch (character.unicode()) {
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case 0x0085: // NEXT LINE
    case 0x2028: // LINE SEPARATOR
    case 0x2029: // PARAGRAPH SEPARATOR
        return true;
    default:
        return false;
    }
}

// The last "name" of each object that is open, with its place; judged once the object closes,
// when no later "name" can replace it.
class NameCollector final : public JsonMemberScanner::Visitor
{
public:
    explicit NameCollector(const QSet<QString> &shownObjects)
        : m_shownObjects(shownObjects)
    { }

    // Serves one scan only: m_shown is not cleared, so a second call would return the first text's
    // names again.
    QList<JsonMemberScanner::Member> shownNames(const QByteArray &bytes)
    {
        JsonMemberScanner::scan(bytes, *this);
        std::sort(m_shown.begin(), m_shown.end(),
                  [](const JsonMemberScanner::Member &a, const JsonMemberScanner::Member &b) {
                      return std::make_pair(a.valuePlace.line, a.valuePlace.column)
                              < std::make_pair(b.valuePlace.line, b.valuePlace.column);
                  });
        return m_shown;
    }

private:
    void member(const JsonMemberScanner::Member &member) override
    {
        // insert() overwrites the entry of the same object, so of two textual names the later one
        // stays.
        if (member.key == QLatin1String("name") && member.text
            && m_shownObjects.contains(member.objectPath))
            m_open.insert(member.object, member);
        else if (member.key == QLatin1String("name"))
            m_open.remove(member.object); // a later "name" that is no text replaces a text
    }

    void objectClosed(int object) override
    {
        // An object that closes without an entry had no textual "name" last, or is not among the
        // shown objects.
        const auto name = m_open.find(object);
        if (name == m_open.end())
            return;
        // Copied before the erase, which invalidates the iterator.
        m_shown.append(*name);
        m_open.erase(name);
    }

    // Held by reference: the caller's set must outlive the collector.
    const QSet<QString> &m_shownObjects;
    QHash<int, JsonMemberScanner::Member> m_open;
    QList<JsonMemberScanner::Member> m_shown;
};

} // namespace

NameCheck::NameCheck(const QString &relativePath, const QByteArray &bytes, Where where)
    : m_relativePath(relativePath)
    , m_bytes(bytes)
    , m_where(where)
{ }

void NameCheck::run(const QSet<QString> &shownObjects, CheckReport &report) const
{
    const QList<JsonMemberScanner::Member> names = NameCollector(shownObjects).shownNames(m_bytes);
    for (const JsonMemberScanner::Member &name : names) {
        // The collector stores only members that have a text, which this dereference relies on.
        const QString why = problem(*name.text);
        if (why.isEmpty())
            continue;
        const QString where = m_where == Where::Item
                ? QStringLiteral("%1 \"%2\"").arg(name.objectPath, FindingText::name(*name.text))
                : name.objectPath;
        report.findings.append({CheckReport::Severity::Warning, m_relativePath,
                                name.valuePlace.line, name.valuePlace.column, where, why});
    }
}

int NameCheck::length(const QString &text)
{
    // A character beyond the BMP is a high and a low surrogate; skipping the low one makes "a"
    // plus such a character 2, though it holds 3 units.
    return static_cast<int>(std::count_if(text.cbegin(), text.cend(),
                                          [](QChar unit) { return !unit.isLowSurrogate(); }));
}

QString NameCheck::problem(const QString &name)
{
    // Length is tested first, so a name that is too long and also holds a line break gets only the
    // length message. Exactly 1000 characters still pass, and so does an empty name.
    const int length = NameCheck::length(name);
    if (length > kLongestName)
        return QStringLiteral("the name is %1 characters long, more than the %2 that a line of "
                              "any screen shows: the bar shows only what fits on its one line")
                .arg(QString::number(length), QString::number(kLongestName));
    if (std::any_of(name.cbegin(), name.cend(), isLineBreak))
        return QStringLiteral("the name holds a line break: the bar shows a level and a menu "
                              "entry one line high, not the name's lines as they are written");
    // The empty string is what run() takes as no finding.
    return QString();
}
