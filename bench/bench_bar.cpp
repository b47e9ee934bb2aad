// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CBreadcrumbNavWidget.h"
#include "CStyleSheetProperties.h"
#include "CStyleSheetText.h"
#include "CStyleSheetUrls.h"
#include "GeneratedInstallation.h"
#include "MemorySample.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>

#include <chrono>
#include <memory>

namespace {

using Shape = GeneratedInstallation::Shape;

// The demo installation's style sheet, so that every bar is styled as a shipped one is.
QByteArray sampleStyleSheet()
{
    QFile file(QStringLiteral(BREADCRUMB_SAMPLE_STYLE_SHEET));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Installations are written once per shape and kept for the whole run; a styled one carries the
// sample style sheet.
const GeneratedInstallation &installation(const Shape &shape, bool styled = true)
{
    static const QByteArray styleSheet = sampleStyleSheet();
    return GeneratedInstallation::cached(shape, styled ? styleSheet : QByteArray());
}

// What the host's event loop does between two clicks: lay out and paint what the call changed,
// and run deferred deletions.
void returnToEventLoop()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A tree whose four-name paths have `siblings` entries at levels 1, 2 and 3: one group of
// `siblings` top-level items, the first two with `siblings` children, the first two of those
// with `siblings` leaves.
Shape wideShape(int siblings)
{
    return Shape{1, siblings, siblings, siblings, 2};
}

template<typename Work>
double secondsOf(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A popup of the menu at `at` with its first paint.
double secondsOfPopup(QMenu *menu, const QPoint &at)
{
    return secondsOf([&] {
        menu->popup(at);
        returnToEventLoop();
    });
}

void hideUntimed(benchmark::State &state, QMenu *menu)
{
    state.PauseTiming();
    menu->hide();
    returnToEventLoop();
    state.ResumeTiming();
}

// What the host passes on a click: the graph file's path and the node's name.
struct Click
{
    QString data;
    QString name;
};

// A shown bar sits in a host window, as in a host program, so that it is laid out and painted
// (into the offscreen platform's backing store) whenever a call changes it.
struct BarFixture
{
    std::unique_ptr<QWidget> host; // destroyed after the bar it holds
    std::unique_ptr<CBreadcrumbNavWidget> bar;
    Click clicks[2];
};

// The two graphs lie in different top-level items, so that consecutive calls fill every menu with
// other entries than before.
BarFixture barFixture(int siblings, bool shown)
{
    const GeneratedInstallation &tree = installation(wideShape(siblings));
    BarFixture fixture;
    if (!tree.isValid())
        return fixture;
    tree.activate();
    if (shown)
        fixture.host = std::make_unique<QWidget>();
    fixture.bar = std::make_unique<CBreadcrumbNavWidget>(false, fixture.host.get());
    const GeneratedInstallation::Node nodes[2] = {tree.nodeAt(0, 0, 0), tree.nodeAt(1, 1, 1)};
    for (int i = 0; i < 2; ++i)
        fixture.clicks[i]
                = {tree.pictureDir() + QLatin1Char('/') + nodes[i].dataKey, nodes[i].path.last()};
    if (shown) {
        fixture.host->resize(1600, 40);
        fixture.bar->setGeometry(fixture.host->rect());
        fixture.host->show();
    }
    returnToEventLoop();
    return fixture;
}

QMenu *levelMenu(const CBreadcrumbNavWidget &bar, int level)
{
    const auto *button = bar.findChild<QToolButton *>(QStringLiteral("button_%1").arg(level));
    return button ? button->menu() : nullptr;
}

// Levels 1 to 3 each list `siblings` entries after a four-name path; level 0 lists none.
bool barShowsFullPath(const CBreadcrumbNavWidget &bar, int siblings)
{
    for (int level = 1; level < 4; ++level) {
        const QMenu *menu = levelMenu(bar, level);
        if (!menu || menu->actions().size() != siblings)
            return false;
    }
    return true;
}

void BM_SetCurrentGraph(benchmark::State &state, bool shown)
{
    const int siblings = static_cast<int>(state.range(0));
    BarFixture fixture = barFixture(siblings, shown);
    if (!fixture.bar) {
        state.SkipWithError("could not write the installation");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        const Click &click = fixture.clicks[next++ % 2];
        fixture.bar->setCurrentGraph(click.data, click.name);
        returnToEventLoop();
    }
    if (!barShowsFullPath(*fixture.bar, siblings)) {
        state.SkipWithError("the bar did not show the generated path");
        return;
    }
    const double entries = 3.0 * siblings;
    state.counters["entries"] = entries;
    state.counters["entries_per_s"]
            = benchmark::Counter(entries * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_SetCurrentGraph, hidden, false)
        ->RangeMultiplier(10)
        ->Range(10, 1000)
        ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SetCurrentGraph, shown, true)
        ->RangeMultiplier(10)
        ->Range(10, 1000)
        ->Unit(benchmark::kMicrosecond);

// A level's menu on a shown bar with `siblings` entries at levels 1 to 3, each iteration on a new
// bar: filling the menus on the first setCurrentGraph (`fill_ms`), the first popup of the
// level-3 menu after it (`popup_ms`), a later popup of the same menu (`reopen_ms`), and
// refilling every menu on the next setCurrentGraph (`refill_ms`). Each popup is opened below the
// level, as a press on it opens it, and includes its first paint. The benchmark's time is the
// four together.
void BM_LevelMenu(benchmark::State &state)
{
    const int siblings = static_cast<int>(state.range(0));
    double fill = 0;
    double popup = 0;
    double reopen = 0;
    double refill = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BarFixture fixture = barFixture(siblings, true);
        if (!fixture.bar) {
            state.SkipWithError("could not write the installation");
            return;
        }
        QMenu *menu = levelMenu(*fixture.bar, 3);
        state.ResumeTiming();
        fill += secondsOf([&] {
            fixture.bar->setCurrentGraph(fixture.clicks[0].data, fixture.clicks[0].name);
            returnToEventLoop();
        });
        const QPoint below = fixture.host->mapToGlobal(QPoint(0, 40));
        popup += secondsOfPopup(menu, below);
        hideUntimed(state, menu);
        reopen += secondsOfPopup(menu, below);
        hideUntimed(state, menu);
        refill += secondsOf([&] {
            fixture.bar->setCurrentGraph(fixture.clicks[1].data, fixture.clicks[1].name);
            returnToEventLoop();
        });
        state.PauseTiming();
        const bool full = barShowsFullPath(*fixture.bar, siblings);
        fixture.bar.reset(); // before the host window, which would delete it too
        fixture.host.reset();
        returnToEventLoop();
        state.ResumeTiming();
        if (!full) {
            state.SkipWithError("the bar did not show the generated path");
            return;
        }
    }
    state.counters["fill_ms"] = fill * 1e3 / state.iterations();
    state.counters["popup_ms"] = popup * 1e3 / state.iterations();
    state.counters["reopen_ms"] = reopen * 1e3 / state.iterations();
    state.counters["refill_ms"] = refill * 1e3 / state.iterations();
}
BENCHMARK(BM_LevelMenu)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// A level of two entries, "Short" and a name of some hostile size, in an installation of its own:
// Plant > Area > the two names, with the graphs long/0 and long/1.
class LongNameInstallation
{
public:
    explicit LongNameInstallation(const QString &name)
    {
        const QString model = m_dir.path() + QStringLiteral("/data/model");
        m_valid = m_dir.isValid() && QDir().mkpath(model)
                && QDir().mkpath(m_dir.path() + QStringLiteral("/bin/linux-x86_64"))
                && QDir().mkpath(m_dir.path() + QStringLiteral("/data/pic"))
                && QDir().mkpath(m_dir.path() + QStringLiteral("/resource/product/light"));
        const QString nameKey = QStringLiteral("name");
        const QString dataKey = QStringLiteral("data");
        const QString usedKey = QStringLiteral("used");
        const QJsonArray units{
                QJsonObject{{nameKey, QStringLiteral("Short")},
                            {dataKey, QStringLiteral("long/0")},
                            {usedKey, 1}},
                QJsonObject{{nameKey, name}, {dataKey, QStringLiteral("long/1")}, {usedKey, 1}}};
        const QJsonObject area{
                {nameKey, QStringLiteral("Area")}, {usedKey, 1}, {QStringLiteral("items"), units}};
        m_valid = m_valid
                && write(model + QStringLiteral("/ButtonGroupWidget.json"),
                         QByteArrayLiteral(R"({"btn1": {"used": 1, "opt": 1, "name": "Plant",)"
                                           R"( "data": "1,1"}})"))
                && write(model + QStringLiteral("/NavigationWidget.json"),
                         QJsonDocument(QJsonObject{{QStringLiteral("items"), QJsonArray{area}}})
                                 .toJson())
                && write(m_dir.path() + QStringLiteral("/resource/product/light/breadcrumbNav.qss"),
                         sampleStyleSheet());
    }

    bool isValid() const { return m_valid; }
    void activate() const
    {
        qputenv("OVK_MODULE_DIR", (m_dir.path() + QStringLiteral("/bin/linux-x86_64")).toUtf8());
    }
    QString graph() const { return m_dir.path() + QStringLiteral("/data/pic/long/0"); }

private:
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    bool m_valid = false;
};

QString longName(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("Secondary Clarifier ").repeated(12) + QStringLiteral("Drive");
    case 1:
        return QStringLiteral("Line\n").repeated(100000);
    case 2:
        return QStringLiteral("Sludge ").repeated(10 * 1024 * 1024 / 7);
    default:
        return QStringLiteral("a") + QString(200000, QChar(0x0301));
    }
}

// A menu entry's name of hostile size (the benchmark's argument: 0 is 251 characters, 1 is
// 100,000 lines, 2 is 10 MB, 3 is 200,000 combining accents on one letter), on a shown bar:
// showing the node beside it (`fill_ms`), the first popup of the level's menu with its first
// paint (`popup_ms`), a later popup (`reopen_ms`), the entry's tool tip (`tip_ms`) and what a
// screen reader is told of the entry (`told_ms`). The benchmark's time is all five together.
void BM_LongEntryName(benchmark::State &state)
{
    const QString name = longName(int(state.range(0)));
    const LongNameInstallation tree(name);
    if (!tree.isValid()) {
        state.SkipWithError("could not write the installation");
        return;
    }
    tree.activate();
    double fill = 0;
    double popup = 0;
    double reopen = 0;
    double tip = 0;
    double told = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QWidget host;
        host.resize(1600, 40);
        auto *bar = new CBreadcrumbNavWidget(false, &host);
        bar->setGeometry(host.rect());
        host.show();
        returnToEventLoop();
        QMenu *menu = levelMenu(*bar, 2);
        state.ResumeTiming();
        fill += secondsOf([&] {
            bar->setCurrentGraph(tree.graph(), QStringLiteral("Short"));
            returnToEventLoop();
        });
        const QPoint below = host.mapToGlobal(QPoint(0, 40));
        popup += secondsOfPopup(menu, below);
        QAction *entry = menu->actions().value(1);
        if (!entry) {
            state.SkipWithError("the bar did not show the long name");
            return;
        }
        tip += secondsOf([&] {
            const QPoint at(menu->width() / 2, menu->actionGeometry(entry).center().y());
            QHelpEvent help(QEvent::ToolTip, at, menu->mapToGlobal(at));
            QCoreApplication::sendEvent(menu, &help);
            returnToEventLoop();
        });
        QToolTip::hideText();
        hideUntimed(state, menu);
        reopen += secondsOfPopup(menu, below);
        told += secondsOf([&] {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
            QAccessibleInterface *child = accessible ? accessible->child(1) : nullptr;
            benchmark::DoNotOptimize(child ? child->text(QAccessible::Name) : QString());
        });
        hideUntimed(state, menu);
    }
    state.counters["chars"] = name.size();
    state.counters["fill_ms"] = fill * 1e3 / state.iterations();
    state.counters["popup_ms"] = popup * 1e3 / state.iterations();
    state.counters["reopen_ms"] = reopen * 1e3 / state.iterations();
    state.counters["tip_ms"] = tip * 1e3 / state.iterations();
    state.counters["told_ms"] = told * 1e3 / state.iterations();
}
BENCHMARK(BM_LongEntryName)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same menu work without the bar: clear three styled menus and refill each with `entries`
// actions through the calls the bar uses. What the bar costs beyond this is its own; the largest
// size shows how Qt's cost per entry grows with the length of a menu.
void BM_QMenuRefill(benchmark::State &state)
{
    const int entries = static_cast<int>(state.range(0));
    QWidget owner;
    owner.setStyleSheet(QString::fromLatin1(sampleStyleSheet()));
    QMenu *menus[3] = {new QMenu(&owner), new QMenu(&owner), new QMenu(&owner)};
    QString texts[2][3];
    for (int set = 0; set < 2; ++set) {
        for (int level = 0; level < 3; ++level)
            texts[set][level] = QStringLiteral("Area %1 Part %2 View ").arg(set).arg(level);
    }
    int chosen = 0;
    size_t next = 0;
    for (auto _ : state) {
        const int set = static_cast<int>(next++ % 2);
        for (int level = 0; level < 3; ++level) {
            menus[level]->clear();
            for (int i = 0; i < entries; ++i) {
                QAction *entry = menus[level]->addAction(texts[set][level] + QString::number(i));
                entry->setShortcut(QKeySequence());
                QObject::connect(entry, &QAction::triggered, &owner, [&chosen, i] { chosen = i; });
            }
        }
        returnToEventLoop();
    }
    benchmark::DoNotOptimize(chosen);
    state.counters["entries_per_s"]
            = benchmark::Counter(3.0 * entries * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QMenuRefill)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);

