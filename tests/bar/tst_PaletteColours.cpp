// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "LongNamesTree.h"
#include "PluginBar.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

constexpr int LevelCount = 4;
constexpr double ReadableContrast = 4.5;

enum class Palette { Fusion, Dark };

QPalette palette(Palette which)
{
    if (which == Palette::Fusion)
        return QApplication::style()->standardPalette();
    // A dark palette as an application makes one from its button and window colours, with
    // light text on them.
    QPalette dark(QColor(0x3c, 0x3c, 0x3f), QColor(0x2d, 0x2d, 0x30));
    dark.setColor(QPalette::Base, QColor(0x25, 0x25, 0x26));
    dark.setColor(QPalette::Highlight, QColor(0x26, 0x4f, 0x78));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel))
            + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of the text drawn in `area` of a rendered image: its most frequent colour is the
// background, and the pixel that stands out the most from it is the text's own colour, which the
// stems of the glyphs reach in full.
double textContrast(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(background, it.key()));
    return best;
}

QToolButton *level(const QWidget *bar, int index)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(index));
}

class ApplicationPaletteGuard
{
public:
    ApplicationPaletteGuard() = default;
    ~ApplicationPaletteGuard() { QApplication::setPalette(m_palette); }
    ApplicationPaletteGuard(const ApplicationPaletteGuard &) = delete;
    ApplicationPaletteGuard &operator=(const ApplicationPaletteGuard &) = delete;

private:
    const QPalette m_palette = QApplication::palette();
};

} // namespace

Q_DECLARE_METATYPE(Palette)

// The sample installation's bar under Fusion's palette and under a dark one, also when the
// application switches between them while the bar is shown: its levels and their menus stay
// readable, measured on the pixels they are drawn with.
class tst_PaletteColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levelsAndMenusStayReadable_data();
    void levelsAndMenusStayReadable();
};

void tst_PaletteColours::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_PaletteColours::levelsAndMenusStayReadable_data()
{
    QTest::addColumn<Palette>("first");
    QTest::addColumn<Palette>("then");
    QTest::newRow("Fusion's palette") << Palette::Fusion << Palette::Fusion;
    QTest::newRow("a dark palette") << Palette::Dark << Palette::Dark;
    QTest::newRow("switched to a dark palette") << Palette::Fusion << Palette::Dark;
    QTest::newRow("switched back to Fusion's") << Palette::Dark << Palette::Fusion;
}

void tst_PaletteColours::levelsAndMenusStayReadable()
{
    QFETCH(Palette, first);
    QFETCH(Palette, then);
    const ApplicationPaletteGuard paletteGuard;
    QApplication::setPalette(palette(first));
    const LongNamesTree names;
    QVERIFY(names.isValid());
    PluginBar plugin;
    QVERIFY2(plugin.bar(), qPrintable(plugin.errorString()));
    QWidget *bar = plugin.bar();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(bar);
    layout->addStretch(1);
    window.resize(1600, 120);
    QMetaObject::invokeMethod(bar, "setCurrentGraph",
                              Q_ARG(QString, names.graphFile(QStringLiteral("cells/12"))),
                              Q_ARG(QString, QString()));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The bar read its sheet once; the switch makes do with what it read.
    QVERIFY(QFile::remove(names.tree().styleSheetPath()));
    if (then != first)
        QApplication::setPalette(palette(then));
    QCoreApplication::processEvents();

    for (int index = 0; index < LevelCount; ++index) {
        const QRect area(level(bar, index)->mapTo(&window, QPoint(0, 0)),
                         level(bar, index)->size());
        const QImage shown = window.grab(area).toImage();
        const double measured = textContrast(shown, shown.rect());
        QVERIFY2(measured >= ReadableContrast,
                 qPrintable(QStringLiteral("level %1: %2:1").arg(index).arg(measured)));
    }

    QMenu *menu = level(bar, 3)->menu();
    menu->popup(level(bar, 3)->mapToGlobal(level(bar, 3)->rect().bottomLeft()));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QList<QAction *> entries = menu->actions();
    QVERIFY(entries.size() == 2);
    menu->setActiveAction(entries.first());
    const QImage opened = menu->grab().toImage();
    menu->hide();
    for (QAction *entry : entries) {
        const QRect area = menu->actionGeometry(entry);
        const qreal scale = opened.devicePixelRatio();
        const QRect pixels(QPointF(area.topLeft() * scale).toPoint(),
                           QSizeF(area.size() * scale).toSize());
        const double measured = textContrast(opened, pixels);
        QVERIFY2(measured >= ReadableContrast,
                 qPrintable(QStringLiteral("entry \"%1\"%2: %3:1")
                                    .arg(entry->text(),
                                         entry == entries.first() ? QStringLiteral(" (selected)")
                                                                  : QString())
                                    .arg(measured)));
    }
    layout->removeWidget(bar);
    bar->setParent(nullptr);
}

QTEST_MAIN(tst_PaletteColours)
#include "tst_PaletteColours.moc"
