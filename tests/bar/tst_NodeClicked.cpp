// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "CBreadcrumbNavWidget.h"
#include "NavigationFixture.h"
#include "NodeReport.h"
#include "PluginBar.h"

#include <QAction>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Converts the recorded emissions into comparable values, so one QCOMPARE checks the number, order
// and content of the reports together. Comparing with an empty list therefore asserts that nothing
// was emitted.
QList<NodeReport> reports(const QSignalSpy &spy)
{
    return NodeReport::fromSpy(spy);
}

// One expected entry of the bar's method table. The position of a row in the list matters as much
// as its content, because the test pairs row N with the Nth method the class itself adds.
struct MethodRow
{
    const char *signature;
    QMetaMethod::MethodType type;
    QMetaMethod::Access access;
    QList<QByteArray> parameterNames;
};

} // namespace

// sigNodeClicked: what the menu entries and slotButtonClicked report, and the bar's meta-object
// interface through which a host reaches them.
class tst_NodeClicked : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void metaObjectOffersTheSixMethods_data();
    void metaObjectOffersTheSixMethods();
    void shorterSignalFormsCarryTheDefaults_data();
    void shorterSignalFormsCarryTheDefaults();
    void oneArgumentSetCurrentGraphLooksUpTheGraphKeyOnly();

    void menuEntriesReportTheirOwnCopies_data();
    void menuEntriesReportTheirOwnCopies();
    void entryOfAHiddenLevelKeepsItsCopy();

    void levelButtonReportsItsNode_data();
    void levelButtonReportsItsNode();
    void levelButtonReportsItsCurrentText();
    void slotButtonClickedIgnoresOtherSenders();
    void pluginBarReportsByName();

private:
    // Rebuilt for each test function and each data row, because Qt Test runs init() and cleanup()
    // around every one of them.
    std::unique_ptr<NavigationFixture> m_fixture;
};

void tst_NodeClicked::init()
{
    m_fixture = std::make_unique<NavigationFixture>();
    // A failed check in init() makes Qt Test skip the test body, so no test goes on with an
    // incomplete tree.
    QVERIFY(m_fixture->isValid());
}

void tst_NodeClicked::cleanup()
{
    // The bars are locals of the test bodies and are already destroyed here, so the fixture
    // outlives them.
    m_fixture.reset();
}

void tst_NodeClicked::metaObjectOffersTheSixMethods_data()
{
    QTest::addColumn<bool>("fromPlugin");
    QTest::newRow("bar of the core library") << false;
    QTest::newRow("bar of the loaded plug-in") << true;
}

void tst_NodeClicked::metaObjectOffersTheSixMethods()
{
    QFETCH(bool, fromPlugin);
    // Constructed in both rows, but its bar is examined in the plug-in row alone. It is declared
    // before ownBar and so is destroyed after it.
    const PluginBar plugin;
    std::unique_ptr<QWidget> ownBar;
    QWidget *bar = plugin.bar();
    if (!fromPlugin) {
        ownBar = std::make_unique<CBreadcrumbNavWidget>(false, nullptr);
        bar = ownBar.get();
    }
    // In the core library row the pointer comes from make_unique and cannot be null, so this check
    // decides only whether the plug-in delivered a bar.
    QVERIFY2(bar, qPrintable(plugin.errorString()));
    const QMetaObject *meta = bar->metaObject();

    QCOMPARE(meta->className(), "CBreadcrumbNavWidget");
    // The superclass is compared by address, not by name. For the plug-in this holds only if it
    // shares the test's own copy of the Qt Widgets library.
    QCOMPARE(meta->superClass(), &QWidget::staticMetaObject);
    // Each count includes inherited entries and the offset is the number inherited, so equality
    // means that the class adds none of its own. Constructors are not inherited, which is why that
    // count is compared with 0 instead.
    QCOMPARE(meta->classInfoCount(), meta->classInfoOffset());
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    QCOMPARE(meta->enumeratorCount(), meta->enumeratorOffset());
    QCOMPARE(meta->constructorCount(), 0);

    const QList<QByteArray> nameDataOptUrl{"name", "data", "opt", "url"};
    // Signals come before slots in a Qt method table, and a method with default arguments is
    // followed by one shorter form for each argument that can be left out. sigNodeClicked has two
    // such arguments and takes three rows, setCurrentGraph has one and takes two, and
    // slotButtonClicked adds the sixth. Reordering declarations or changing a default breaks this
    // list.
    const QList<MethodRow> expected{
            {"sigNodeClicked(QString,QString,int,QString)", QMetaMethod::Signal,
             QMetaMethod::Public, nameDataOptUrl},
            {"sigNodeClicked(QString,QString,int)", QMetaMethod::Signal, QMetaMethod::Public,
             nameDataOptUrl.mid(0, 3)},
            {"sigNodeClicked(QString,QString)", QMetaMethod::Signal, QMetaMethod::Public,
             nameDataOptUrl.mid(0, 2)},
            {"setCurrentGraph(QString,QString)",
             QMetaMethod::Slot,
             QMetaMethod::Public,
             {"data", "name"}},
            {"setCurrentGraph(QString)", QMetaMethod::Slot, QMetaMethod::Public, {"data"}},
            {"slotButtonClicked()", QMetaMethod::Slot, QMetaMethod::Private, {}},
    };
    QCOMPARE(meta->methodCount() - meta->methodOffset(), expected.size());
    for (int index = 0; index < expected.size(); ++index) {
        const MethodRow &row = expected.at(index);
        // method() expects an absolute index, so the offset of the inherited QWidget methods is
        // added to the row number.
        const QMetaMethod method = meta->method(meta->methodOffset() + index);
        QCOMPARE(method.methodSignature(), QByteArray(row.signature));
        QCOMPARE(method.methodType(), row.type);
        QCOMPARE(method.access(), row.access);
        QCOMPARE(method.returnType(), int(QMetaType::Void));
        QCOMPARE(method.parameterNames(), row.parameterNames);
        // Looking the signature up by text must lead back to the same entry, since string-based
        // connections find their methods that way.
        QCOMPARE(meta->indexOfMethod(row.signature), meta->methodOffset() + index);
    }
}

