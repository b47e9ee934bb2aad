// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CInstallationFiles.h"
#include "CNavInfoManage.h"
#include "GeneratedInstallation.h"
#include "MemorySample.h"
#include "PeakMemoryProbe.h"
#include "ReadingFloor.h"
#include "TablesAlone.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

using Shape = GeneratedInstallation::Shape;

// Reading: 50 groups, each with range(0) top-level items of 10 children with 10 leaves each.
void BM_ReadInstallation(benchmark::State &state)
{
    const GeneratedInstallation &tree
            = GeneratedInstallation::cached(Shape{50, static_cast<int>(state.range(0)), 10, 10});
    if (!tree.isValid()) {
        state.SkipWithError("could not write the installation");
        return;
    }
    tree.activate();
    for (auto _ : state) {
        const CNavInfoManage model;
        benchmark::DoNotOptimize(&model);
    }
    state.SetBytesProcessed(state.iterations() * tree.fileBytes());
    state.counters["nodes"] = tree.nodeCount();
    state.counters["file_MB"] = tree.fileBytes() / (1024.0 * 1024.0);
    state.counters["peak_RSS_MB"] = MemorySample::now().peakResidentMB;
}
BENCHMARK(BM_ReadInstallation)->Arg(2)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// A plant of about state.range(0) nodes, made the active installation: groups of 10 top-level
// items with 10 children of 10 leaves (1110 nodes a group), so 1110, 9990 and 99 900 nodes for
// 1000, 10 000 and 100 000. Few groups keep the button-group file small beside the navigation
// file, as in a real plant; the navigation file of 99 900 nodes holds 9.8 MB. None when the
// installation could not be written; the benchmark then says so.
const GeneratedInstallation *activePlant(benchmark::State &state)
{
    const int nodes = static_cast<int>(state.range(0));
    const GeneratedInstallation &tree
            = GeneratedInstallation::cached(Shape{std::max(1, nodes / 1110), 10, 10, 10});
    if (!tree.isValid()) {
        state.SkipWithError("could not write the installation");
        return nullptr;
    }
    tree.activate();
    return &tree;
}

void plantSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000);
}

