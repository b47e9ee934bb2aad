// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "LongNamesTree.h"
#include "PluginBar.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int LevelCount = 4;

QToolButton *level(const QWidget *bar, int index)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(index));
}

// The levels that carry current="true", from level 0 on.
QList<int> currentLevels(const QWidget *bar)
{
    QList<int> current;
    for (int index = 0; index < LevelCount; ++index) {
        if (level(bar, index)->property("current").toBool())
            current.append(index);
    }
    return current;
}

} // namespace

// The deepest shown level, the node on display, carries the dynamic property current="true"; a
// style sheet selects it by that, also after the bar has shown another node.
class tst_CurrentLevel : public QObject
{
    Q_OBJECT

private slots:
    void deepestShownLevelIsCurrent_data();
    void deepestShownLevelIsCurrent();
};

void tst_CurrentLevel::deepestShownLevelIsCurrent_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<int>("deepest");
    QTest::newRow("four levels") << QString() << "cells/12" << 3;
    QTest::newRow("three levels") << QString() << "flotation" << 2;
    QTest::newRow("two levels") << QString() << "intake" << 1;
    QTest::newRow("up from four levels to two") << "cells/12"
                                                << "intake" << 1;
    QTest::newRow("down from two levels to four") << "intake"
                                                  << "cells/12" << 3;
    QTest::newRow("from three levels to a sibling's three") << "dosing/a"
                                                            << "flotation" << 2;
}

void tst_CurrentLevel::deepestShownLevelIsCurrent()
{
    QFETCH(QString, before);
    QFETCH(QString, graph);
    QFETCH(int, deepest);
    const LongNamesTree names;
    QVERIFY(names.isValid());
    PluginBar plugin;
    QWidget *bar = plugin.bar();
    QVERIFY2(bar, qPrintable(plugin.errorString()));
    QWidget window;
    (new QVBoxLayout(&window))->addWidget(bar);
    window.resize(2400, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString &data : {before, graph}) {
        if (!data.isEmpty())
            QMetaObject::invokeMethod(bar, "setCurrentGraph", Q_ARG(QString, names.graphFile(data)),
                                      Q_ARG(QString, QString()));
    }
    QCoreApplication::processEvents();

    QCOMPARE(currentLevels(bar), QList<int>{deepest});
    // The sample sheet draws the current level bold, and level 0, the group's title, as well.
    for (int index = 0; index <= deepest; ++index)
        QVERIFY2(level(bar, index)->font().bold() == (index == 0 || index == deepest),
                 qPrintable(QStringLiteral("level %1").arg(index)));
    bar->setParent(nullptr);
}

QTEST_MAIN(tst_CurrentLevel)
#include "tst_CurrentLevel.moc"