void tst_NodeClicked::shorterSignalFormsCarryTheDefaults_data()
{
    QTest::addColumn<int>("argumentCount");
    QTest::addColumn<NodeReport>("report");

    QTest::newRow("name and data: opt 1, null url")
            << 2 << NodeReport{"Node", "some/graph", 1, QString()};
    QTest::newRow("name, data and opt: null url")
            << 3 << NodeReport{"Node", "some/graph", 42, QString()};
    QTest::newRow("all four") << 4 << NodeReport{"Node", "some/graph", 42, "u"};
}

void tst_NodeClicked::shorterSignalFormsCarryTheDefaults()
{
    QFETCH(int, argumentCount);
    QFETCH(NodeReport, report);
    CBreadcrumbNavWidget bar(false, nullptr);
    // The spy is attached to the four-argument form, as the read of argument 3 below requires. A
    // shorter form emits the same signal with the defaults filled in, so it is recorded here too.
    QSignalSpy spy(&bar, NodeReport::sigNodeClicked());
    const QString name = QStringLiteral("Node");
    const QString data = QStringLiteral("some/graph");

    bool invoked = false;
    if (argumentCount == 2) {
        // invokeMethod selects the entry by name and argument types, so each branch goes through a
        // different row of the method table. A direct call would let the compiler supply the
        // defaults and would not exercise those rows.
        invoked = QMetaObject::invokeMethod(&bar, "sigNodeClicked", Q_ARG(QString, name),
                                            Q_ARG(QString, data));
    } else if (argumentCount == 3) {
        invoked = QMetaObject::invokeMethod(&bar, "sigNodeClicked", Q_ARG(QString, name),
                                            Q_ARG(QString, data), Q_ARG(int, 42));
    } else {
        invoked = QMetaObject::invokeMethod(&bar, "sigNodeClicked", Q_ARG(QString, name),
                                            Q_ARG(QString, data), Q_ARG(int, 42),
                                            Q_ARG(QString, QStringLiteral("u")));
    }

    QVERIFY(invoked);
    // QString treats a null and an empty string as equal, so nullness needs the separate
    // comparison that follows.
    QCOMPARE(reports(spy), QList<NodeReport>{report});
    // The default address is a default-constructed string, not an empty literal.
    QCOMPARE(spy.at(0).at(3).toString().isNull(), report.url.isNull());
}

void tst_NodeClicked::oneArgumentSetCurrentGraphLooksUpTheGraphKeyOnly()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);

    // Under the name "Pumps" the same graph lies below Water; by its graph key, below Power.
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/overview"), QStringLiteral("Pumps")));
    QCOMPARE(probe.button(1)->text(), QStringLiteral("Water"));

    // The data is the same as before and only the name is missing. Level 1 has to change from
    // Water to Power, which also shows that the name from the previous call is not remembered.
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/overview")));
    QCOMPARE(probe.button(1)->text(), QStringLiteral("Power"));
    QCOMPARE(probe.button(2)->text(), QStringLiteral("Overview"));
    // The bar itself is never shown, so isVisible() would be false for every button. isVisibleTo()
    // asks whether the button would appear once the bar does.
    QVERIFY(probe.button(2)->isVisibleTo(&bar));
    QVERIFY(!probe.button(3)->isVisibleTo(&bar));
}

