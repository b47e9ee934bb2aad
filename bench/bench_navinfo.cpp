#include "CNavInfoManage.h"
#include "GeneratedInstallation.h"
#include "MemorySample.h"

#include <benchmark/benchmark.h>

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