// Many clicks on one bar: the menus are cleared before they are refilled, so neither the heap
// nor the resident size may grow with the number of calls. The first calls are left out of the
// comparison; they allocate what the bar keeps for its whole life.
void BM_SetCurrentGraphMemory(benchmark::State &state)
{
    const int siblings = static_cast<int>(state.range(0));
    BarFixture fixture = barFixture(siblings, true);
    if (!fixture.bar) {
        state.SkipWithError("could not write the installation");
        return;
    }
    for (int warmUp = 0; warmUp < 100; ++warmUp) {
        fixture.bar->setCurrentGraph(fixture.clicks[warmUp % 2].data,
                                     fixture.clicks[warmUp % 2].name);
        returnToEventLoop();
    }
    const MemorySample before = MemorySample::now();
    const int objectsBefore = fixture.bar->findChildren<QObject *>().size();
    size_t next = 0;
    for (auto _ : state) {
        const Click &click = fixture.clicks[next++ % 2];
        fixture.bar->setCurrentGraph(click.data, click.name);
        returnToEventLoop();
    }
    const MemorySample after = MemorySample::now();
    state.counters["VmRSS_before_MB"] = before.residentMB;
    state.counters["VmRSS_after_MB"] = after.residentMB;
    state.counters["peak_RSS_before_MB"] = before.peakResidentMB;
    state.counters["peak_RSS_after_MB"] = after.peakResidentMB;
    state.counters["heap_growth_KB"] = (after.heapInUseMB - before.heapInUseMB) * 1024.0;
    state.counters["objects_before"] = objectsBefore;
    state.counters["objects_after"] = fixture.bar->findChildren<QObject *>().size();
}
BENCHMARK(BM_SetCurrentGraphMemory)->Arg(10)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetCurrentGraphMemory)->Arg(1000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Construction reads both files, builds the children and applies the style sheet; destroying
// the bar is left out of the time.
void BM_CreateBar(benchmark::State &state, bool styled)
{
    const GeneratedInstallation &tree = installation(
            GeneratedInstallation::typicalShape(static_cast<int>(state.range(0))), styled);
    if (!tree.isValid()) {
        state.SkipWithError("could not write the installation");
        return;
    }
    tree.activate();
    for (auto _ : state) {
        auto bar = std::make_unique<CBreadcrumbNavWidget>(false, nullptr);
        benchmark::DoNotOptimize(bar.get());
        state.PauseTiming();
        const bool hasStyleSheet = !bar->styleSheet().isEmpty();
        bar.reset();
        state.ResumeTiming();
        if (hasStyleSheet != styled) {
            state.SkipWithError("the bar's style sheet is not the installation's");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * tree.fileBytes());
    state.counters["nodes"] = tree.nodeCount();
}
BENCHMARK_CAPTURE(BM_CreateBar, styled, true)
        ->RangeMultiplier(10)
        ->Range(100, 10000)
        ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CreateBar, unstyled, false)
        ->RangeMultiplier(10)
        ->Range(100, 10000)
        ->Unit(benchmark::kMicrosecond);

// What the bar does to its style sheet's text before it applies it: the declarations and the
// url()s it leaves out. The sample sheet names no url() and sets no property.
void BM_StyleSheetLeftOut(benchmark::State &state)
{
    const QString sheet = CStyleSheetText::fromBytes(sampleStyleSheet());
    for (auto _ : state) {
        const QString applied
                = CStyleSheetUrls::withoutUnresolved(CStyleSheetProperties::withoutLeftOut(sheet));
        benchmark::DoNotOptimize(applied.constData());
    }
    state.SetBytesProcessed(state.iterations() * sheet.size() * qint64(sizeof(QChar)));
    state.counters["characters"] = sheet.size();
}
BENCHMARK(BM_StyleSheetLeftOut)->Unit(benchmark::kMicrosecond);

// An installation of one button group over two nodes, "odd" with the name under test and
// "plain" with a short one, written to a temporary directory of its own.
class OddNameInstallation
{
public:
    explicit OddNameInstallation(const QString &name)
    {
        const auto key = [](const char *text) {
            return QString::fromLatin1(text);
        };
        const QJsonObject group{{key("used"), 1},
                                {key("opt"), 2},
                                {key("name"), key("Group")},
                                {key("data"), key("1,1")}};
        const QJsonArray items{
                QJsonObject{{key("name"), name}, {key("data"), key("odd")}, {key("used"), 1}},
                QJsonObject{{key("name"), key("Plain")},
                            {key("data"), key("plain")},
                            {key("used"), 1}}};
        const QString root = m_dir.path();
        m_valid = m_dir.isValid() && QDir().mkpath(root + key("/bin/linux-x86_64"))
                && QDir().mkpath(root + key("/data/pic"))
                && write(root + key("/data/model/ButtonGroupWidget.json"),
                         QJsonDocument(QJsonObject{{key("btn1"), group}}).toJson())
                && write(root + key("/data/model/NavigationWidget.json"),
                         QJsonDocument(QJsonObject{{key("items"), items}}).toJson());
    }

    bool isValid() const { return m_valid; }
    void activate() const
    {
        qputenv("OVK_MODULE_DIR",
                QFile::encodeName(m_dir.path() + QLatin1String("/bin/linux-x86_64")));
    }
    QString graph(const QString &data) const
    {
        return m_dir.path() + QLatin1String("/data/pic/") + data;
    }

private:
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir m_dir;
    bool m_valid = false;
};

QString oddName(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("Sand Filters");
    case 1: {
        QString lines;
        for (int line = 0; line < 100000; ++line)
            lines += QStringLiteral("Line %1\n").arg(line);
        return lines;
    }
    case 2:
        return QString(10 * 1024 * 1024, QLatin1Char('x'));
    default:
        return QLatin1Char('a') + QString(200000, QChar(0x0301));
    }
}

