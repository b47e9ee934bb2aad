// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "LargeLevelTree.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Both constructors end in write(), which fills an InstallationTree with button groups, navigation
// and a style sheet and keeps in m_valid whether every step succeeded. unitData() gives the
// relative graph path to the navigation file and to graphFile() alike, so the file handed to a bar
// matches the entry of the same index.
const char ButtonGroups[] = R"({"btn1": {"used": 1, "opt": 1, "name": "Plant", "data": "1,1"}})";

QByteArray sampleStyleSheet()
{
    // A sheet that does not open gives an empty array, which write() counts as a failure.
    QFile file(QStringLiteral(BREADCRUMB_SAMPLE_STYLE_SHEET));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString unitData(int index)
{
    return QStringLiteral("units/%1").arg(index);
}

QByteArray navigation(const QStringList &names)
{
    QJsonArray units;
    for (int index = 0; index < names.size(); ++index) {
        units.append(QJsonObject{{"name", names.at(index)},
                                 {"data", unitData(index)},
                                 {"used", 1},
                                 {"opt", index},
                                 {"url", QStringLiteral("u-%1").arg(index)}});
    }
    const QJsonObject area{{"name", "Area"}, {"used", 1}, {"items", units}};
    return QJsonDocument(QJsonObject{{"items", QJsonArray{area}}}).toJson();
}

} // namespace

LargeLevelTree::LargeLevelTree(int siblings, const QStringList &names)
{
    QStringList numbered;
    // The names repeat in turn: with "A" and "B", index 3 becomes "B 0003". `names` must not be
    // empty when `siblings` is above zero, as the index is taken modulo its size.
    for (int index = 0; index < siblings; ++index)
        numbered.append(QStringLiteral("%1 %2")
                                .arg(names.at(index % names.size()))
                                .arg(index, 4, 10, QLatin1Char('0')));
    write(numbered);
}

LargeLevelTree::LargeLevelTree(const QStringList &names)
{
    write(names);
}

void LargeLevelTree::write(const QStringList &names)
{
    m_names = names;
    const QByteArray sheet = sampleStyleSheet();
    m_valid = m_tree.isValid() && !sheet.isEmpty() && m_tree.writeButtonGroups(ButtonGroups)
            && m_tree.writeNavigation(navigation(m_names)) && m_tree.writeStyleSheet(sheet);
}

QString LargeLevelTree::graphFile(int index) const
{
    return m_tree.picDir() + QLatin1Char('/') + unitData(index);
}
