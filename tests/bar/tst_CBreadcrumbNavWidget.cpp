// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"
#include "CToolButton.h"
#include "InstallationTree.h"
#include "LogCapture.h"
#include "ObjectCensus.h"

#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The tests construct a bar against an installation tree that init() makes and cleanup() drops,
// then inspect it through Qt's object tree: children by object name, layout items by index, menus
// through their buttons. Object names and row indexes both follow from the level number, so the
// loops over LevelCount reach the whole row. The model is no child of the bar, and the last two
// tests find it through an ObjectCensus instead.
constexpr int LevelCount = 4;

QString buttonName(int level)
{
    return QStringLiteral("button_%1").arg(level);
}

QString separatorName(int level)
{
    return QStringLiteral("pixmap_%1").arg(level);
}

// Two such maps compare equal whatever the order between classes, but values under one key keep
// their insertion order. An expected map therefore has to be filled from level 0 upwards, as the
// bar creates its children.
QMultiMap<QString, QString> directChildClasses(const QObject &parent)
{
    QMultiMap<QString, QString> classes;
    for (const QObject *child : parent.children())
        classes.insert(QString::fromLatin1(child->metaObject()->className()), child->objectName());
    return classes;
}

} // namespace

// How a bar builds its row of children, takes its style sheet and lets go of its model.
class tst_CBreadcrumbNavWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void childrenHaveTheirNamesAndNoOthers();
    void childrenAreOfTheirClasses();
    void levelButtonIsConfigured_data();
    void levelButtonIsConfigured();
    void separatorIsDisabledAndBlank_data();
    void separatorIsDisabledAndBlank();
    void everyLevelHasItsOwnEmptyMenu();
    void menusBelongToTheBar();
    void rowHoldsTheItemsInOrder();
    void rowEndsInAnExpandingSpacer();
    void nothingIsHiddenBeforeAGraphIsSet();
    void createFlagIsKeptAndChangesNothing();
    void missingStyleSheetIsSilent();
    void styleSheetReachesTheChildren();
    void modelIsDeletedOnceWithTheBar();
    void modelDiesWithTheParentOfTheBar();

private:
    // Qt Test runs init() and cleanup() around each data row as well, so a row never works on the
    // tree object of the row before.
    std::unique_ptr<InstallationTree> m_tree;
};

void tst_CBreadcrumbNavWidget::init()
{
    m_tree = std::make_unique<InstallationTree>();
    QVERIFY(m_tree->isValid());
    // Readable, empty configuration: the model stays quiet and the bar is all there is to see.
    QVERIFY(m_tree->writeConfiguration("{}", "{}"));
}

void tst_CBreadcrumbNavWidget::cleanup()
{
    // A failed check merely returns from the test function, so this runs then too. The bars are
    // locals of the tests and are gone before their tree.
    m_tree.reset();
}

void tst_CBreadcrumbNavWidget::childrenHaveTheirNamesAndNoOthers()
{
    const CBreadcrumbNavWidget bar(false, nullptr);

    QStringList names;
    // findChildren() searches at every depth, so a named object nested inside a button or menu
    // would also end up in the list. The layout and the menus have no names and drop out here.
    for (const QObject *object : bar.findChildren<QObject *>()) {
        if (!object->objectName().isEmpty())
            names.append(object->objectName());
    }
    names.sort();
    QCOMPARE(names,
             QStringList({"button_0", "button_1", "button_2", "button_3", "pixmap_0", "pixmap_1",
                          "pixmap_2", "pixmap_3"}));
    QVERIFY(bar.objectName().isEmpty());
}