// Showing and telling a level's name: the host shows the odd node on a shown 800 × 40 bar and
// the event loop lays it out and paints it, the level's tool tip is asked for and a screen
// reader reads the level's name and description; then the host shows the plain node again
// (timed as well, so that the next iteration sets the odd name anew). Kinds: 0 a plain name,
// 1 100,000 lines, 2 10 MB on one line, 3 a letter with 200,000 combining accents.
void BM_OddName(benchmark::State &state)
{
    const OddNameInstallation tree(oddName(static_cast<int>(state.range(0))));
    if (!tree.isValid()) {
        state.SkipWithError("could not write the installation");
        return;
    }
    tree.activate();
    QWidget window;
    auto *bar = new CBreadcrumbNavWidget(false, &window);
    bar->setGeometry(0, 0, 800, 40);
    window.resize(800, 40);
    window.show();
    QToolButton *level = bar->findChild<QToolButton *>(QStringLiteral("button_1"));
    for (auto _ : state) {
        bar->setCurrentGraph(tree.graph(QStringLiteral("odd")));
        returnToEventLoop();
        QHelpEvent help(QEvent::ToolTip, level->rect().center(),
                        level->mapToGlobal(level->rect().center()));
        QCoreApplication::sendEvent(level, &help);
        QToolTip::hideText();
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(level)) {
            benchmark::DoNotOptimize(accessible->text(QAccessible::Name));
            benchmark::DoNotOptimize(accessible->text(QAccessible::Description));
        }
        bar->setCurrentGraph(tree.graph(QStringLiteral("plain")));
        returnToEventLoop();
    }
    bar->setCurrentGraph(tree.graph(QStringLiteral("odd")));
    state.counters["bar_height_hint"] = bar->sizeHint().height();
}
BENCHMARK(BM_OddName)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The bar needs a display; without one, Qt's offscreen platform stands in.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
