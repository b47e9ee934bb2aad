// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"
#include "LongNamesTree.h"
#include "PopupCatcher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

QToolButton *level(const QWidget *bar, int index)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(index));
}

// A point of a widget in the X server's pixels: Qt's global coordinates are logical ones, which
// QT_SCALE_FACTOR scales; the test window's screen starts at the origin.
QPoint screenPixels(const QWidget *widget, const QPoint &local)
{
    const QPointF global = widget->mapToGlobal(local);
    return (global * widget->devicePixelRatioF()).toPoint();
}

QPoint centerOf(const QWidget *widget)
{
    return screenPixels(widget, widget->rect().center());
}

// Moves the real pointer of the X display, and clicks with it when asked, through XTest, as a
// user does: xdotool returns once the X server has the input, which Qt then reads as it reads a
// mouse's.
bool pointerTo(const QPoint &pixels, bool click)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QStringList arguments{QStringLiteral("mousemove"), QString::number(pixels.x()),
                          QString::number(pixels.y())};
    if (click)
        arguments << QStringLiteral("click") << QStringLiteral("1");
    return QProcess::execute(xdotool, arguments) == 0;
}

bool pointerClick(const QPoint &pixels)
{
    return pointerTo(pixels, true);
}

bool pointerMove(const QPoint &pixels)
{
    return pointerTo(pixels, false);
}

} // namespace

// The levels under a real pointer on a real X display (xcb under Xvfb), with the input sent
// through the X server by xdotool: what Qt's own test events, which move no pointer, do not
// show. Skipped on other platforms.
class tst_LevelPointer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickOnTheGroupLevelLeavesTheNextClickAlone();
    void levelLosesItsHoverLookOnceAnEntryIsChosen();

private:
    std::unique_ptr<LongNamesTree> m_names;
    std::unique_ptr<QWidget> m_window;
    CBreadcrumbNavWidget *m_bar = nullptr;
};

void tst_LevelPointer::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform on an X display, such as Xvfb");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xdotool (Debian package xdotool)");
    m_names = std::make_unique<LongNamesTree>();
    QVERIFY(m_names->isValid());
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_bar = new CBreadcrumbNavWidget(false, m_window.get());
    layout->addWidget(m_bar);
    layout->addStretch(1);
    // On the screen whole, for the pointer to reach every level.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_window->setGeometry(screen.x(), screen.y(), qMin(1800, screen.width()), 400);
    m_bar->setCurrentGraph(m_names->graphFile(QStringLiteral("cells/12")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_LevelPointer::cleanup()
{
    m_window.reset();
    m_names.reset();
}

// Qt would hold an empty popup open after a click on level 0 and give it the next click.
void tst_LevelPointer::clickOnTheGroupLevelLeavesTheNextClickAlone()
{
    QSignalSpy clicked(m_bar, &CBreadcrumbNavWidget::sigNodeClicked);
    QWidget *popup = PopupCatcher::firstPopupDuring(
            [this] {
                QVERIFY(pointerClick(centerOf(level(m_bar, 0))));
                QVERIFY(pointerClick(centerOf(level(m_bar, 1))));
            },
            {}, PopupCatcher::Delivery::Later);

    QCOMPARE(popup, level(m_bar, 1)->menu());
    QCOMPARE(clicked.count(), 0);
}

// The menu opens under the level and the entry is chosen there, away from the level.
void tst_LevelPointer::levelLosesItsHoverLookOnceAnEntryIsChosen()
{
    QToolButton *deepest = level(m_bar, 3);
    QVERIFY(pointerMove(centerOf(deepest)));
    QTRY_VERIFY(deepest->underMouse());
    QSignalSpy clicked(m_bar, &CBreadcrumbNavWidget::sigNodeClicked);

    QWidget *popup = PopupCatcher::firstPopupDuring(
            [deepest] { QVERIFY(pointerClick(centerOf(deepest))); },
            [](QMenu *menu) {
                const QPoint center = menu->actionGeometry(menu->actions().at(0)).center();
                QVERIFY(pointerClick(screenPixels(menu, center)));
            },
            PopupCatcher::Delivery::Later);

    QCOMPARE(popup, deepest->menu());
    QTRY_COMPARE(clicked.count(), 1);
    QVERIFY(!deepest->rect().contains(deepest->mapFromGlobal(QCursor::pos())));
    QTRY_VERIFY(!deepest->underMouse());

    // Back on the level, it shows its hover look again.
    QVERIFY(pointerMove(centerOf(deepest)));
    QTRY_VERIFY(deepest->underMouse());
}

QTEST_MAIN(tst_LevelPointer)
#include "tst_LevelPointer.moc"