template<typename Work>
double secondsOf(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double megabytes(qint64 bytes)
{
    return bytes / (1024.0 * 1024.0);
}

// The plant's size as counters of the benchmark; gives the navigation file's megabytes.
double reportPlant(benchmark::State &state, const GeneratedInstallation &tree)
{
    const double navigationMB = megabytes(tree.navigationFileBytes());
    state.counters["nodes"] = tree.nodeCount();
    state.counters["nav_MB"] = navigationMB;
    return navigationMB;
}

// A model that found the tree's first leaf; construction is measured only if it did.
bool hasTree(const CNavInfoManage &model, const GeneratedInstallation &tree)
{
    QList<QString> path;
    model.getNavPath(tree.nodeAt(0, 0, 0).dataKey, path);
    return path.size() == 4;
}

// Every iteration measures the floor and then the construction of one model, so that both are
// timed side by side under the same conditions; `x_floor` is the model's time over the floor's.
// The model's destruction is timed apart (`destroy_ms`, `destroy_x_floor`). With
// `firstModelAlive`, another model of the same files lives throughout: each timed model is a
// later bar, whose destruction leaves the shared tables to the first.
//
// Each timed part starts on a heap whose free memory was handed back (malloc_trim): after the
// hundreds of thousands of blocks that the part before freed, glibc would otherwise first merge
// them, and which of the two parts pays for that would decide the ratio.
void measureConstruction(benchmark::State &state, bool firstModelAlive)
{
    const GeneratedInstallation *plant = activePlant(state);
    if (!plant)
        return;
    const GeneratedInstallation &tree = *plant;
    const std::unique_ptr<CNavInfoManage> first
            = firstModelAlive ? std::make_unique<CNavInfoManage>() : nullptr;
    double floorSeconds = 0;
    double modelSeconds = 0;
    double destroySeconds = 0;
    for (auto _ : state) {
        malloc_trim(0);
        floorSeconds
                += secondsOf([] { benchmark::DoNotOptimize(ReadingFloor::visitInstallation()); });
        malloc_trim(0);
        std::unique_ptr<CNavInfoManage> model;
        const double seconds = secondsOf([&model] { model = std::make_unique<CNavInfoManage>(); });
        modelSeconds += seconds;
        state.SetIterationTime(seconds);
        if (!hasTree(*model, tree)) {
            state.SkipWithError("the model did not read the generated tree");
            return;
        }
        destroySeconds += secondsOf([&model] { model.reset(); });
    }
    reportPlant(state, tree);
    state.counters["floor_ms"] = floorSeconds * 1e3 / state.iterations();
    state.counters["x_floor"] = modelSeconds / floorSeconds;
    // Without another model alive, the timed model holds the last reference to its tables.
    state.counters["destroy_ms"] = destroySeconds * 1e3 / state.iterations();
    state.counters["destroy_x_floor"] = destroySeconds / floorSeconds;
}

void BM_FirstModel(benchmark::State &state)
{
    measureConstruction(state, false);
}
BENCHMARK(BM_FirstModel)->Apply(plantSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LaterModel(benchmark::State &state)
{
    measureConstruction(state, true);
}
BENCHMARK(BM_LaterModel)->Apply(plantSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// The heap each model adds while it lives (glibc's bytes in use, before and after its
// construction): the first model of the files, and the largest of three later ones made while
// the first lives. `first_x_nav` is the first model's heap over the navigation file's size,
// `later_pct_first` a later model's heap in percent of the first one's, and
// `last_freed_pct_first` what destroying the first model frees once the later ones are gone, in
// percent of what it added.
void BM_ModelHeap(benchmark::State &state)
{
    const GeneratedInstallation *plant = activePlant(state);
    if (!plant)
        return;
    const GeneratedInstallation &tree = *plant;
    double firstMB = 0;
    double laterMB = 0;
    double freedMB = 0;
    for (auto _ : state) {
        const double beforeFirst = MemorySample::now().heapInUseMB;
        auto first = std::make_unique<CNavInfoManage>();
        firstMB = MemorySample::now().heapInUseMB - beforeFirst;
        std::vector<std::unique_ptr<CNavInfoManage>> later;
        for (int i = 0; i < 3; ++i) {
            const double before = MemorySample::now().heapInUseMB;
            later.push_back(std::make_unique<CNavInfoManage>());
            laterMB = std::max(laterMB, MemorySample::now().heapInUseMB - before);
        }
        later.clear();
        const double beforeLast = MemorySample::now().heapInUseMB;
        first.reset();
        freedMB = beforeLast - MemorySample::now().heapInUseMB;
    }
    const double navigationMB = reportPlant(state, tree);
    state.counters["first_MB"] = firstMB;
    state.counters["first_x_nav"] = firstMB / navigationMB;
    state.counters["later_KB"] = laterMB * 1024;
    state.counters["later_pct_first"] = 100 * laterMB / firstMB;
    state.counters["last_freed_pct_first"] = 100 * freedMB / firstMB;
}
BENCHMARK(BM_ModelHeap)->Apply(plantSizes)->Iterations(1);

// The peak of the resident size while the first model of the files is built, and while the floor
// runs, each over the navigation file's size; see PeakMemoryProbe.
void BM_FirstModelPeak(benchmark::State &state)
{
    const GeneratedInstallation *plant = activePlant(state);
    if (!plant)
        return;
    const GeneratedInstallation &tree = *plant;
    double modelMB = 0;
    double floorMB = 0;
    for (auto _ : state) {
        modelMB = PeakMemoryProbe::peakGrowthMB([] {
            const CNavInfoManage model;
            benchmark::DoNotOptimize(&model);
        });
        floorMB = PeakMemoryProbe::peakGrowthMB(
                [] { benchmark::DoNotOptimize(ReadingFloor::visitInstallation()); });
    }
    if (modelMB < 0 || floorMB < 0) {
        state.SkipWithError("the peak of the resident size could not be measured");
        return;
    }
    const double navigationMB = reportPlant(state, tree);
    state.counters["peak_MB"] = modelMB;
    state.counters["peak_x_nav"] = modelMB / navigationMB;
    state.counters["floor_peak_x_nav"] = floorMB / navigationMB;
}
BENCHMARK(BM_FirstModelPeak)->Apply(plantSizes)->Iterations(1);

// What the tables' types cost by themselves (TablesAlone): building the path and sibling tables
// with all the reading done for them, beside the floor (`x_floor`), and freeing them
// (`destroy_x_floor`). A model builds the same blocks on top of what the floor does. `heap_x_nav`
// is the heap the built tables hold, the texts in them included, over the navigation file's
// size: no model of the file holds less. A model keeps the bytes of both files besides
// (`with_bytes_x_nav`).
void BM_TablesAlone(benchmark::State &state)
{
    const GeneratedInstallation *plant = activePlant(state);
    if (!plant)
        return;
    const GeneratedInstallation &tree = *plant;
    double floorSeconds = 0;
    double buildSeconds = 0;
    double destroySeconds = 0;
    double heapMB = 0;
    for (auto _ : state) {
        malloc_trim(0);
        floorSeconds
                += secondsOf([] { benchmark::DoNotOptimize(ReadingFloor::visitInstallation()); });
        const double heapBefore = MemorySample::now().heapInUseMB;
        TablesAlone tables(tree);
        if (!tables.isValid()) {
            state.SkipWithError("the generated tree has repeated keys or texts to escape");
            return;
        }
        malloc_trim(0);
        const double seconds = secondsOf([&tables] { tables.build(); });
        buildSeconds += seconds;
        state.SetIterationTime(seconds);
        if (tables.pathKeyCount() != 2 * tree.nodeCount()) {
            state.SkipWithError("the tables do not hold every key");
            return;
        }
        tables.dropInput();
        heapMB = MemorySample::now().heapInUseMB - heapBefore;
        destroySeconds += secondsOf([&tables] { tables.dropTables(); });
    }
    const double navigationMB = reportPlant(state, tree);
    state.counters["floor_ms"] = floorSeconds * 1e3 / state.iterations();
    state.counters["x_floor"] = buildSeconds / floorSeconds;
    state.counters["destroy_x_floor"] = destroySeconds / floorSeconds;
    state.counters["heap_x_nav"] = heapMB / navigationMB;
    state.counters["with_bytes_x_nav"] = (heapMB + megabytes(tree.fileBytes())) / navigationMB;
}
BENCHMARK(BM_TablesAlone)->Apply(plantSizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// Reading a file that is over the read limit, beside the floor of the 100 000-node plant: a
// sparse file whose size says so (none of it is read) and a link to /proc/self/pagemap, which
// tells no size and is read up to one byte past the limit.
void BM_ReadLimit(benchmark::State &state, bool sparse)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NavigationWidget.json"));
    QFile file(path);
    const bool made = sparse
            ? file.open(QIODevice::WriteOnly) && file.resize(CInstallationFiles::kReadLimit + 1)
            : QFile::link(QStringLiteral("/proc/self/pagemap"), path);
    if (!made) {
        state.SkipWithError("could not make the file");
        return;
    }
    for (auto _ : state) {
        malloc_trim(0);
        if (CInstallationFiles::read(path))
            state.SkipWithError("a file over the limit was read");
    }
    state.counters["limit_MB"] = megabytes(CInstallationFiles::kReadLimit);
}
BENCHMARK_CAPTURE(BM_ReadLimit, sparse_file_over_limit, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLimit, link_to_pagemap, false)->Unit(benchmark::kMillisecond);

struct QueryFixture
{
    std::unique_ptr<CNavInfoManage> model;
    std::vector<GeneratedInstallation::Node> nodes; // random picks, visited in turn
    int nodeCount = 0;
};

// `picks` random nodes: many picks walk the tables cold, as a user's clicks do; a single pick
// keeps the lookup in cache and leaves only the comparisons of the search.
const QueryFixture &queryFixture(int nodes, int picks)
{
    static std::map<std::pair<int, int>, QueryFixture> cache;
    QueryFixture &fixture = cache[{nodes, picks}];
    if (fixture.model)
        return fixture;
    // Every sibling list keeps its size (10, 3 and 3 entries) while the tables grow, so what grows
    // with the number of nodes is only the lookup.
    const GeneratedInstallation &tree
            = GeneratedInstallation::cached(GeneratedInstallation::typicalShape(nodes));
    tree.activate();
    fixture.model = std::make_unique<CNavInfoManage>();
    fixture.nodeCount = tree.nodeCount();
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> pick(0, tree.nodeCount() - 1);
    for (int i = 0; i < picks; ++i)
        fixture.nodes.push_back(tree.node(pick(random)));
    return fixture;
}

void BM_GetNavPath(benchmark::State &state, int picks)
{
    const QueryFixture &fixture = queryFixture(static_cast<int>(state.range(0)), picks);
    QList<QString> path;
    size_t next = 0;
    for (auto _ : state) {
        const GeneratedInstallation::Node &node = fixture.nodes[next % fixture.nodes.size()];
        fixture.model->getNavPath(next++ % 2 ? node.nameKey : node.dataKey, path);
        benchmark::DoNotOptimize(path);
    }
    if (path.isEmpty())
        state.SkipWithError("a picked key was not found");
    state.SetComplexityN(fixture.nodeCount);
    state.counters["nodes"] = fixture.nodeCount;
}
BENCHMARK_CAPTURE(BM_GetNavPath, random_keys, 4096)
        ->RangeMultiplier(10)
        ->Range(100, 100000)
        ->Complexity(benchmark::oLogN);
BENCHMARK_CAPTURE(BM_GetNavPath, one_key, 1)
        ->RangeMultiplier(10)
        ->Range(100, 100000)
        ->Complexity(benchmark::oLogN);

void BM_GetSiblingNodes(benchmark::State &state, int picks)
{
    const QueryFixture &fixture = queryFixture(static_cast<int>(state.range(0)), picks);
    QList<CNavInfoManage::SiblingEntry> siblings;
    size_t next = 0;
    for (auto _ : state) {
        siblings.clear();
        fixture.model->getSiblingNodes(fixture.nodes[next++ % fixture.nodes.size()].path, siblings);
        benchmark::DoNotOptimize(siblings);
    }
    if (siblings.isEmpty())
        state.SkipWithError("a picked path had no siblings");
    state.SetComplexityN(fixture.nodeCount);
    state.counters["nodes"] = fixture.nodeCount;
}
BENCHMARK_CAPTURE(BM_GetSiblingNodes, random_paths, 4096)
        ->RangeMultiplier(10)
        ->Range(100, 100000)
        ->Complexity(benchmark::oLogN);
BENCHMARK_CAPTURE(BM_GetSiblingNodes, one_path, 1)
        ->RangeMultiplier(10)
        ->Range(100, 100000)
        ->Complexity(benchmark::oLogN);

} // namespace

BENCHMARK_MAIN();