void tst_CBreadcrumbNavWidget::childrenAreOfTheirClasses()
{
    const CBreadcrumbNavWidget bar(false, nullptr);

    QMultiMap<QString, QString> expected;
    expected.insert(QStringLiteral("QHBoxLayout"), QString());
    for (int level = 0; level < LevelCount; ++level) {
        // The level buttons have no meta-object of their own: Qt sees them as QToolButton.
        expected.insert(QStringLiteral("QToolButton"), buttonName(level));
        expected.insert(QStringLiteral("QMenu"), QString());
        expected.insert(QStringLiteral("QPushButton"), separatorName(level));
    }
    QCOMPARE(directChildClasses(bar), expected);
}

void tst_CBreadcrumbNavWidget::levelButtonIsConfigured_data()
{
    QTest::addColumn<int>("level");
    for (int level = 0; level < LevelCount; ++level)
        QTest::addRow("level %d", level) << level;
}

void tst_CBreadcrumbNavWidget::levelButtonIsConfigured()
{
    QFETCH(int, level);
    const CBreadcrumbNavWidget bar(false, nullptr);

    auto *button = bar.findChild<QToolButton *>(buttonName(level));
    QVERIFY(button);
    QCOMPARE(button->parent(), &bar);
    // qobject_cast cannot tell the two classes apart without a separate meta-object, so C++
    // run-time type information has to.
    auto *levelButton = dynamic_cast<CToolButton *>(button);
    QVERIFY2(levelButton, "a level button is a CToolButton behind its QToolButton meta-object");

    QCOMPARE(button->arrowType(), Qt::NoArrow);
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QVERIFY(button->text().isEmpty());
    // No graph has been set yet, so the node fields still hold their initial values.
    QVERIFY(levelButton->nodeData().isEmpty());
    QCOMPARE(levelButton->nodeOpt(), 0);
    QVERIFY(levelButton->nodeUrl().isEmpty());
}

void tst_CBreadcrumbNavWidget::separatorIsDisabledAndBlank_data()
{
    // Qt Test finds the rows by the test's name with _data added, so sharing the level rows takes
    // this forwarding slot.
    levelButtonIsConfigured_data();
}

void tst_CBreadcrumbNavWidget::separatorIsDisabledAndBlank()
{
    QFETCH(int, level);
    const CBreadcrumbNavWidget bar(false, nullptr);

    auto *separator = bar.findChild<QPushButton *>(separatorName(level));
    QVERIFY(separator);
    QCOMPARE(separator->parent(), &bar);
    QVERIFY(!separator->isEnabled());
    QVERIFY(separator->text().isEmpty());
    QVERIFY(separator->icon().isNull());
    QVERIFY(!separator->menu());
}

void tst_CBreadcrumbNavWidget::everyLevelHasItsOwnEmptyMenu()
{
    const CBreadcrumbNavWidget bar(false, nullptr);

    QSet<QMenu *> menus;
    for (int level = 0; level < LevelCount; ++level) {
        const auto *button = bar.findChild<QToolButton *>(buttonName(level));
        QVERIFY(button);
        QMenu *menu = button->menu();
        QVERIFY2(menu, qPrintable(buttonName(level)));
        QCOMPARE(menu->parent(), &bar);
        QVERIFY(menu->actions().isEmpty());
        menus.insert(menu);
    }
    // The set drops duplicates, so a menu shared by two levels would leave fewer than four. The
    // search of the whole bar then rules out a further menu that no level button refers to.
    QCOMPARE(menus.size(), LevelCount);
    QCOMPARE(bar.findChildren<QMenu *>().size(), LevelCount);
}

void tst_CBreadcrumbNavWidget::menusBelongToTheBar()
{
    auto bar = std::make_unique<CBreadcrumbNavWidget>(false, nullptr);
    auto *button = bar->findChild<QToolButton *>(buttonName(0));
    QVERIFY(button);
    // A QPointer turns null when its object is deleted, so both checks below can ask for the menu
    // without touching freed memory.
    const QPointer<QMenu> menu = button->menu();

    // Deleting a child takes it out of its parent's list, so the bar does not delete the button a
    // second time.
    delete button;
    QVERIFY2(menu, "a level menu does not die with its button");
    bar.reset();
    QVERIFY(!menu);
}

