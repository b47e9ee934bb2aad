// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "JsonMemberScanner.h"

#include "TextCursor.h"

#include <QList>

namespace {

using Member = JsonMemberScanner::Member;
using Place = JsonMemberScanner::Place;

// An object or array that the scan is inside of.
struct Container
{
    bool isObject = false;
    int object = 0;
    QString path; // "items[1].items", as the report names items; empty for the top level
    int index = 0; // an array's element that comes next
    bool expectsKey = false; // an object's next string is a key
    QString key; // an object's member that comes next
    std::optional<Member> member; // an object's member whose value is being read
};

class Scanner
{
public:
    Scanner(const QByteArray &bytes, JsonMemberScanner::Visitor &visitor)
        : m_bytes(bytes)
        , m_visitor(visitor)
    { }

    void scan()
    {
        while (m_offset < m_bytes.size()) {
            const char byte = m_bytes.at(m_offset);
            if (byte == '"') {
                string();
                continue;
            }
            structural(byte);
            advance();
        }
    }

private:
    Place place() const { return {m_cursor.line(), m_cursor.column()}; }

    void structural(char byte)
    {
        switch (byte) {
        case '{':
        case '[':
            open(byte == '{');
            break;
        case '}':
        case ']':
            close();
            break;
        case ',':
            if (!m_open.isEmpty()) {
                finishMember(m_open.last());
                ++m_open.last().index;
                m_open.last().expectsKey = m_open.last().isObject;
            }
            break;
        default:
            break;
        }
    }

    void open(bool isObject)
    {
        Container container;
        container.isObject = isObject;
        container.expectsKey = isObject;
        container.path = childPath();
        if (isObject)
            container.object = m_objects++;
        // The member whose value this is, which is no string, comes before the value's members.
        if (!m_open.isEmpty())
            finishMember(m_open.last());
        m_open.append(container);
    }

    void close()
    {
        if (m_open.isEmpty())
            return;
        finishMember(m_open.last());
        const Container container = m_open.takeLast();
        if (container.isObject)
            m_visitor.objectClosed(container.object);
    }

    void finishMember(Container &container)
    {
        if (!container.member)
            return;
        m_visitor.member(*container.member);
        container.member.reset();
    }

    QString childPath() const
    {
        if (m_open.isEmpty())
            return QString();
        const Container &parent = m_open.constLast();
        if (!parent.isObject)
            return QStringLiteral("%1[%2]").arg(parent.path).arg(parent.index);
        return parent.path.isEmpty() ? parent.key : parent.path + QLatin1Char('.') + parent.key;
    }

    void string()
    {
        const Place start = place();
        advance(); // the opening quote
        const QString text = stringText();
        advance(); // the closing quote
        if (m_open.isEmpty() || !m_open.last().isObject)
            return;
        Container &object = m_open.last();
        if (!object.expectsKey) {
            if (object.member) {
                object.member->text = text;
                object.member->valuePlace = start;
                finishMember(object);
            }
            return;
        }
        object.expectsKey = false;
        object.key = text;
        object.member = Member{object.object, object.path, text, start, std::nullopt, Place()};
    }

    // The text up to the closing quote, with its escapes resolved. The bytes between escapes are
    // taken a run at a time.
    QString stringText()
    {
        QString text;
        while (m_offset < m_bytes.size() && m_bytes.at(m_offset) != '"') {
            if (m_bytes.at(m_offset) == '\\') {
                advance();
                text += escape();
                continue;
            }
            const int start = m_offset;
            while (m_offset < m_bytes.size() && m_bytes.at(m_offset) != '"'
                   && m_bytes.at(m_offset) != '\\')
                advance();
            text += QString::fromUtf8(m_bytes.constData() + start, m_offset - start);
        }
        return text;
    }

    // The character of the escape after a backslash; a \u escape gives one UTF-16 unit, and the
    // two halves of a surrogate pair join in the text.
    QString escape()
    {
        if (m_offset >= m_bytes.size())
            return QString();
        const char kind = m_bytes.at(m_offset);
        advance();
        switch (kind) {
        case 'b':
            return QStringLiteral("\b");
        case 'f':
            return QStringLiteral("\f");
        case 'n':
            return QStringLiteral("\n");
        case 'r':
            return QStringLiteral("\r");
        case 't':
            return QStringLiteral("\t");
        case 'u':
            break;
        default:
            return QString(QLatin1Char(kind));
        }
        const QByteArray digits = m_bytes.mid(m_offset, 4);
        for (int i = 0; i < digits.size(); ++i)
            advance();
        bool ok = false;
        const ushort unit = digits.toUShort(&ok, 16);
        return ok ? QString(QChar(unit)) : QString();
    }

    void advance()
    {
        if (m_offset >= m_bytes.size())
            return;
        m_cursor.passByte(m_bytes.at(m_offset));
        ++m_offset;
    }

    const QByteArray &m_bytes;
    JsonMemberScanner::Visitor &m_visitor;
    int m_offset = 0;
    TextCursor m_cursor;
    int m_objects = 0;
    QList<Container> m_open;
};

} // namespace

void JsonMemberScanner::scan(const QByteArray &bytes, Visitor &visitor)
{
    Scanner(bytes, visitor).scan();
}
