// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"
#include "CLevelFitter.h"
#include "CToolButton.h"
#include "LongNamesTree.h"
#include "PluginBar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int LevelCount = 4;
const QChar Ellipsis(0x2026);
constexpr int SpacerWidth = 10; // what the spacer after the levels asks for

enum class Fit { WholePath, WidestLevelsShortened, EveryLevelShortened };

QToolButton *level(const QWidget *bar, int index)
{
    return bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(index));
}

QPushButton *separator(const QWidget *bar, int index)
{
    return bar->findChild<QPushButton *>(QStringLiteral("pixmap_%1").arg(index));
}

// The text a level's button carries for a name: every "&" doubled, so that Qt shows it as is.
QString buttonText(const QString &name)
{
    return QString(name).replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool isShortened(const QToolButton *button)
{
    return button->width() < button->sizeHint().width();
}

// Where the levels' shares break the rule that shortened levels share the room equally: each
// shortened level is as wide as the others, to the pixel that rounding leaves, unless it is at
// its least width and that is more; a level that shows its whole name needs no more than that
// share; and the shortened levels take the whole room, so that the spacer after them keeps only
// its own width. Empty when the row keeps to the rule.
QString unfairShares(const QWidget *bar)
{
    QVector<QToolButton *> shown;
    for (int index = 0; index < LevelCount; ++index) {
        if (level(bar, index)->isVisible())
            shown.append(level(bar, index));
    }
    int share = -1;
    bool anyShortened = false;
    for (const QToolButton *button : shown) {
        if (!isShortened(button))
            continue;
        anyShortened = true;
        if (button->width() > button->minimumWidth())
            share = qMax(share, button->width());
    }
    if (!anyShortened)
        return QString();
    QStringList problems;
    for (int index = 0; index < shown.size(); ++index) {
        const QToolButton *button = shown.at(index);
        const int width = button->width();
        const bool fair = isShortened(button) ? (width <= share && width >= share - 1)
                        || (width == button->minimumWidth() && width >= share - 1)
                                              : share < 0 || width <= share + 1;
        if (!fair)
            problems.append(QStringLiteral("level %1 is %2 px wide (whole name %3 px, least %4 px)"
                                           " where the share is %5 px")
                                    .arg(index)
                                    .arg(width)
                                    .arg(button->sizeHint().width())
                                    .arg(button->minimumWidth())
                                    .arg(share));
    }
    const QLayoutItem *spacer = bar->layout()->itemAt(bar->layout()->count() - 1);
    if (share >= 0 && spacer->geometry().width() != spacer->sizeHint().width())
        problems.append(QStringLiteral("the spacer takes %1 px").arg(spacer->geometry().width()));
    return problems.join(QStringLiteral(", "));
}

// A host window of a given width with the bar at its top, laid out as hosts lay out a bar. The
// bar may be one of the core library or one made by the loaded plug-in.
class HostWindow
{
public:
    HostWindow(int width, QWidget *pluginBar = nullptr)
        : m_borrowedBar(pluginBar)
    {
        auto *layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_bar = pluginBar ? pluginBar : new CBreadcrumbNavWidget(false, &m_window);
        m_bar->setParent(&m_window);
        layout->addWidget(m_bar);
        layout->addStretch(1);
        m_window.resize(width, 160);
    }

    // A bar made by the plug-in belongs to its PluginBar, which deletes it.
    ~HostWindow()
    {
        if (m_borrowedBar)
            m_borrowedBar->setParent(nullptr);
    }
    HostWindow(const HostWindow &) = delete;
    HostWindow &operator=(const HostWindow &) = delete;

    QWidget &window() { return m_window; }
    QWidget *bar() const { return m_bar; }

    bool show(const QString &graphFile)
    {
        QMetaObject::invokeMethod(m_bar, "setCurrentGraph", Q_ARG(QString, graphFile),
                                  Q_ARG(QString, QString()));
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // The widths of the shown levels, from level 0 on.
    QVector<int> levelWidths() const
    {
        QVector<int> widths;
        for (int index = 0; index < LevelCount; ++index) {
            if (level(m_bar, index)->isVisible())
                widths.append(level(m_bar, index)->width());
        }
        return widths;
    }

private:
    QWidget m_window;
    QWidget *m_borrowedBar;
    QWidget *m_bar = nullptr;
};

// Counts the layout requests a widget receives.
class LayoutRequestCounter : public QObject
{
public:
    explicit LayoutRequestCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

void hideToolTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel"))
            widget->hide();
    }
}

// The tool tip that a level shows when the mouse rests on it; empty when it shows none.
QString toolTipOf(QToolButton *button)
{
    hideToolTip();
    const QPoint center = button->rect().center();
    QHelpEvent help(QEvent::ToolTip, center, button->mapToGlobal(center));
    QApplication::sendEvent(button, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    hideToolTip();
    return tip;
}

// The widths that a row of levels takes on this display, with its fonts and scale: measured on a
// bar, so that no test assumes the font size of a 96-DPI screen.
struct RowWidths
{
    int full = 0; // every name whole
    int narrowest = 0; // the outer levels down to their ellipses, the deepest to a few characters
    int character = 0; // an average character of the levels' font

    // Outer levels at their ellipses, the deepest a little more than its least.
    int deepestShortened() const { return narrowest + 3 * character; }
    // Wider than the whole path needs.
    int wide() const { return full + 40 * character; }
};

RowWidths measureRow(LongNamesTree::Style style, const QString &data)
{
    const LongNamesTree names(style);
    RowWidths widths;
    if (!names.isValid())
        return widths;
    HostWindow host(8000);
    if (!host.show(names.graphFile(data)))
        return widths;
    const QLayout *row = host.bar()->layout();
    widths.full = row->itemAt(row->count() - 1)->geometry().x();
    widths.narrowest = host.bar()->minimumSizeHint().width();
    widths.character = level(host.bar(), 0)->fontMetrics().averageCharWidth();
    return widths;
}

} // namespace

Q_DECLARE_METATYPE(Fit)
Q_DECLARE_METATYPE(LongNamesTree::Style)

// A bar in a window narrower than its path: the window keeps its width, the shortened levels
// share the room equally, shortened levels paint their names elided and show them in
// full as tool tips, and nothing a host reads changes.
class tst_NarrowBar : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void windowKeepsItsWidth_data();
    void windowKeepsItsWidth();
    void fittingPathIsLaidOutAsBefore_data();
    void fittingPathIsLaidOutAsBefore();
    void shortenedLevelIsPaintedAsQtPaintsItsElidedText();
    void resizingSettlesAndGivesTheNamesBack();
    void barPlacedByHandFitsWithinItsResize();
    void pluginBarFitsANarrowWindow();
    void longNamesShareAnEightHundredPixelRow_data();
    void longNamesShareAnEightHundredPixelRow();
    void everyLevelKeepsItsEllipsis_data();
    void everyLevelKeepsItsEllipsis();
    void barNarrowerThanItsRowClipsTheRow();
    void styleSheetLimitsAreKept_data();
    void styleSheetLimitsAreKept();
};

