// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"
#include "LongNamesTree.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

QMenu *levelMenu(const QWidget *bar, int level)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(level))->menu();
}

QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *entry : menu->actions())
        texts.append(entry->text());
    return texts;
}

QList<bool> boldEntries(const QMenu *menu)
{
    QList<bool> bold;
    for (const QAction *entry : menu->actions())
        bold.append(entry->font().bold());
    return bold;
}

// How an entry looks in its menu, as the menu paints it.
QImage entryPicture(QMenu *menu, int index)
{
    return menu->grab(menu->actionGeometry(menu->actions().at(index))).toImage();
}

} // namespace

// The entry of the node that a level shows is marked in its menu, so that the user who opens the
// level sees where they are; the entries' texts, order and reports stay as they were.
class tst_CurrentEntryMark : public QObject
{
    Q_OBJECT

private slots:
    void shownNodesEntryIsBold_data();
    void shownNodesEntryIsBold();
    void markedEntryReportsItsNode();
    void sampleStyleSheetKeepsTheMark();
};

void tst_CurrentEntryMark::shownNodesEntryIsBold_data()
{
    QTest::addColumn<QStringList>("graphs");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<bool>>("bold");

    QTest::newRow("deepest level") << QStringList{"cells/12"} << 3 << LongNamesTree::GalleryMenu
                                   << QList<bool>{false, true};
    QTest::newRow("level above the deepest")
            << QStringList{"cells/12"} << 2 << LongNamesTree::FiltrationMenu
            << QList<bool>{false, true, false};
    QTest::newRow("another node of the same menu")
            << QStringList{"cells/12", "cells/11"} << 3 << LongNamesTree::GalleryMenu
            << QList<bool>{true, false};
    QTest::newRow("namesakes: the one of the graph shown, the first")
            << QStringList{"dosing/a"} << 3 << LongNamesTree::DosingMenu
            << QList<bool>{true, false};
    QTest::newRow("namesakes: the one of the graph shown, the later")
            << QStringList{"dosing/b"} << 3 << LongNamesTree::DosingMenu
            << QList<bool>{false, true};
    QTest::newRow("the group level's menu stays empty")
            << QStringList{"cells/12"} << 0 << QStringList() << QList<bool>();
}

void tst_CurrentEntryMark::shownNodesEntryIsBold()
{
    QFETCH(QStringList, graphs);
    QFETCH(int, level);
    QFETCH(QStringList, entries);
    QFETCH(QList<bool>, bold);
    const LongNamesTree names(LongNamesTree::NoStyle);
    QVERIFY(names.isValid());
    CBreadcrumbNavWidget bar(false, nullptr);

    for (const QString &graph : graphs)
        bar.setCurrentGraph(names.graphFile(graph));

    QCOMPARE(entryTexts(levelMenu(&bar, level)), entries);
    QCOMPARE(boldEntries(levelMenu(&bar, level)), bold);
}

void tst_CurrentEntryMark::markedEntryReportsItsNode()
{
    const LongNamesTree names(LongNamesTree::NoStyle);
    QVERIFY(names.isValid());
    CBreadcrumbNavWidget bar(false, nullptr);
    bar.setCurrentGraph(names.graphFile(QStringLiteral("cells/12")));
    QSignalSpy clicked(&bar, &CBreadcrumbNavWidget::sigNodeClicked);

    QAction *marked = levelMenu(&bar, 3)->actions().at(1);
    QVERIFY(marked->font().bold());
    QVERIFY(marked->shortcut().isEmpty());
    marked->trigger();

    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(),
             (QVariantList{LongNamesTree::GalleryMenu.at(1), QStringLiteral("cells/12"), 12,
                           QStringLiteral("u-cell-12")}));
}

// The sample style sheet styles the menu entries but leaves their font alone: of two entries with
// the same text, the marked one looks different, and only because of its font.
void tst_CurrentEntryMark::sampleStyleSheetKeepsTheMark()
{
    const LongNamesTree names(LongNamesTree::SampleStyle);
    QVERIFY(names.isValid());
    CBreadcrumbNavWidget bar(false, nullptr);
    QVERIFY(!bar.styleSheet().isEmpty());
    bar.setCurrentGraph(names.graphFile(QStringLiteral("dosing/a")));
    QMenu *menu = levelMenu(&bar, 3);
    QCOMPARE(boldEntries(menu), (QList<bool>{true, false}));
    menu->ensurePolished();
    menu->resize(menu->sizeHint());

    QVERIFY(entryPicture(menu, 0) != entryPicture(menu, 1));

    menu->actions().at(0)->setFont(menu->actions().at(1)->font());
    QCOMPARE(entryPicture(menu, 0), entryPicture(menu, 1));
}

QTEST_MAIN(tst_CurrentEntryMark)
#include "tst_CurrentEntryMark.moc"
