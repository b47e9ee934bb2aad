// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// breadcrumb-check on generated installations: how the whole check grows with the number of
// top-level items and with the number of button groups.

#include "InstallationCheck.h"
#include "ReportPrinter.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

enum class Growth { TopLevelItems, ButtonGroups };

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An installation that the bar reads without a remark, written once per shape and kept for the
// run. TopLevelItems: `count` top-level items with a graph each, which one group claims.
// ButtonGroups: `count` groups that all claim position 0 of a tree with one item, so that each
// group's claim replaces the one before it and the checker explains every replacement.
class CheckedInstallation
{
public:
    CheckedInstallation(Growth growth, int count)
    {
        const QDir root(m_dir.path());
        const int items = growth == Growth::TopLevelItems ? count : 1;
        m_valid = m_dir.isValid() && root.mkpath(QStringLiteral("bin/linux-x86_64"))
                && root.mkpath(QStringLiteral("data/model"))
                && writeFile(root.filePath(QStringLiteral("data/model/ButtonGroupWidget.json")),
                             growth == Growth::TopLevelItems ? oneGroup(items) : groups(count))
                && writeFile(root.filePath(QStringLiteral("data/model/NavigationWidget.json")),
                             navigation(items))
                && writeGraphs(root, items);
    }

    static const CheckedInstallation &cached(Growth growth, int count)
    {
        static std::map<std::pair<Growth, int>, std::unique_ptr<CheckedInstallation>> cache;
        auto &slot = cache[{growth, count}];
        if (!slot)
            slot = std::make_unique<CheckedInstallation>(growth, count);
        return *slot;
    }

    bool isValid() const { return m_valid; }
    QString root() const { return m_dir.path(); }

    void activate() const
    {
        qputenv("OVK_MODULE_DIR", (m_dir.path() + QStringLiteral("/bin/linux-x86_64")).toUtf8());
    }

private:
    // Graphs in folders of 1000, as an installation keeps them in folders per area.
    static QString graph(int item)
    {
        return QStringLiteral("area%1/view%2.svg").arg(item / 1000).arg(item);
    }

    static QByteArray oneGroup(int items)
    {
        QByteArray claims(2 * items - 1, ',');
        for (int position = 0; position < items; ++position)
            claims[2 * position] = '1';
        return R"({"plant": {"used": 1, "opt": 2, "name": "Plant", "data": ")" + claims + "\"}}";
    }

    static QByteArray groups(int count)
    {
        QByteArray json = "{\n";
        for (int group = 0; group < count; ++group) {
            json += "\"g" + QByteArray::number(group)
                    + R"(": {"used": 1, "opt": 2, "name": "Group )" + QByteArray::number(group)
                    + R"(", "data": "1"})";
            json += group + 1 < count ? ",\n" : "\n";
        }
        return json + "}\n";
    }

    static QByteArray navigation(int items)
    {
        QByteArray json = "{\"items\": [\n";
        for (int item = 0; item < items; ++item) {
            json += R"({"name": "View )" + QByteArray::number(item) + R"(", "data": ")"
                    + graph(item).toUtf8() + R"(", "used": 1})";
            json += item + 1 < items ? ",\n" : "\n";
        }
        return json + "]}\n";
    }

    static bool writeGraphs(const QDir &root, int items)
    {
        const QDir pictures(root.filePath(QStringLiteral("data/pic")));
        for (int item = 0; item < items; ++item) {
            const QString path = pictures.filePath(graph(item));
            if (item % 1000 == 0 && !QDir().mkpath(QFileInfo(path).path()))
                return false;
            if (!writeFile(path, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"))
                return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    bool m_valid = false;
};

// The whole check of one installation and the text of its report, as breadcrumb-check makes
// them.
void runCheck(benchmark::State &state, Growth growth)
{
    const int count = static_cast<int>(state.range(0));
    const CheckedInstallation &installation = CheckedInstallation::cached(growth, count);
    if (!installation.isValid()) {
        state.SkipWithError("could not write the installation");
        return;
    }
    installation.activate();
    for (auto _ : state) {
        const CheckReport report = InstallationCheck(installation.root()).run();
        const QString text = ReportPrinter(report).text(false);
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetComplexityN(count);
}

// 10 000 to 40 000, where a check that grows with the square of the count shows it plainly,
// and four times more; Complexity() fits the times to a growth.
void checkedSizes(benchmark::internal::Benchmark *sizes)
{
    for (const int count : {10000, 20000, 40000, 160000})
        sizes->Arg(count);
    sizes->Unit(benchmark::kMillisecond)->Complexity();
}

void BM_CheckTopLevelItems(benchmark::State &state)
{
    runCheck(state, Growth::TopLevelItems);
}
BENCHMARK(BM_CheckTopLevelItems)->Apply(checkedSizes);

void BM_CheckButtonGroups(benchmark::State &state)
{
    runCheck(state, Growth::ButtonGroups);
}
BENCHMARK(BM_CheckButtonGroups)->Apply(checkedSizes);

} // namespace

BENCHMARK_MAIN();
