// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "BarProbe.h"
#include "LargeLevelTree.h"
#include "MenuHost.h"
#include "PopupCatcher.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

void sendWheel(QMenu *menu, int notches)
{
    const QPointF inside(menu->width() / 2.0, menu->height() / 2.0);
    QWheelEvent wheel(inside, menu->mapToGlobal(inside.toPoint()), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(menu, &wheel);
}

void keyInMenu(QMenu *menu, Qt::Key key, int times = 1)
{
    for (int press = 0; press < times; ++press)
        QTest::keyClick(menu->windowHandle(), key);
}

} // namespace

Q_DECLARE_METATYPE(Qt::LayoutDirection)

// A level's menu at plant scale, on the screen it opens on: never wider than half the screen,
// never over its level, always on the screen, opened with the entry on display in view, and every
// entry reached by the keys and by the wheel. The bar is the loaded plug-in's.
class tst_LevelMenuLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void menuFitsBesideItsLevel_data();
    void menuFitsBesideItsLevel();
    void keysReachEveryEntry_data();
    void keysReachEveryEntry();
    void wheelReachesEveryEntry();
    void allEntriesStayInTheMenu();
    void longNamesAreShortenedBesideTheirLevel_data();
    void longNamesAreShortenedBesideTheirLevel();
    void screenReadersHearAnEntryUpToAScreenful_data();
    void screenReadersHearAnEntryUpToAScreenful();

private:
    // The number of siblings whose menu, shown whole, is taller than the screen by `screens`.
    int siblingsFor(double screens) const;

    int m_entryHeight = 0;
    int m_frameHeight = 0;
};

// An entry's height and the menu's frame, from the menu of a small level, which Qt lays out whole.
void tst_LevelMenuLayout::initTestCase()
{
    const LargeLevelTree tree(2);
    QVERIFY(tree.isValid());
    PluginBar plugin;
    QVERIFY2(plugin.bar(), qPrintable(plugin.errorString()));
    const BarProbe probe(plugin.bar());
    QVERIFY(probe.setCurrentGraph(tree.graphFile(0), tree.name(0)));
    QMenu *menu = probe.menu(MenuHost::UnitLevel);
    QVERIFY(menu);
    m_entryHeight = menu->actionGeometry(menu->actions().at(0)).height();
    m_frameHeight = menu->sizeHint().height() - 2 * m_entryHeight;
    QVERIFY(m_entryHeight > 0);
}

int tst_LevelMenuLayout::siblingsFor(double screens) const
{
    const int screenHeight = MenuHost::availableScreen().height();
    return int(screens * (screenHeight - m_frameHeight) / m_entryHeight) + 1;
}

void tst_LevelMenuLayout::menuFitsBesideItsLevel_data()
{
    QTest::addColumn<double>("screens");
    QTest::addColumn<int>("place");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("byClick");

    const int top = MenuHost::Top;
    const int bottom = MenuHost::Bottom;
    QTest::newRow("a level that fits") << 0.3 << top << Qt::LeftToRight << false;
    QTest::newRow("the smallest level taller than the screen")
            << 1.0 << top << Qt::LeftToRight << false;
    QTest::newRow("the smallest level taller than the screen, by a click")
            << 1.0 << top << Qt::LeftToRight << true;
    QTest::newRow("a level five screens tall") << 5.0 << top << Qt::LeftToRight << false;
    QTest::newRow("a level five screens tall, at the bottom of the screen")
            << 5.0 << bottom << Qt::LeftToRight << false;
    QTest::newRow("a level five screens tall, right to left")
            << 5.0 << top << Qt::RightToLeft << true;
}