void tst_NodeClicked::menuEntriesReportTheirOwnCopies_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<NodeReport>>("entries");

    // The two Lighting entries differ only in data, opt and url, so reports 9 and 10 prove that an
    // entry is not looked up again by its text.
    QTest::newRow("level 1, two entries named alike")
            << "power/overview" << 1
            << QList<NodeReport>{{"Power", "power/overview", 5, "u-overview"},
                                 {"Lighting", "lighting/main", 9, "u-light"},
                                 {"Lighting", "lighting/spare", 10, "u-spare"},
                                 {"Water", "power/overview", 11, "u-pumps"}};
    // Substations has no graph of its own and reports opt 6, the node of North, although the
    // current graph is power/south with opt 7.
    QTest::newRow("level 2, a folder with its descendant's graph")
            << "power/south" << 2
            << QList<NodeReport>{{"Overview", "power/overview", 5, "u-overview"},
                                 {"Substations", "power/north", 6, "u-north"}};
    QTest::newRow("level 3, two entries named alike")
            << "power/south" << 3
            << QList<NodeReport>{{"North", "power/north", 6, "u-north"},
                                 {"South", "power/south", 7, "u-south"},
                                 {"North", "power/north-annex", 8, "u-annex"}};
    QTest::newRow("level 1 of another group")
            << "depot/yard" << 1 << QList<NodeReport>{{"Yard", "depot/yard", 12, "u-yard"}};
    // The trigger loop does not run for this row; the size comparison alone checks it.
    QTest::newRow("level 0 has no entries") << "power/south" << 0 << QList<NodeReport>();
}

void tst_NodeClicked::menuEntriesReportTheirOwnCopies()
{
    QFETCH(QString, graph);
    QFETCH(int, level);
    QFETCH(QList<NodeReport>, entries);
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(graph));
    QSignalSpy spy(&bar, NodeReport::sigNodeClicked());

    const QList<QAction *> actions = probe.entries(level);
    // This must come before the loop, which indexes the expected list by the position of the
    // action and would run past its end if the menu were longer.
    QCOMPARE(actions.size(), entries.size());
    for (int index = 0; index < actions.size(); ++index) {
        // Clearing before each trigger ties a report to one entry, so a missing report cannot be
        // hidden by a double one elsewhere.
        spy.clear();
        actions.at(index)->trigger();
        QCOMPARE(reports(spy), QList<NodeReport>{entries.at(index)});
    }
}

void tst_NodeClicked::entryOfAHiddenLevelKeepsItsCopy()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    // Level 3 is hidden, and level 2's button now carries another node.
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/overview")));
    QVERIFY(!probe.button(3)->isVisibleTo(&bar));
    QSignalSpy spy(&bar, NodeReport::sigNodeClicked());

    // trigger() acts on the action itself, so the hidden button does not get in the way. The
    // reports are expected in menu order.
    for (QAction *entry : probe.entries(3))
        entry->trigger();

    QCOMPARE(reports(spy),
             (QList<NodeReport>{{"North", "power/north", 6, "u-north"},
                                {"South", "power/south", 7, "u-south"},
                                {"North", "power/north-annex", 8, "u-annex"}}));
}

void tst_NodeClicked::levelButtonReportsItsNode_data()
{
    QTest::addColumn<QStringList>("graphs");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<NodeReport>>("expected");

    QTest::newRow("deepest level") << QStringList{"power/south"} << 3
                                   << QList<NodeReport>{{"South", "power/south", 7, "u-south"}};
    QTest::newRow("folder level carries its descendant's graph")
            << QStringList{"power/south"} << 2
            << QList<NodeReport>{{"Substations", "power/north", 6, "u-north"}};
    // The graph is lighting/main with opt 9, yet the button reports lighting/spare with opt 10.
    // The menu entries keep both nodes apart; the button holds just one.
    QTest::newRow("namesakes: the later one's node")
            << QStringList{"lighting/main"} << 1
            << QList<NodeReport>{{"Lighting", "lighting/spare", 10, "u-spare"}};
    // depot/yard fills levels 0 and 1, so level 3 still holds what power/south put there: South
    // with opt 7.
    QTest::newRow("hidden level: the node of its last rebuild")
            << QStringList{"power/south", "depot/yard"} << 3
            << QList<NodeReport>{{"South", "power/south", 7, "u-south"}};
    QTest::newRow("level 0 never reports")
            << QStringList{"power/south"} << 0 << QList<NodeReport>();
    QTest::newRow("no graph yet") << QStringList() << 1 << QList<NodeReport>();
    QTest::newRow("unknown graph leaves the empty node")
            << QStringList{"nowhere/graph"} << 1 << QList<NodeReport>();
}

