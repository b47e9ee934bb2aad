// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "LongNamesTree.h"

#include <QFile>

namespace {

// The two ones in "data" claim top-level positions 0 and 1, which are both items of the navigation
// below.
const char ButtonGroups[] = R"({
    "btn1": {"used": 1, "opt": 2, "name": "Northern Water Treatment Works", "data": "1,1"}
})";

// Names carry a single "&" here; doubling it is left to whoever puts the name on a button. The two
// "Dosing Pump" nodes differ only in data, opt and url.
const char Navigation[] = R"({"items": [
    {"name": "Raw Water Intake & Screening", "data": "intake", "used": 1, "opt": 1,
     "url": "u-intake"},
    {"name": "Filtration & Clarification Building", "used": 1, "items": [
        {"name": "Dissolved Air Flotation Hall", "data": "flotation", "used": 1, "opt": 2,
         "url": "u-flotation"},
        {"name": "Rapid Gravity Sand Filter Gallery", "used": 1, "items": [
            {"name": "Filter Cell 11 Backwash Sequence", "data": "cells/11", "used": 1, "opt": 11,
             "url": "u-cell-11"},
            {"name": "Filter Cell 12 Backwash Sequence", "data": "cells/12", "used": 1, "opt": 12,
             "url": "u-cell-12"}
        ]},
        {"name": "Chemical Dosing", "used": 1, "items": [
            {"name": "Dosing Pump", "data": "dosing/a", "used": 1, "opt": 21, "url": "u-dosing-a"},
            {"name": "Dosing Pump", "data": "dosing/b", "used": 1, "opt": 22, "url": "u-dosing-b"}
        ]}
    ]}
]})";

// An unreadable file and an empty one both give an empty array, which the constructor takes as a
// failure.
QByteArray sampleStyleSheet()
{
    QFile file(QStringLiteral(BREADCRUMB_SAMPLE_STYLE_SHEET));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The names are spelled as in the navigation, with one "&", so they need the doubling before they
// are compared with button texts.
const QStringList LongNamesTree::FourLevels{
        "Northern Water Treatment Works", "Filtration & Clarification Building",
        "Rapid Gravity Sand Filter Gallery", "Filter Cell 12 Backwash Sequence"};
const QStringList LongNamesTree::ThreeLevels{"Northern Water Treatment Works",
                                             "Filtration & Clarification Building",
                                             "Dissolved Air Flotation Hall"};
const QStringList LongNamesTree::GalleryMenu{"Filter Cell 11 Backwash Sequence",
                                             "Filter Cell 12 Backwash Sequence"};
// Groups and graphs stand side by side in file order: the first entry is a graph, the other two
// have items of their own.
const QStringList LongNamesTree::FiltrationMenu{
        "Dissolved Air Flotation Hall", "Rapid Gravity Sand Filter Gallery", "Chemical Dosing"};
const QStringList LongNamesTree::DosingMenu{"Dosing Pump", "Dosing Pump"};

LongNamesTree::LongNamesTree(Style style)
{
    // The chain stops at the first failure, so the navigation is written only once the button
    // groups are.
    m_valid = m_tree.isValid() && m_tree.writeButtonGroups(ButtonGroups)
            && m_tree.writeNavigation(Navigation);
    if (m_valid && style == SampleStyle) {
        const QByteArray sheet = sampleStyleSheet();
        // A missing sample sheet makes the whole tree invalid, so a test that asked for the style
        // can't go on unstyled unnoticed if it checks isValid().
        m_valid = !sheet.isEmpty() && m_tree.writeStyleSheet(sheet);
    }
}

QString LongNamesTree::graphFile(const QString &data) const
{
    // Only joins the texts: "cells/12" becomes the picture folder followed by "/cells/12". Whether
    // such a file exists is not checked.
    return m_tree.picDir() + QLatin1Char('/') + data;
}
