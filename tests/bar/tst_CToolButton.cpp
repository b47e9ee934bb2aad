// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CToolButton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <climits>

// The level button: what a fresh one carries and how it reacts to the user.
class tst_CToolButton : public QObject
{
    Q_OBJECT

private slots:
    void freshButtonCarriesNoNode();
    void hasTheLevelButtonSettings();
    void isSeenAsAToolButton();
    void nodeFieldsAreKeptApart_data();
    void nodeFieldsAreKeptApart();
    void pressOpensTheMenuWithoutAClick();
};

void tst_CToolButton::freshButtonCarriesNoNode()
{
    // Made without a parent, which also shows that the button can live on its own.
    const CToolButton button;

    QVERIFY(button.nodeData().isEmpty());
    QCOMPARE(button.nodeOpt(), 0);
    QVERIFY(button.nodeUrl().isEmpty());
    QVERIFY(button.text().isEmpty());
}

void tst_CToolButton::hasTheLevelButtonSettings()
{
    QWidget parent;
    const CToolButton button(&parent);

    QCOMPARE(button.parentWidget(), &parent);
    QCOMPARE(button.arrowType(), Qt::NoArrow);
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
}

void tst_CToolButton::isSeenAsAToolButton()
{
    QWidget parent;
    // Owned by the parent widget, which deletes it at the end of the test.
    auto *button = new CToolButton(&parent);

    // Style-sheet selectors and the bar's search by type rely on this class name.
    QCOMPARE(button->metaObject()->className(), "QToolButton");
    // Matching by type goes through the meta-object, so a search for QToolButton finds the derived
    // button.
    QCOMPARE(parent.findChild<QToolButton *>(), button);
}

void tst_CToolButton::nodeFieldsAreKeptApart_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("opt");
    QTest::addColumn<QString>("url");

    QTest::newRow("ordinary node") << "unit1/overview.svg" << 3 << "http://host/a";
    // The two integer limits would expose a narrower type or a conversion on the way through the
    // option field.
    QTest::newRow("lowest option number") << "a.svg" << INT_MIN << QString();
    QTest::newRow("highest option number") << QString() << INT_MAX << "u";
    QTest::newRow("non-ASCII texts")
            << QString::fromUtf16(u"\u6c34/\u00e9.svg") << -1 << QString::fromUtf16(u"\u00fc");
}

void tst_CToolButton::nodeFieldsAreKeptApart()
{
    QFETCH(QString, data);
    QFETCH(int, opt);
    QFETCH(QString, url);
    CToolButton button;
    // Set first, so that a node setter writing into the shown text would be noticed at the end.
    button.setText(QStringLiteral("Shown name"));

    // The three setters all run before the first field is read back; a setter that overwrote
    // another's field would show in the comparisons.
    button.setNodeData(data);
    button.setNodeOpt(opt);
    button.setNodeUrl(url);

    QCOMPARE(button.nodeData(), data);
    QCOMPARE(button.nodeOpt(), opt);
    QCOMPARE(button.nodeUrl(), url);
    QCOMPARE(button.text(), QStringLiteral("Shown name"));
}

void tst_CToolButton::pressOpensTheMenuWithoutAClick()
{
    QWidget window;
    auto *button = new CToolButton(&window);
    button->setText(QStringLiteral("Level"));
    auto *menu = new QMenu(&window);
    menu->addAction(QStringLiteral("Sibling"));
    button->setMenu(menu);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Listens before the press, so it would catch a click from either mouse event.
    QSignalSpy clicked(button, &QToolButton::clicked);

    // The menu runs its own event loop while it is open; look at it from inside and close it.
    QWidget *openPopup = nullptr;
    // Queued before the press, because with InstantPopup the press does not return until the menu
    // closes. The menu's event loop runs the timer, and the captured locals are still alive then.
    QTimer::singleShot(0, menu, [&] {
        openPopup = QApplication::activePopupWidget();
        // Ends the menu's event loop, which lets mousePress() return.
        menu->close();
    });
    QTest::mousePress(button, Qt::LeftButton);
    // On an ordinary button this release would complete a click; here the press was used up by the
    // menu.
    QTest::mouseRelease(button, Qt::LeftButton);

    // Would still be null if no popup had been open when the timer ran.
    QCOMPARE(openPopup, menu);
    QCOMPARE(clicked.count(), 0);
}

QTEST_MAIN(tst_CToolButton)
#include "tst_CToolButton.moc"
