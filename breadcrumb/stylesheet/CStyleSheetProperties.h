// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QList>
#include <QString>

// The declarations of a Qt style sheet that set a widget's property (qproperty-<name>) and that
// the bar leaves out of its sheet: a nested sheet (qproperty-styleSheet), which Qt applies anew
// each time it polishes the widget and so recurses until the stack overflows, and which hides
// url()s inside a quoted string; the texts that the bar sets itself (text, accessibleName,
// accessibleDescription); and the tool tip and What's This texts, which Qt shows as rich text,
// whose pictures it loads from any file on hover. Qt Core only, so that the checker can use it.
class CStyleSheetProperties
{
public:
    // One left-out declaration: where it lies in the sheet's text (from its name to its ";"
    // inclusive, or to the "}" or end of text that ends it) and the property it sets.
    struct Declaration
    {
        int start = 0;
        int length = 0;
        QString property;
    };

    // The left-out declarations, in the order of the text.
    static QList<Declaration> leftOut(const QString &sheet);

    // The sheet with each left-out declaration taken out; every other character stays.
    static QString withoutLeftOut(const QString &sheet);

    // Whether a declaration qproperty-`property` is left out. Qt sets the property by its name
    // as written, so the name counts as written.
    static bool isLeftOut(const QString &property);
};