void tst_LevelMenuLayout::menuFitsBesideItsLevel()
{
    QFETCH(double, screens);
    QFETCH(int, place);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, byClick);
    const LargeLevelTree tree(siblingsFor(screens));
    QVERIFY(tree.isValid());
    // Near the end, where a menu laid out from its first entry would not show it.
    const int current = tree.siblings() - 2;
    MenuHost host(tree, current, MenuHost::Place(place), direction);
    QVERIFY(host.show());
    const QRect screen = MenuHost::availableScreen();
    const QRect level = globalRect(host.level());

    QRect geometry;
    bool currentInView = false;
    bool oneColumn = true;
    QString active;
    QWidget *menu = host.open(byClick, [&](QMenu *open) {
        // On a busy X server the window system may still be placing the new popup.
        currentInView = QTest::qWaitFor([open] {
            return open->activeAction() && MenuHost::inView(open, open->activeAction());
        });
        geometry = open->geometry();
        active = MenuHost::activeText(open);
        int column = -1;
        for (QAction *entry : open->actions()) {
            const QRect entryGeometry = open->actionGeometry(entry);
            if (entryGeometry.isEmpty())
                continue;
            oneColumn &= column < 0 || entryGeometry.x() == column;
            column = entryGeometry.x();
        }
    });

    QCOMPARE(menu, host.probe().menu(MenuHost::UnitLevel));
    QVERIFY2(geometry.width() <= screen.width() / 2, qPrintable(QString::number(geometry.width())));
    QVERIFY2(screen.contains(geometry),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(geometry.x())
                                .arg(geometry.y())
                                .arg(geometry.width())
                                .arg(geometry.height())));
    QVERIFY(!geometry.intersects(level));
    QVERIFY(oneColumn);
    QCOMPARE(active, tree.name(current));
    QVERIFY(currentInView);
    // Beside the level: below or above it, starting at its leading edge where the screen allows.
    const int leadingEdge = direction == Qt::LeftToRight ? geometry.left() - level.left()
                                                         : level.right() - geometry.right();
    QCOMPARE(leadingEdge, 0);
}

void tst_LevelMenuLayout::keysReachEveryEntry_data()
{
    QTest::addColumn<double>("screens");
    QTest::newRow("the smallest level taller than the screen") << 1.0;
    QTest::newRow("a level five screens tall") << 5.0;
}

// Home and End reach the ends, Page Up and Page Down move a window's worth and stop at the ends,
// Up and Down move one entry and go round; whatever is active is in view.
void tst_LevelMenuLayout::keysReachEveryEntry()
{
    QFETCH(double, screens);
    const LargeLevelTree tree(siblingsFor(screens));
    QVERIFY(tree.isValid());
    const int last = tree.siblings() - 1;
    MenuHost host(tree, last / 2, MenuHost::Top, Qt::LeftToRight);
    QVERIFY(host.show());

    QStringList reached;
    QStringList reachedByDown;
    QList<bool> allInView;
    int page = 0;
    host.open(false, [&](QMenu *menu) {
        const auto note = [&] {
            reached.append(MenuHost::activeText(menu));
            allInView.append(menu->activeAction() && MenuHost::inView(menu, menu->activeAction()));
        };
        keyInMenu(menu, Qt::Key_End);
        note();
        keyInMenu(menu, Qt::Key_Home);
        note();
        keyInMenu(menu, Qt::Key_PageDown);
        note();
        page = menu->actions().indexOf(menu->activeAction());
        keyInMenu(menu, Qt::Key_PageUp);
        note();
        keyInMenu(menu, Qt::Key_Up); // round to the last entry
        note();
        keyInMenu(menu, Qt::Key_Down); // and back to the first
        note();
        for (int entry = 0; entry < last; ++entry) {
            keyInMenu(menu, Qt::Key_Down);
            reachedByDown.append(MenuHost::activeText(menu));
            allInView.append(menu->activeAction() && MenuHost::inView(menu, menu->activeAction()));
        }
        keyInMenu(menu, Qt::Key_PageDown); // stays on the last entry
        note();
    });

    QVERIFY(page > 1);
    QCOMPARE(reached,
             (QStringList{tree.name(last), tree.name(0), tree.name(page), tree.name(0),
                          tree.name(last), tree.name(0), tree.name(last)}));
    QCOMPARE(reachedByDown.size(), last);
    for (int entry = 1; entry <= last; ++entry)
        QCOMPARE(reachedByDown.at(entry - 1), tree.name(entry));
    QVERIFY(!allInView.contains(false));
}

