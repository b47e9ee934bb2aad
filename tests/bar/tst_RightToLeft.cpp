// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "LongNamesTree.h"
#include "PluginBar.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

constexpr int LevelCount = 4;

QToolButton *level(const QWidget *bar, int index)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(index));
}

QPushButton *separator(const QWidget *bar, int index)
{
    return bar->findChild<QPushButton *>(QStringLiteral("pixmap_%1").arg(index));
}

// Two bars of the loaded plug-in, one above the other in one window, the lower one laid out
// right to left, both showing the four levels of the long names' deepest node.
class TwoBars
{
public:
    // The lower bar turns right to left by its own layout direction or, once both are shown, by
    // the application's.
    explicit TwoBars(bool byApplication)
    {
        if (!m_names.isValid() || !m_leftToRight.bar() || !m_rightToLeft.bar())
            return;
        auto *layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_leftToRight.bar());
        layout->addWidget(m_rightToLeft.bar());
        layout->addStretch(1);
        m_leftToRight.bar()->setLayoutDirection(Qt::LeftToRight);
        if (!byApplication)
            m_rightToLeft.bar()->setLayoutDirection(Qt::RightToLeft);
        for (QWidget *bar : {m_leftToRight.bar(), m_rightToLeft.bar()})
            QMetaObject::invokeMethod(bar, "setCurrentGraph",
                                      Q_ARG(QString, m_names.graphFile(QStringLiteral("cells/12"))),
                                      Q_ARG(QString, QString()));
        m_window.resize(2400, 160);
        m_window.show();
        m_shown = QTest::qWaitForWindowExposed(&m_window);
        if (byApplication) {
            QApplication::setLayoutDirection(Qt::RightToLeft);
            QCoreApplication::processEvents();
        }
    }
    ~TwoBars()
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        for (QWidget *bar : {m_leftToRight.bar(), m_rightToLeft.bar()}) {
            if (bar)
                bar->setParent(nullptr);
        }
    }
    TwoBars(const TwoBars &) = delete;
    TwoBars &operator=(const TwoBars &) = delete;

    bool isShown() const { return m_shown; }
    QWidget *leftToRight() const { return m_leftToRight.bar(); }
    QWidget *rightToLeft() const { return m_rightToLeft.bar(); }

    // What the window shows of one of the bars' children.
    QImage picture(const QWidget *child)
    {
        const QRect area(child->mapTo(&m_window, QPoint(0, 0)), child->size());
        return m_window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    LongNamesTree m_names;
    PluginBar m_leftToRight;
    PluginBar m_rightToLeft;
    QWidget m_window;
    bool m_shown = false;
};

// The columns of a level's picture that hold ink, as runs from left to right: the words of its
// name and its menu indicator.
QVector<std::pair<int, int>> inkRuns(const QImage &picture)
{
    const QRgb background = picture.pixel(0, picture.height() / 2);
    QVector<std::pair<int, int>> runs;
    for (int x = 0; x < picture.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < picture.height() && !ink; ++y)
            ink = qGray(picture.pixel(x, y)) - qGray(background) > 60
                    || qGray(background) - qGray(picture.pixel(x, y)) > 60;
        if (!ink)
            continue;
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

} // namespace

// A bar laid out right to left: its separators show the sheet's picture mirrored, and the sample
// sheet's menu indicator keeps the same gap to the name as left to right.
class tst_RightToLeft : public QObject
{
    Q_OBJECT

private slots:
    void separatorsShowTheSheetsPictureMirrored_data();
    void separatorsShowTheSheetsPictureMirrored();
    void menuIndicatorKeepsItsGap_data();
    void menuIndicatorKeepsItsGap();
};

void tst_RightToLeft::separatorsShowTheSheetsPictureMirrored_data()
{
    QTest::addColumn<bool>("byApplication");
    QTest::newRow("the bar's layout direction") << false;
    QTest::newRow("the application's, changed while the bar is shown") << true;
}

void tst_RightToLeft::separatorsShowTheSheetsPictureMirrored()
{
    QFETCH(bool, byApplication);
    TwoBars bars(byApplication);
    QVERIFY(bars.isShown());
    for (int index = 0; index < LevelCount - 1; ++index) {
        const QImage leftToRight = bars.picture(separator(bars.leftToRight(), index));
        const QImage rightToLeft = bars.picture(separator(bars.rightToLeft(), index));
        QVERIFY(leftToRight != leftToRight.mirrored(true, false)); // the picture has a direction
        QCOMPARE(rightToLeft, leftToRight.mirrored(true, false));
    }
}

void tst_RightToLeft::menuIndicatorKeepsItsGap_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("byApplication");
    for (int index = 1; index < LevelCount; ++index) {
        QTest::addRow("level %d, the bar's layout direction", index) << index << false;
        QTest::addRow("level %d, the application's", index) << index << true;
    }
}

void tst_RightToLeft::menuIndicatorKeepsItsGap()
{
    QFETCH(int, index);
    QFETCH(bool, byApplication);
    TwoBars bars(byApplication);
    QVERIFY(bars.isShown());
    const QImage leftToRight = bars.picture(level(bars.leftToRight(), index));
    const QImage rightToLeft = bars.picture(level(bars.rightToLeft(), index));
    QCOMPARE(rightToLeft.width(), leftToRight.width());
    const int width = leftToRight.width();

    // Left to right: the name's words, then the indicator. Right to left: the indicator first.
    const auto forwards = inkRuns(leftToRight);
    const auto backwards = inkRuns(rightToLeft);
    QVERIFY(forwards.size() >= 2 && backwards.size() >= 2);
    const int gap = forwards.last().first - forwards.at(forwards.size() - 2).second;
    const int mirroredGap = backwards.at(1).first - backwards.first().second;
    const int padding = forwards.first().first;
    const int mirroredPadding = width - 1 - backwards.last().second;
    // The indicator sits at the mirrored place, a pixel of rounding aside.
    const int pixel = qCeil(leftToRight.devicePixelRatio());
    QVERIFY(qAbs(backwards.first().first - (width - 1 - forwards.last().second)) <= pixel);
    // The name's glyphs are not mirrored, and their ink is not quite symmetric within their
    // advance: what the gap gains on one side, the padding on the other loses, a pixel or two.
    const QString measured = QStringLiteral("gap %1 px and padding %2 px right to left, %3 px and "
                                            "%4 px left to right")
                                     .arg(mirroredGap)
                                     .arg(mirroredPadding)
                                     .arg(gap)
                                     .arg(padding);
    QVERIFY2(qAbs(mirroredGap - gap) <= 2 * pixel, qPrintable(measured));
    QVERIFY2(qAbs(mirroredPadding - padding) <= 2 * pixel, qPrintable(measured));
}

QTEST_MAIN(tst_RightToLeft)
#include "tst_RightToLeft.moc"