void tst_NarrowBar::cleanup()
{
    hideToolTip();
}

void tst_NarrowBar::windowKeepsItsWidth_data()
{
    QTest::addColumn<LongNamesTree::Style>("style");
    QTest::addColumn<Fit>("fit");

    // The full path takes about 1200 px with the sample style sheet and 1000 px without one at
    // 96 DPI; the widths are measured on the display the test runs on.
    const QVector<std::pair<LongNamesTree::Style, const char *>> styles{
            {LongNamesTree::SampleStyle, "sample style sheet"},
            {LongNamesTree::NoStyle, "no style sheet"}};
    for (const auto &[style, styleName] : styles) {
        QTest::addRow("%s, the full path fits", styleName) << style << Fit::WholePath;
        QTest::addRow("%s, the widest level shortened", styleName)
                << style << Fit::WidestLevelsShortened;
        QTest::addRow("%s, every level shortened", styleName) << style << Fit::EveryLevelShortened;
    }
}

void tst_NarrowBar::windowKeepsItsWidth()
{
    QFETCH(LongNamesTree::Style, style);
    QFETCH(Fit, fit);
    const LongNamesTree names(style);
    QVERIFY(names.isValid());
    const RowWidths row = measureRow(style, QStringLiteral("cells/12"));
    QVERIFY(row.full > row.narrowest && row.narrowest > 0);
    int windowWidth = row.wide();
    if (fit == Fit::WidestLevelsShortened)
        windowWidth = row.full + SpacerWidth - 2; // two pixels short
    else if (fit == Fit::EveryLevelShortened)
        windowWidth = row.deepestShortened();
    HostWindow host(windowWidth);
    QVERIFY(host.show(names.graphFile(QStringLiteral("cells/12"))));
    QWidget *bar = host.bar();

    QCOMPARE(host.window().width(), windowWidth);
    QCOMPARE(bar->width(), windowWidth);
    QVERIFY(host.window().minimumSizeHint().width() <= windowWidth);

    QVector<bool> shortened;
    for (int index = 0; index < LevelCount; ++index) {
        QToolButton *button = level(bar, index);
        const QString name = LongNamesTree::FourLevels.at(index);
        QVERIFY(button->isVisible());
        QVERIFY2(bar->rect().contains(button->geometry()),
                 qPrintable(QStringLiteral("level %1 lies at %2,%3 %4x%5, beyond the bar")
                                    .arg(index)
                                    .arg(button->x())
                                    .arg(button->y())
                                    .arg(button->width())
                                    .arg(button->height())));
        QCOMPARE(button->text(), buttonText(name));
        shortened.append(isShortened(button));
        QCOMPARE(toolTipOf(button), shortened.last() ? name : QString());
    }

    const int deepest = LevelCount - 1;
    switch (fit) {
    case Fit::WholePath:
        QCOMPARE(shortened, QVector<bool>(LevelCount, false));
        break;
    case Fit::WidestLevelsShortened:
        QVERIFY(shortened.contains(true));
        QVERIFY(shortened.contains(false));
        break;
    case Fit::EveryLevelShortened:
        QCOMPARE(shortened, QVector<bool>(LevelCount, true));
        break;
    }
    const QString unfair = unfairShares(bar);
    QVERIFY2(unfair.isEmpty(), qPrintable(unfair));

    const auto *deepestLevel = dynamic_cast<const CToolButton *>(level(bar, deepest));
    QVERIFY(deepestLevel);
    const QString deepestText = CLevelFitter::paintedText(deepestLevel);
    if (!shortened.at(deepest)) {
        QCOMPARE(deepestText, deepestLevel->text());
        return;
    }
    // A shortened deepest level stays readable.
    QVERIFY2(deepestText.endsWith(Ellipsis), qPrintable(deepestText));
    const QString kept = deepestText.chopped(1);
    QVERIFY2(kept.size() >= 4, qPrintable(deepestText));
    QVERIFY(LongNamesTree::FourLevels.last().startsWith(kept));
}