// The wheel scrolls the menu to its last entry, which a click chooses.
void tst_LevelMenuLayout::wheelReachesEveryEntry()
{
    const LargeLevelTree tree(siblingsFor(5.0));
    QVERIFY(tree.isValid());
    const int last = tree.siblings() - 1;
    MenuHost host(tree, 0, MenuHost::Top, Qt::LeftToRight);
    QVERIFY(host.show());
    QSignalSpy clicked(host.probe().bar(), SIGNAL(sigNodeClicked(QString, QString, int, QString)));

    bool lastInView = false;
    bool firstInView = true;
    PopupCatcher::firstPopupDuring(
            [&] {
                host.level()->setFocus(Qt::TabFocusReason);
                QTest::keyClick(host.level()->window()->windowHandle(), Qt::Key_Down);
            },
            [&](QMenu *menu) {
                QAction *lastEntry = menu->actions().at(last);
                for (int turn = 0; turn <= last && !MenuHost::inView(menu, lastEntry); ++turn)
                    sendWheel(menu, -1);
                lastInView = MenuHost::inView(menu, lastEntry);
                firstInView = MenuHost::inView(menu, menu->actions().first());
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  menu->actionGeometry(lastEntry).center());
                if (menu->isVisible())
                    menu->close();
            });

    QVERIFY(lastInView);
    QVERIFY(!firstInView);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toString(), tree.name(last));
    QCOMPARE(clicked.first().at(1).toString(), QStringLiteral("units/%1").arg(last));
}

// However the menu shows them, every sibling stays an entry of it, in order, and a later graph
// refills it as before.
void tst_LevelMenuLayout::allEntriesStayInTheMenu()
{
    const LargeLevelTree tree(siblingsFor(2.0));
    QVERIFY(tree.isValid());
    MenuHost host(tree, 3, MenuHost::Top, Qt::LeftToRight);
    QVERIFY(host.show());
    host.open(false, [](QMenu *menu) { keyInMenu(menu, Qt::Key_End); });

    QStringList names;
    for (int index = 0; index < tree.siblings(); ++index)
        names.append(tree.name(index));
    QCOMPARE(host.probe().entryTexts(MenuHost::UnitLevel), names);
    QVERIFY(host.probe().setCurrentGraph(tree.graphFile(5), tree.name(5)));
    QCOMPARE(host.probe().entryTexts(MenuHost::UnitLevel), names);
}

void tst_LevelMenuLayout::longNamesAreShortenedBesideTheirLevel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("wholeTip"); // the tool tip holds the whole name, else its start

    const QString long251
            = QStringLiteral("Secondary Clarifier ").repeated(12) + QStringLiteral("Drive");
    QTest::newRow("251 characters") << long251 << Qt::LeftToRight << true;
    QTest::newRow("251 characters, right to left") << long251 << Qt::RightToLeft << true;
    QTest::newRow("markup") << QStringLiteral("<b>Bold</b> ") + long251 << Qt::LeftToRight << true;
    QTest::newRow("10,000 lines") << QStringLiteral("Line\n").repeated(10000) << Qt::LeftToRight
                                  << false;
    QString accents(2000, QChar(0x0301));
    accents.prepend(QLatin1Char('a'));
    QTest::newRow("2,000 combining accents")
            << accents + QStringLiteral(" wide ").repeated(60) << Qt::LeftToRight << false;
}

