// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The members of the objects of a JSON text that parsed, with their places in it, which
// QJsonDocument does not keep: every member of every object, also those that a repeated key
// hides from the parser. Everything but strings and the structural characters is skipped, and
// nothing in it reads out of bounds whatever the bytes are.
class JsonMemberScanner final
{
public:
    struct Place
    {
        int line = 1;
        int column = 1; // in characters, as the report gives places
    };

    struct Member
    {
        int object = 0; // the object it belongs to, numbered in the order the objects open
        QString objectPath; // "items[1].items[0]", as the report names items; "" for the top
        QString key; // with its escapes resolved: "a" and "\u0061" are the same key
        Place keyPlace;
        std::optional<QString> text; // the value, when it is a string
        Place valuePlace;
    };

    // Told of each member once its value is read, and of each object once it closes, in the
    // order of the text; nothing of the text is kept beyond the objects that are open.
    class Visitor
    {
    public:
        virtual ~Visitor() = default;
        virtual void member(const Member &member) = 0;
        virtual void objectClosed(int object) { Q_UNUSED(object) }
    };

    static void scan(const QByteArray &bytes, Visitor &visitor);
};
