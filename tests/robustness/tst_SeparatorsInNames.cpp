// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "InstallationTree.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One group over every position, so that all top-level items share the first level's menu.
const QByteArray kGroups = R"({"g": {"used": 1, "opt": 2, "name": "G", "data": "1,1,1,1"}})";

// Texts that joined plainly gave two places one key: "A" > "B/C" and "A/B" > "C" one sibling list;
// "a:b" with data "c" and "a" with data "b:c" one name key; "a" with data "b" and the data "a:b"
// one key of the path table.
const QByteArray kSlashes = R"({"items": [
    {"name": "A", "used": 1, "items": [
        {"name": "B/C", "used": 1, "items": [{"name": "D", "data": "d", "used": 1}]}]},
    {"name": "A/B", "used": 1, "items": [
        {"name": "C", "used": 1, "items": [{"name": "E", "data": "e", "used": 1}]}]}
]})";
const QByteArray kColons = R"({"items": [
    {"name": "a:b", "data": "c", "used": 1, "opt": 1, "url": "u1"},
    {"name": "a", "data": "b:c", "used": 1, "opt": 2, "url": "u2"},
    {"name": "a", "data": "b", "used": 1, "opt": 3, "url": "u3"},
    {"name": "x", "data": "a:b", "used": 1, "opt": 4, "url": "u4"}
]})";

} // namespace

// Names and data holding "/" or ":", as real plants name things ("Pumps 1/2"): each node keeps
// its own path and its own siblings on the bar, and the host gets the texts as they are.
class tst_SeparatorsInNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void slashInNameKeepsItsOwnSiblings();
    void colonShowsTheNodesOwnPath_data();
    void colonShowsTheNodesOwnPath();
    void hostReceivesTheTextsUnchanged();

private:
    std::unique_ptr<InstallationTree> m_tree;
};

void tst_SeparatorsInNames::init()
{
    m_tree = std::make_unique<InstallationTree>();
    QVERIFY(m_tree->isValid());
    QVERIFY(m_tree->writeButtonGroups(kGroups));
}

void tst_SeparatorsInNames::cleanup()
{
    m_tree.reset();
}

void tst_SeparatorsInNames::slashInNameKeepsItsOwnSiblings()
{
    QVERIFY(m_tree->writeNavigation(kSlashes));
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe view(&bar);

    bar.setCurrentGraph(m_tree->picDir() + QStringLiteral("/d"));
    QCOMPARE(view.shownLevels(), (QStringList{"G", "A", "B/C", "D"}));
    QCOMPARE(view.entryTexts(3), QStringList{"D"});
    QCOMPARE(view.entryTexts(2), QStringList{"B/C"});
    QCOMPARE(view.entryTexts(1), (QStringList{"A", "A/B"}));

    bar.setCurrentGraph(m_tree->picDir() + QStringLiteral("/e"));
    QCOMPARE(view.shownLevels(), (QStringList{"G", "A/B", "C", "E"}));
    QCOMPARE(view.entryTexts(3), QStringList{"E"});
    QCOMPARE(view.entryTexts(2), QStringList{"C"});
}

void tst_SeparatorsInNames::colonShowsTheNodesOwnPath_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("name with a colon") << "c"
                                       << "a:b" << QStringList{"G", "a:b"};
    QTest::newRow("data with a colon, under the name") << "b:c"
                                                       << "a" << QStringList{"G", "a"};
    QTest::newRow("data with a colon, no name") << "b:c" << QString() << QStringList{"G", "a"};
    QTest::newRow("data that reads as another node's name and data")
            << "a:b" << QString() << QStringList{"G", "x"};
    QTest::newRow("the other node's own name and data") << "b"
                                                        << "a" << QStringList{"G", "a"};
}

void tst_SeparatorsInNames::colonShowsTheNodesOwnPath()
{
    QFETCH(QString, graph);
    QFETCH(QString, name);
    QFETCH(QStringList, shown);
    QVERIFY(m_tree->writeNavigation(kColons));
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe view(&bar);

    bar.setCurrentGraph(m_tree->picDir() + QLatin1Char('/') + graph, name);

    QCOMPARE(view.shownLevels(), shown);
    QCOMPARE(view.entryTexts(1), (QStringList{"a:b", "a", "a", "x"}));
}

void tst_SeparatorsInNames::hostReceivesTheTextsUnchanged()
{
    QVERIFY(m_tree->writeNavigation(kColons));
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe view(&bar);
    QSignalSpy spy(&bar, &CBreadcrumbNavWidget::sigNodeClicked);
    bar.setCurrentGraph(m_tree->picDir() + QStringLiteral("/a:b"));

    view.entry(1, QStringLiteral("a:b"))->trigger();
    view.entry(1, QStringLiteral("x"))->trigger();

    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), (QVariantList{"a:b", "c", 1, "u1"}));
    QCOMPARE(spy.at(1), (QVariantList{"x", "a:b", 4, "u4"}));
}

QTEST_MAIN(tst_SeparatorsInNames)
#include "tst_SeparatorsInNames.moc"
