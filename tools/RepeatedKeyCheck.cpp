// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "RepeatedKeyCheck.h"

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

// An object or array that the scan is inside of.
struct Container
{
    bool isObject = false;
    QString path; // "items[1].items", as the report names items; empty for the top level
    int index = 0; // an array's element that comes next
    bool expectsKey = false; // an object's next string is a key
    QString key; // an object's member that comes next
    QList<QString> keys; // an object's keys in the order of their first place
    QHash<QString, QList<TextPosition>> places;
};

struct RepeatedKey
{
    TextPosition last;
    QString where;
    QString key;
    QList<TextPosition> earlier;
};

// Walks the bytes of a JSON text that parsed, keeping track of the line and column. Everything
// but strings and the structural characters is skipped; nothing in it reads out of bounds
// whatever the bytes are.
class KeyScanner
{
public:
    explicit KeyScanner(const QByteArray &bytes)
        : m_bytes(bytes)
    { }

    QList<RepeatedKey> scan()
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
        std::sort(m_repeated.begin(), m_repeated.end(),
                  [](const RepeatedKey &a, const RepeatedKey &b) { return a.last < b.last; });
        return m_repeated;
    }

private:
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
        m_open.append(container);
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

    void close()
    {
        if (m_open.isEmpty())
            return;
        const Container container = m_open.takeLast();
        for (const QString &key : container.keys) {
            QList<TextPosition> places = container.places.value(key);
            if (places.size() < 2)
                continue;
            const TextPosition last = places.takeLast();
            m_repeated.append({last, container.path, key, places});
        }
    }

    void string()
    {
        const TextPosition start = m_position;
        advance(); // the opening quote
        const QString text = stringText();
        advance(); // the closing quote
        if (m_open.isEmpty() || !m_open.last().expectsKey)
            return;
        Container &object = m_open.last();
        object.expectsKey = false;
        object.key = text;
        QList<TextPosition> &places = object.places[text];
        if (places.isEmpty())
            object.keys.append(text);
        places.append(start);
    }

    // The text up to the closing quote, with its escapes resolved: keys are equal when their
    // texts are, however they are written ("a" and "\u0061").
    QString stringText()
    {
        QString text;
        QByteArray plain;
        while (m_offset < m_bytes.size() && m_bytes.at(m_offset) != '"') {
            if (m_bytes.at(m_offset) != '\\') {
                plain += m_bytes.at(m_offset);
                advance();
                continue;
            }
            text += QString::fromUtf8(plain);
            plain.clear();
            advance();
            text += escape();
        }
        return text + QString::fromUtf8(plain);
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
        const auto byte = static_cast<unsigned char>(m_bytes.at(m_offset));
        ++m_offset;
        if (byte == '\n') {
            ++m_position.line;
            m_position.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++m_position.column; // not a continuation byte: a character of its own
        }
    }

    const QByteArray &m_bytes;
    int m_offset = 0;
    TextPosition m_position;
    QList<Container> m_open;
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
    const QList<RepeatedKey> repeatedKeys = KeyScanner(m_bytes).scan();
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