void tst_CBreadcrumbNavWidget::rowHoldsTheItemsInOrder()
{
    const CBreadcrumbNavWidget bar(false, nullptr);

    auto *row = qobject_cast<QHBoxLayout *>(bar.layout());
    QVERIFY(row);
    QCOMPARE(row->parent(), &bar);
    // Four pairs of button and separator and one spacer make 2 * 4 + 1 = 9 items. Level 3 has its
    // button at index 6 and its separator at 7, which leaves index 8 for the spacer.
    QCOMPARE(row->count(), 2 * LevelCount + 1);
    for (int level = 0; level < LevelCount; ++level) {
        QCOMPARE(row->itemAt(2 * level)->widget(), bar.findChild<QToolButton *>(buttonName(level)));
        QCOMPARE(row->itemAt(2 * level + 1)->widget(),
                 bar.findChild<QPushButton *>(separatorName(level)));
    }
    for (int index = 0; index < row->count(); ++index) {
        // With no stretch anywhere, the spare width goes to the item with an expanding policy, the
        // spacer, and the buttons are not widened.
        QCOMPARE(row->stretch(index), 0);
        QCOMPARE(row->itemAt(index)->alignment(), Qt::Alignment());
    }
    QCOMPARE(row->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(row->spacing(), 0);
}

void tst_CBreadcrumbNavWidget::rowEndsInAnExpandingSpacer()
{
    const CBreadcrumbNavWidget bar(false, nullptr);

    QLayoutItem *last = bar.layout()->itemAt(2 * LevelCount);
    QVERIFY(last);
    QSpacerItem *spacer = last->spacerItem();
    QVERIFY(spacer);
    // The height of 0 keeps the spacer from adding to the height of the row, and the width of 10
    // is a hint that the Expanding policy may go above or below.
    QCOMPARE(spacer->sizeHint(), QSize(10, 0));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
}

void tst_CBreadcrumbNavWidget::nothingIsHiddenBeforeAGraphIsSet()
{
    CBreadcrumbNavWidget bar(false, nullptr);
    bar.resize(600, 40);
    bar.show();
    // isVisible() is true only while the bar itself is shown, and the layout has placed the items
    // by then, so both loops below depend on this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    for (int level = 0; level < LevelCount; ++level) {
        QVERIFY2(bar.findChild<QToolButton *>(buttonName(level))->isVisible(),
                 qPrintable(buttonName(level)));
        QVERIFY2(bar.findChild<QPushButton *>(separatorName(level))->isVisible(),
                 qPrintable(separatorName(level)));
    }
    // Packed against the left edge, one after the other, with no gap.
    int right = 0;
    for (int level = 0; level < LevelCount; ++level) {
        for (const QWidget *item :
             {static_cast<QWidget *>(bar.findChild<QToolButton *>(buttonName(level))),
              static_cast<QWidget *>(bar.findChild<QPushButton *>(separatorName(level)))}) {
            QCOMPARE(item->geometry().left(), right);
            // QRect::right() is the last column inside the item: one that starts at 0 and is 30
            // wide has right() 29, and its neighbour must start at 30.
            right = item->geometry().right() + 1;
        }
    }
    // Some width must remain for the spacer. In a row that filled the bar, the items would touch
    // the left edge in any case.
    QVERIFY(right < bar.width());
}

void tst_CBreadcrumbNavWidget::createFlagIsKeptAndChangesNothing()
{
    // Both bars read the same tree and live side by side, so a difference between them can come
    // from the flag alone.
    const CBreadcrumbNavWidget withFlag(true, nullptr);
    const CBreadcrumbNavWidget withoutFlag(false, nullptr);

    QCOMPARE(withFlag.createFlag(), true);
    QCOMPARE(withoutFlag.createFlag(), false);
    QCOMPARE(directChildClasses(withFlag), directChildClasses(withoutFlag));
    QCOMPARE(withFlag.styleSheet(), withoutFlag.styleSheet());
    QCOMPARE(withFlag.isEnabled(), withoutFlag.isEnabled());
}