// An entry is no wider than its menu, which stays beside its level at most half the screen wide,
// and one line high; a shortened entry shows its whole name as a tool tip, and its text() and the
// host's values stay whole.
void tst_LevelMenuLayout::longNamesAreShortenedBesideTheirLevel()
{
    QFETCH(QString, name);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, wholeTip);
    const LargeLevelTree tree(QStringList{QStringLiteral("Short"), name});
    QVERIFY(tree.isValid());
    MenuHost host(tree, 0, MenuHost::Top, direction);
    QVERIFY(host.show());
    QSignalSpy clicked(host.probe().bar(), SIGNAL(sigNodeClicked(QString, QString, int, QString)));
    const QRect screen = MenuHost::availableScreen();
    const QRect level = globalRect(host.level());

    QRect geometry;
    int shortHeight = 0;
    int longHeight = 0;
    QString entryText;
    QString tip;
    host.open(false, [&](QMenu *menu) {
        geometry = menu->geometry();
        QAction *longEntry = menu->actions().at(1);
        shortHeight = menu->actionGeometry(menu->actions().at(0)).height();
        longHeight = menu->actionGeometry(longEntry).height();
        entryText = longEntry->text();
        const QPoint inside(menu->width() / 2, menu->actionGeometry(longEntry).center().y());
        QHelpEvent help(QEvent::ToolTip, inside, menu->mapToGlobal(inside));
        QApplication::sendEvent(menu, &help);
        if (QToolTip::isVisible())
            tip = QToolTip::text();
        QToolTip::hideText();
        keyInMenu(menu, Qt::Key_Down);
        keyInMenu(menu, Qt::Key_Return);
    });

    QVERIFY(geometry.width() <= screen.width() / 2);
    QVERIFY(screen.contains(geometry));
    QVERIFY(!geometry.intersects(level));
    const int leadingEdge = direction == Qt::LeftToRight ? geometry.left() - level.left()
                                                         : level.right() - geometry.right();
    QCOMPARE(leadingEdge, 0);
    QCOMPARE(longHeight, shortHeight);
    QCOMPARE(entryText, name);
    QVERIFY(!tip.isEmpty());
    if (wholeTip) {
        QCOMPARE(Qt::mightBeRichText(name) ? QTextDocumentFragment::fromHtml(tip).toPlainText()
                                           : tip,
                 name);
    } else {
        QVERIFY(name.startsWith(tip.left(tip.size() - 1)));
    }
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toString(), name);
}

void tst_LevelMenuLayout::screenReadersHearAnEntryUpToAScreenful_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a name with an ampersand") << QStringLiteral("R&D Pumps && Valves") << true;
    QTest::newRow("251 characters")
            << QStringLiteral("Secondary Clarifier ").repeated(12) + QStringLiteral("Drive")
            << true;
    QTest::newRow("a million characters") << QStringLiteral("Sludge ").repeated(150000) << false;
}

// A screen reader reads an entry's name as the user reads it, and of a name longer than a
// screen could show, as much as a screen shows, ending in an ellipsis.
void tst_LevelMenuLayout::screenReadersHearAnEntryUpToAScreenful()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    const LargeLevelTree tree(QStringList{QStringLiteral("Short"), name});
    QVERIFY(tree.isValid());
    MenuHost host(tree, 0, MenuHost::Top, Qt::LeftToRight);
    QVERIFY(host.show());
    QAccessibleInterface *menu
            = QAccessible::queryAccessibleInterface(host.probe().menu(MenuHost::UnitLevel));
    QVERIFY(menu);
    QCOMPARE(menu->childCount(), 2);
    QAccessibleInterface *entry = menu->child(1);
    QVERIFY(entry);

    const QString heard = entry->text(QAccessible::Name);

    if (whole) {
        QCOMPARE(heard, name);
        return;
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(heard.endsWith(QChar(0x2026)));
    QVERIFY(name.startsWith(heard.chopped(1)));
    // No more than a screenful of the narrowest text a font draws, a character a pixel.
    QVERIFY2(heard.size() < screen.width() * screen.height() / 64,
             qPrintable(QString::number(heard.size())));
    QVERIFY(heard.size() > 1000);
}

QTEST_MAIN(tst_LevelMenuLayout)
#include "tst_LevelMenuLayout.moc"