void tst_NarrowBar::fittingPathIsLaidOutAsBefore_data()
{
    QTest::addColumn<LongNamesTree::Style>("style");
    QTest::newRow("sample style sheet") << LongNamesTree::SampleStyle;
    QTest::newRow("no style sheet") << LongNamesTree::NoStyle;
}

// Where the names fit, each level and separator takes its size hint, the items sit packed from
// the left, and the spacer takes the rest: the row that the bar had before it could shorten.
void tst_NarrowBar::fittingPathIsLaidOutAsBefore()
{
    QFETCH(LongNamesTree::Style, style);
    const LongNamesTree names(style);
    QVERIFY(names.isValid());
    HostWindow host(measureRow(style, QStringLiteral("flotation")).wide());
    QVERIFY(host.show(names.graphFile(QStringLiteral("flotation"))));
    QWidget *bar = host.bar();

    int x = 0;
    for (int index = 0; index < 3; ++index) {
        QToolButton *button = level(bar, index);
        QCOMPARE(button->x(), x);
        QCOMPARE(button->width(), button->sizeHint().width());
        QCOMPARE(button->maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(CLevelFitter::paintedText(dynamic_cast<CToolButton *>(button)), button->text());
        x += button->width();
        QPushButton *after = separator(bar, index);
        if (index < 2) {
            QCOMPARE(after->x(), x);
            QCOMPARE(after->width(), after->sizeHint().width());
            x += after->width();
        } else {
            QVERIFY(after->isHidden());
        }
    }
    QVERIFY(level(bar, 3)->isHidden());
    QLayoutItem *spacer = bar->layout()->itemAt(bar->layout()->count() - 1);
    QVERIFY(spacer->spacerItem());
    QCOMPARE(spacer->geometry().x(), x);
    QCOMPARE(spacer->geometry().right(), bar->rect().right());
}

// A shortened level looks exactly as a level button whose text is the elided one, next to it in
// the same window and style sheet, and unlike a level that would paint its whole name.
void tst_NarrowBar::shortenedLevelIsPaintedAsQtPaintsItsElidedText()
{
    const LongNamesTree names;
    QVERIFY(names.isValid());
    const int width
            = measureRow(LongNamesTree::SampleStyle, QStringLiteral("cells/12")).deepestShortened();
    HostWindow host(width);
    QWidget strip(&host.window());
    strip.setStyleSheet(host.bar()->styleSheet());
    strip.setGeometry(0, 100, width, 60);
    auto *reference = new CToolButton(&strip);
    reference->setObjectName(QStringLiteral("button_3"));
    reference->setProperty("current", true); // as the deepest level, the node on display
    reference->setMenu(new QMenu(&strip));
    QVERIFY(host.show(names.graphFile(QStringLiteral("cells/12"))));

    auto *deepest = dynamic_cast<CToolButton *>(level(host.bar(), 3));
    QVERIFY(deepest && isShortened(deepest));
    reference->setGeometry(QRect(QPoint(0, 0), deepest->size()));

    reference->setText(deepest->text());
    const QImage wholeName = reference->grab().toImage();
    reference->setText(CLevelFitter::paintedText(deepest));
    const QImage elided = reference->grab().toImage();

    const QImage painted = deepest->grab().toImage();
    QVERIFY(painted != wholeName);
    QCOMPARE(painted, elided);
}

// Narrowing and widening one window goes through the same rows as fresh windows of those widths
// and comes to rest: once the layout has settled, no further layout request reaches the bar.
void tst_NarrowBar::resizingSettlesAndGivesTheNamesBack()
{
    const LongNamesTree names;
    QVERIFY(names.isValid());
    const QString graph = names.graphFile(QStringLiteral("cells/12"));
    const RowWidths row = measureRow(LongNamesTree::SampleStyle, QStringLiteral("cells/12"));
    HostWindow host(row.wide());
    QVERIFY(host.show(graph));
    const QVector<int> fullWidths = host.levelWidths();
    LayoutRequestCounter requests(host.bar());

    const int between = (row.narrowest + row.full) / 2;
    for (const int width :
         {row.deepestShortened(), between, row.wide(), between - row.character, row.wide()}) {
        host.window().resize(width, 160);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        requests.count = 0;
        QCoreApplication::processEvents();
        QCOMPARE(requests.count, 0);

        HostWindow fresh(width);
        QVERIFY(fresh.show(graph));
        QCOMPARE(host.levelWidths(), fresh.levelWidths());
    }
    QCOMPARE(host.levelWidths(), fullWidths);
    for (int index = 0; index < LevelCount; ++index)
        QCOMPARE(level(host.bar(), index)->maximumWidth(), QWIDGETSIZE_MAX);
}

// A host that places the bar by hand, with no layout: the bar fits its new width within the resize
// itself, so that no frame shows the row as the layout alone would shrink it.
void tst_NarrowBar::barPlacedByHandFitsWithinItsResize()
{
    const LongNamesTree names;
    QVERIFY(names.isValid());
    const RowWidths row = measureRow(LongNamesTree::SampleStyle, QStringLiteral("cells/12"));
    QWidget window;
    window.resize(row.wide(), 100);
    auto *bar = new CBreadcrumbNavWidget(false, &window);
    bar->setGeometry(0, 0, row.wide(), 40);
    bar->setCurrentGraph(names.graphFile(QStringLiteral("cells/12")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bar->resize(row.narrowest, 40);

    for (int index = 0; index < LevelCount - 1; ++index) {
        const auto *outer = dynamic_cast<const CToolButton *>(level(bar, index));
        QCOMPARE(CLevelFitter::paintedText(outer), QString(Ellipsis));
    }
    QToolButton *deepest = level(bar, LevelCount - 1);
    QVERIFY(isShortened(deepest));
    QVERIFY(bar->rect().contains(deepest->geometry()));
    const QRect settled = deepest->geometry();
    QCoreApplication::processEvents();
    QCOMPARE(deepest->geometry(), settled);
}

// A bar made the way a host makes one, from the loaded plug-in, fits a narrow window.
void tst_NarrowBar::pluginBarFitsANarrowWindow()
{
    const LongNamesTree names;
    QVERIFY(names.isValid());
    PluginBar plugin;
    QVERIFY2(plugin.bar(), qPrintable(plugin.errorString()));
    const int width
            = measureRow(LongNamesTree::SampleStyle, QStringLiteral("cells/12")).deepestShortened();
    HostWindow host(width, plugin.bar());
    QVERIFY(host.show(names.graphFile(QStringLiteral("cells/12"))));
    QWidget *bar = host.bar();

    QCOMPARE(host.window().width(), width);
    for (int index = 0; index < LevelCount; ++index) {
        QVERIFY(bar->rect().contains(level(bar, index)->geometry()));
        QCOMPARE(level(bar, index)->text(), buttonText(LongNamesTree::FourLevels.at(index)));
    }
    QVERIFY(isShortened(level(bar, 3)));
    const QString unfair = unfairShares(bar);
    QVERIFY2(unfair.isEmpty(), qPrintable(unfair));
}

void tst_NarrowBar::longNamesShareAnEightHundredPixelRow_data()
{
    QTest::addColumn<LongNamesTree::Style>("style");
    QTest::newRow("sample style sheet") << LongNamesTree::SampleStyle;
    QTest::newRow("no style sheet") << LongNamesTree::NoStyle;
}

// Four long names in an 800 px window: every level keeps enough of its name to be told apart,
// rather than the outer ones shrinking to their ellipses for the deepest to stay whole.
void tst_NarrowBar::longNamesShareAnEightHundredPixelRow()
{
    QFETCH(LongNamesTree::Style, style);
    const LongNamesTree names(style);
    QVERIFY(names.isValid());
    HostWindow host(800);
    QVERIFY(host.show(names.graphFile(QStringLiteral("cells/12"))));

    const QVector<int> widths = host.levelWidths();
    QCOMPARE(widths.size(), LevelCount);
    for (int index = 0; index < LevelCount; ++index)
        QVERIFY2(
                widths.at(index) >= 100,
                qPrintable(
                        QStringLiteral("level %1 is %2 px wide").arg(index).arg(widths.at(index))));
    const QString unfair = unfairShares(host.bar());
    QVERIFY2(unfair.isEmpty(), qPrintable(unfair));
}

// What a shown level paints in a row too narrow for its names: an outer level at least its
// ellipsis, the deepest at least four characters and its ellipsis.
QString keepsTooLittle(const QWidget *bar)
{
    QStringList problems;
    for (int index = 0; index < LevelCount; ++index) {
        const auto *shown = dynamic_cast<const CToolButton *>(level(bar, index));
        const QString painted = CLevelFitter::paintedText(shown);
        const QString name = LongNamesTree::FourLevels.at(index);
        const int least = index == LevelCount - 1 ? 4 : 0;
        const bool whole = painted == buttonText(name);
        const bool elided = painted.endsWith(Ellipsis) && painted.size() - 1 >= least
                && buttonText(name).startsWith(painted.chopped(1));
        if (!whole && !elided)
            problems.append(QStringLiteral("level %1 paints \"%2\"").arg(index).arg(painted));
    }
    return problems.join(QStringLiteral(", "));
}

void tst_NarrowBar::everyLevelKeepsItsEllipsis_data()
{
    QTest::addColumn<LongNamesTree::Style>("style");
    QTest::addColumn<int>("windowWidth");
    const QVector<std::pair<LongNamesTree::Style, const char *>> styles{
            {LongNamesTree::SampleStyle, "sample style sheet"},
            {LongNamesTree::NoStyle, "no style sheet"}};
    for (const auto &[style, styleName] : styles) {
        for (const int width : {310, 250, 200, 160, 80})
            QTest::addRow("%s, %d px", styleName, width) << style << width;
    }
}

// However narrow the window is made, every level keeps its ellipsis and the deepest a few
// characters: the window is kept at least as wide as the row needs for them.
void tst_NarrowBar::everyLevelKeepsItsEllipsis()
{
    QFETCH(LongNamesTree::Style, style);
    QFETCH(int, windowWidth);
    const LongNamesTree names(style);
    QVERIFY(names.isValid());
    HostWindow host(windowWidth);
    QVERIFY(host.show(names.graphFile(QStringLiteral("cells/12"))));
    QWidget *bar = host.bar();

    const QString problems = keepsTooLittle(bar);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    for (int index = 0; index < LevelCount; ++index)
        QVERIFY(bar->rect().contains(level(bar, index)->geometry()));
}

// A bar placed by hand narrower than its row needs keeps the levels as they are at the row's
// narrowest and lets the bar's edge clip them.
void tst_NarrowBar::barNarrowerThanItsRowClipsTheRow()
{
    const LongNamesTree names;
    QVERIFY(names.isValid());
    QWidget window;
    window.resize(800, 100);
    auto *bar = new CBreadcrumbNavWidget(false, &window);
    bar->setGeometry(0, 0, 800, 40);
    bar->setCurrentGraph(names.graphFile(QStringLiteral("cells/12")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bar->resize(60, 40);
    QCoreApplication::processEvents();

    const QString problems = keepsTooLittle(bar);
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    QVERIFY(level(bar, LevelCount - 1)->geometry().right() > bar->rect().right());
}

void tst_NarrowBar::styleSheetLimitsAreKept_data()
{
    QTest::addColumn<bool>("narrow");
    QTest::newRow("the full path fits") << false;
    QTest::newRow("a narrow window") << true;
}

// An installation's style sheet that fixes a level's width keeps it: the level is as wide as a
// plain tool button under the same rule, and elides its name within that width.
void tst_NarrowBar::styleSheetLimitsAreKept()
{
    QFETCH(bool, narrow);
    const LongNamesTree names(LongNamesTree::NoStyle);
    QVERIFY(names.isValid());
    const RowWidths row = measureRow(LongNamesTree::NoStyle, QStringLiteral("cells/12"));
    const int windowWidth = narrow ? row.deepestShortened() : row.wide();
    const QString sheet
            = QStringLiteral("QToolButton#button_1 { max-width: 40px; min-width: 40px; }");
    HostWindow host(windowWidth);
    host.bar()->setStyleSheet(sheet);
    QWidget strip(&host.window());
    strip.setStyleSheet(sheet);
    auto *plain = new QToolButton(&strip);
    plain->setObjectName(QStringLiteral("button_1"));
    plain->setText(buttonText(LongNamesTree::FourLevels.at(1)));
    QVERIFY(host.show(names.graphFile(QStringLiteral("cells/12"))));
    strip.show();
    plain->ensurePolished();

    auto *limited = dynamic_cast<CToolButton *>(level(host.bar(), 1));
    QVERIFY(limited);
    QCOMPARE(limited->maximumWidth(), plain->maximumWidth());
    QCOMPARE(limited->minimumWidth(), plain->minimumWidth());
    QCOMPARE(limited->width(), plain->maximumWidth());
    QCOMPARE(limited->text(), buttonText(LongNamesTree::FourLevels.at(1)));
    QVERIFY(CLevelFitter::paintedText(limited).endsWith(Ellipsis));
    const QString problems = keepsTooLittle(host.bar());
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

QTEST_MAIN(tst_NarrowBar)
#include "tst_NarrowBar.moc"