void tst_CBreadcrumbNavWidget::missingStyleSheetIsSilent()
{
    // Both captures have to exist before the bar, or a message logged while it is constructed
    // would be missed. The tree holds configuration files at this point, but no style sheet has
    // been written.
    const LogCapture ovkLog;
    const LogCapture rootLog(log4cplus::Logger::getRoot());

    const CBreadcrumbNavWidget bar(false, nullptr);

    QVERIFY(bar.styleSheet().isEmpty());
    QCOMPARE(ovkLog.messages(), QStringList());
    QCOMPARE(rootLog.messages(), QStringList());
}

void tst_CBreadcrumbNavWidget::styleSheetReachesTheChildren()
{
    // Level buttons are selected as QToolButton, separators by name or by their disabled state.
    QVERIFY(m_tree->writeStyleSheet(
            "QToolButton { min-width: 41px; }\n"
            "QPushButton:disabled { border: none; padding: 0; min-width: 7px; max-width: 7px; }\n"
            "#pixmap_2 { border: none; padding: 0; min-width: 23px; max-width: 23px; }\n"));
    CBreadcrumbNavWidget bar(false, nullptr);
    bar.resize(800, 40);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    for (int level = 0; level < LevelCount; ++level) {
        const auto *button = bar.findChild<QToolButton *>(buttonName(level));
        QVERIFY2(button->width() >= 41, qPrintable(buttonName(level)));
        // Separator 2 matches both separator rules, and the selector by name is the more specific
        // one, so 23 wins over 7. Equal minimum and maximum widths allow an exact comparison,
        // while the buttons have just a minimum and may be wider.
        const int separatorWidth = level == 2 ? 23 : 7;
        QCOMPARE(bar.findChild<QPushButton *>(separatorName(level))->width(), separatorWidth);
    }
}

void tst_CBreadcrumbNavWidget::modelIsDeletedOnceWithTheBar()
{
    const ObjectCensus census;
    QVERIFY(census.isActive());

    auto bar = std::make_unique<CBreadcrumbNavWidget>(false, nullptr);
    // findChild() cannot reach an object outside the bar's tree, so the census looks the model up
    // by its class name.
    const QList<QObject *> models = census.liveObjects("CNavInfoManage");
    QCOMPARE(models.size(), 1);
    QObject *model = models.first();
    QVERIFY2(!model->parent(), "the bar owns its model itself, not through Qt's object tree");
    // The spy is an object of its own and outlives the model, so its count can be read after the
    // deletion. `model` itself dangles from bar.reset() on.
    QSignalSpy destroyed(model, &QObject::destroyed);

    bar.reset();
    QCOMPARE(destroyed.count(), 1);
    QCOMPARE(census.liveCount("CNavInfoManage"), 0);
}

void tst_CBreadcrumbNavWidget::modelDiesWithTheParentOfTheBar()
{
    const ObjectCensus census;
    QVERIFY(census.isActive());

    auto host = std::make_unique<QWidget>();
    // The host owns this bar and deletes it as its child, so the test must not. Qt's object tree
    // does not hold the model, which therefore goes only if the bar's own destructor lets go of
    // it.
    const QPointer<CBreadcrumbNavWidget> bar = new CBreadcrumbNavWidget(false, host.get());
    QCOMPARE(census.liveCount("CNavInfoManage"), 1);

    host.reset();
    QVERIFY(!bar);
    QCOMPARE(census.liveCount("CNavInfoManage"), 0);
}

// Widgets need a QApplication, which this macro creates before it runs the slots. The moc output
// comes after it because the test class is defined in this source and not in a header.
QTEST_MAIN(tst_CBreadcrumbNavWidget)
#include "tst_CBreadcrumbNavWidget.moc"
