// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNavInfoManage.h"
#include "InstallationTree.h"
#include "NavTables.h"

#include <QtTest>

#include <memory>

namespace {

// Turns entries into text, keeping order and repeats, so that whole lists can be compared as
// strings.
QStringList describeAll(const QList<CNavInfoManage::SiblingEntry> &siblings)
{
    QStringList entries;
    for (const CNavInfoManage::SiblingEntry &entry : siblings)
        entries.append(describe(entry));
    return entries;
}

} // namespace

// The contracts of the two queries towards the caller's lists.
class tst_NavInfoQueries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void navPathReplacesTheList_data();
    void navPathReplacesTheList();
    void siblingsAreAppended();
    void shortPathsAppendNothing_data();
    void shortPathsAppendNothing();

private:
    std::unique_ptr<InstallationTree> m_tree;
    std::unique_ptr<CNavInfoManage> m_model;
    // An entry that occurs in neither file, so finding it in a result proves that the caller's
    // content was kept.
    const CNavInfoManage::SiblingEntry m_callersEntry{
            QStringLiteral("mine"),
            NavNode{QStringLiteral("Mine"), QStringLiteral("mine"), 7, QStringLiteral("u")}};
};

void tst_NavInfoQueries::initTestCase()
{
    m_tree = std::make_unique<InstallationTree>();
    // A is a folder with data of its own, and B and C are its two leaves. The group gives no
    // "data" and still claims A, which puts G at the head of the paths.
    QVERIFY(m_tree->writeConfiguration(R"({"g": {"used": 1, "opt": 2, "name": "G"}})",
                                       R"({"items": [
        {"name": "A", "data": "a", "used": 1, "items": [
            {"name": "B", "data": "b", "used": 1, "opt": 1},
            {"name": "C", "data": "c", "used": 1, "opt": 2}]}]})"));
    m_model = std::make_unique<CNavInfoManage>();
}

void tst_NavInfoQueries::navPathReplacesTheList_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("path");

    QTest::newRow("known key replaces a longer list") << "b" << QStringList{"G", "A", "B"};
    QTest::newRow("unknown key empties the list") << "x" << QStringList();
    QTest::newRow("empty key empties the list") << "" << QStringList();
}

void tst_NavInfoQueries::navPathReplacesTheList()
{
    QFETCH(QString, key);
    QFETCH(QStringList, path);

    // Five names are more than the longest expected path of three, so any name left over from the
    // old list would show in the comparison.
    QList<QString> callersList{"old 1", "old 2", "old 3", "old 4", "old 5"};
    m_model->getNavPath(key, callersList);
    QCOMPARE(QStringList(callersList), path);
}

void tst_NavInfoQueries::siblingsAreAppended()
{
    QList<CNavInfoManage::SiblingEntry> siblings{m_callersEntry};
    const QString mine = describe(m_callersEntry);
    const QString b = siblingEntry("B", "b", 1);
    const QString c = siblingEntry("C", "c", 2);

    // The list holds the children of A, the parent in the path. B is among them although the path
    // names it: a node counts as its own sibling.
    m_model->getSiblingNodes({"G", "A", "B"}, siblings);
    QCOMPARE(describeAll(siblings), QStringList({mine, b, c}));

    // The same query again adds B and C a second time: the list is neither cleared nor checked for
    // entries it already has.
    m_model->getSiblingNodes({"G", "A", "B"}, siblings);
    QCOMPARE(describeAll(siblings), QStringList({mine, b, c, b, c}));
}

void tst_NavInfoQueries::shortPathsAppendNothing_data()
{
    QTest::addColumn<QStringList>("path");

    // A sibling query needs at least two names, a parent and one below it. G alone therefore does
    // not list A, although A stands directly under G.
    QTest::newRow("empty path") << QStringList();
    QTest::newRow("group name alone") << QStringList{"G"};
    QTest::newRow("node name alone") << QStringList{"A"};
}

void tst_NavInfoQueries::shortPathsAppendNothing()
{
    QFETCH(QStringList, path);

    // Starting with one entry lets the test notice both faults: a list that was cleared and a list
    // that grew.
    QList<CNavInfoManage::SiblingEntry> siblings{m_callersEntry};
    m_model->getSiblingNodes(path, siblings);
    QCOMPARE(describeAll(siblings), QStringList{describe(m_callersEntry)});
}

QTEST_GUILESS_MAIN(tst_NavInfoQueries)
#include "tst_NavInfoQueries.moc"