void tst_NodeClicked::levelButtonReportsItsNode()
{
    QFETCH(QStringList, graphs);
    QFETCH(int, level);
    QFETCH(QList<NodeReport>, expected);
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    // The graphs are set in order. The last one decides the visible path, while the earlier ones
    // matter for what they leave behind on hidden levels.
    for (const QString &graph : graphs)
        QVERIFY(probe.setCurrentGraph(graph));
    QToolButton *button = probe.button(level);
    // Nothing in the bar connects to the slot; an outside party does, by name.
    QVERIFY(connect(button, SIGNAL(clicked()), &bar, SLOT(slotButtonClicked())));
    // Created after the graphs are set, so the list holds only what the click causes.
    QSignalSpy spy(&bar, NodeReport::sigNodeClicked());

    // Emitting the signal directly reaches the slot whatever state the button is in, whereas
    // click() does nothing on a disabled button.
    emit button->clicked();

    QCOMPARE(reports(spy), expected);
}

void tst_NodeClicked::levelButtonReportsItsCurrentText()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    QToolButton *button = probe.button(2);
    QVERIFY(connect(button, SIGNAL(clicked()), &bar, SLOT(slotButtonClicked())));
    QSignalSpy spy(&bar, NodeReport::sigNodeClicked());

    // Only the text is changed. The report must then mix the new name with the untouched node:
    // "Renamed" with power/north, 6 and u-north. The name is therefore read from the button at
    // click time.
    button->setText(QStringLiteral("Renamed"));
    emit button->clicked();

    QCOMPARE(reports(spy), (QList<NodeReport>{{"Renamed", "power/north", 6, "u-north"}}));
}

void tst_NodeClicked::slotButtonClickedIgnoresOtherSenders()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    const BarProbe probe(&bar);
    // Every level but 0 carries a node, so that a slot reporting the wrong button would show.
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/south")));
    QSignalSpy spy(&bar, NodeReport::sigNodeClicked());

    // Invoked this way the slot has no sender at all. The direct connection runs it before the
    // call returns, so the count on the next line is already final.
    QVERIFY(QMetaObject::invokeMethod(&bar, "slotButtonClicked", Qt::DirectConnection));
    QCOMPARE(spy.count(), 0);

    // A separator belongs to the bar but is a QPushButton, which tests a sender of another widget
    // class.
    QPushButton *separator = probe.separator(2);
    QVERIFY(connect(separator, SIGNAL(clicked()), &bar, SLOT(slotButtonClicked())));
    emit separator->clicked();
    QCOMPARE(spy.count(), 0);

    // A plain tool button is not a level button, whatever its text.
    QToolButton plainButton;
    // South is also the text of the level 3 button, so a slot that matched senders by text would
    // report here.
    plainButton.setText(QStringLiteral("South"));
    QVERIFY(connect(&plainButton, SIGNAL(clicked()), &bar, SLOT(slotButtonClicked())));
    emit plainButton.clicked();
    QCOMPARE(spy.count(), 0);

    // The last sender is not even a widget, and it reaches the slot through triggered() instead of
    // clicked().
    QAction action(QStringLiteral("South"));
    QVERIFY(connect(&action, SIGNAL(triggered()), &bar, SLOT(slotButtonClicked())));
    action.trigger();
    QCOMPARE(spy.count(), 0);
}

void tst_NodeClicked::pluginBarReportsByName()
{
    const PluginBar plugin;
    QVERIFY2(plugin.bar(), qPrintable(plugin.errorString()));
    const BarProbe probe(plugin.bar());
    QVERIFY(probe.setCurrentGraph(QStringLiteral("power/north")));
    QSignalSpy spy(plugin.bar(), NodeReport::sigNodeClicked());
    // An invalid spy records nothing, which would look like a bar that never reports.
    QVERIFY(spy.isValid());

    // The plug-in's own CToolButton is found by its own run-time type cast.
    QToolButton *button = probe.button(3);
    QVERIFY(connect(button, SIGNAL(clicked()), plugin.bar(), SLOT(slotButtonClicked())));
    emit button->clicked();
    // Entry 1 of level 2 is Substations, which reports power/north with opt 6. The button click
    // before it reports the later North, power/north-annex with opt 8.
    probe.entries(2).value(1)->trigger();
    // Adds a call without a sender after two genuine reports; the expected list stays at two.
    QVERIFY(QMetaObject::invokeMethod(plugin.bar(), "slotButtonClicked"));

    QCOMPARE(reports(spy),
             (QList<NodeReport>{{"North", "power/north-annex", 8, "u-annex"},
                                {"Substations", "power/north", 6, "u-north"}}));
}

QTEST_MAIN(tst_NodeClicked)
#include "tst_NodeClicked.moc"
