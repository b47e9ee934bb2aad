// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// libFuzzer target for the two readers of CNavInfoManage.
//
// The input is split at its first NUL byte: the part before it becomes ButtonGroupWidget.json,
// the part after it NavigationWidget.json; an input without a NUL byte is written to both. The
// model is then constructed as a bar constructs it, and probed with every key and path that the
// navigation text could have produced, checking what must hold of any model:
//  - a path list has 2 to 4 names, and the empty key (no node lacks data) finds none;
//  - the sibling list of a found path holds the node it ends in, filed under the very key that
//    found it (a data key, a name key, or a folder's name key formed with its descendant's data);
//  - every sibling entry is filed under its own data, which is not empty;
//  - a path of fewer than two names appends no siblings.
// The reading rules also walk the files with an observer, as the checker has them walk: every node
// the observer is told of has data and is one the model lists. A second model of the same bytes,
// which takes the first one's tables, must find the same path for every key.

#include "CNavInfoManage.h"
#include "CObservedReading.h"
#include "FuzzInstallation.h"
#include "ModelKeys.h"
#include "NavReadObserver.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kMaxProbes = 4096;

// A key to look up, with the name and data it was formed from.
struct Probe
{
    QString key;
    QString name;
    QString data;
};

const FuzzInstallation &installation()
{
    static const FuzzInstallation tree;
    return tree;
}

[[noreturn]] void violated(const char *what, const QString &detail)
{
    std::fprintf(stderr, "model invariant violated: %s (%s)\n", what, qUtf8Printable(detail));
    __builtin_trap();
}

QJsonArray itemsOf(const QJsonObject &item)
{
    return item.value(QLatin1String("items")).toArray();
}

QString textOf(const QJsonObject &item, QLatin1String member)
{
    return item.value(member).toString();
}

// Every data text below an item, its own first: a folder's name key is formed with one of them.
QStringList dataBelow(const QJsonObject &item, int level)
{
    QStringList data{textOf(item, QLatin1String("data"))};
    if (level < 3) {
        for (const QJsonValue &child : itemsOf(item))
            data += dataBelow(child.toObject(), level + 1);
    }
    return data;
}

// The data key and every name key the item could be filed under, then those of its children.
void collectProbes(const QJsonObject &item, int level, QVector<Probe> &probes)
{
    if (probes.size() >= kMaxProbes)
        return;
    const QString name = textOf(item, QLatin1String("name"));
    const QString ownData = textOf(item, QLatin1String("data"));
    probes.append(Probe{dataKeyOf(ownData), QString(), ownData});
    for (const QString &data : dataBelow(item, level))
        probes.append(Probe{nameKeyOf(name, data), name, data});
    if (level < 3) {
        for (const QJsonValue &child : itemsOf(item))
            collectProbes(child.toObject(), level + 1, probes);
    }
}

void checkSiblings(const QList<CNavInfoManage::SiblingEntry> &siblings)
{
    for (const CNavInfoManage::SiblingEntry &entry : siblings) {
        if (entry.first != entry.second.data)
            violated("sibling entry filed under other data", entry.first);
        if (entry.first.isEmpty())
            violated("sibling entry without data", entry.second.name);
    }
}

// A key leads to a node of the key's own data: the node filed under its data, under its name and
// data, or, when a folder adopted the node's graph, under the folder's name and the node's data.
// No two different texts form the same key, so no other node can answer.
bool isFiledUnder(const CNavInfoManage::SiblingEntry &entry, const Probe &probe)
{
    return entry.first == probe.data;
}

void checkProbe(const CNavInfoManage &model, const Probe &probe)
{
    QList<QString> path{QStringLiteral("left over")};
    model.getNavPath(probe.key, path);
    if (path.isEmpty())
        return;
    if (path.size() < 2 || path.size() > 4)
        violated("path list of an impossible length", probe.key);

    QList<CNavInfoManage::SiblingEntry> siblings;
    model.getSiblingNodes(path, siblings);
    checkSiblings(siblings);
    const bool holdsNode = std::any_of(siblings.cbegin(), siblings.cend(), [&](const auto &entry) {
        return entry.second.name == path.last() && isFiledUnder(entry, probe);
    });
    if (!holdsNode)
        violated("found path whose sibling list lacks its node", probe.key);

    for (int names = 0; names < 2; ++names) {
        QList<CNavInfoManage::SiblingEntry> untouched = siblings;
        model.getSiblingNodes(path.mid(0, names), untouched);
        if (untouched.size() != siblings.size())
            violated("short path appended siblings", probe.key);
    }
}

// Takes every report of the reading rules, and checks that each registered node is one that
// `model` lists.
class CheckingObserver final : public NavReadObserver
{
public:
    explicit CheckingObserver(const CNavInfoManage &model)
        : m_model(model)
    { }

    void nodeRegistered(const Registration &registration) override
    {
        if (registration.node.data.isEmpty())
            violated("node registered without data", registration.node.name);
        if (registration.path.size() != registration.position.size() + 1)
            violated("registered path and position of different depths",
                     registration.path.join(QLatin1Char('/')));
        QList<CNavInfoManage::SiblingEntry> siblings;
        m_model.getSiblingNodes(registration.path, siblings);
        const bool listed = std::any_of(siblings.cbegin(), siblings.cend(), [&](const auto &entry) {
            return entry.second.name == registration.node.name
                    && entry.first == registration.node.data;
        });
        if (!listed)
            violated("registered node the model does not list",
                     registration.path.join(QLatin1Char('/')));
    }

private:
    const CNavInfoManage &m_model;
};

// `shared` took the tables of `model` where both files parsed, and must answer as `model` does.
void checkModel(const CNavInfoManage &model, const CNavInfoManage &shared,
                const QByteArray &navigation)
{
    QList<QString> path{QStringLiteral("left over")};
    model.getNavPath(QString(), path);
    if (!path.isEmpty())
        violated("empty key found a path", path.join(QLatin1Char('/')));

    const QJsonArray topItems
            = QJsonDocument::fromJson(navigation).object().value(QLatin1String("items")).toArray();
    QVector<Probe> probes;
    for (const QJsonValue &item : topItems)
        collectProbes(item.toObject(), 1, probes);
    for (const Probe &probe : qAsConst(probes)) {
        checkProbe(model, probe);
        QList<QString> plainPath;
        model.getNavPath(probe.key, plainPath);
        QList<QString> sharedPath;
        shared.getNavPath(probe.key, sharedPath);
        if (sharedPath != plainPath)
            violated("a model on the same bytes answers otherwise", probe.key);
        QList<CNavInfoManage::SiblingEntry> plainSiblings;
        QList<CNavInfoManage::SiblingEntry> sharedSiblings;
        model.getSiblingNodes(plainPath, plainSiblings);
        shared.getSiblingNodes(plainPath, sharedSiblings);
        if (sharedSiblings.size() != plainSiblings.size())
            violated("a model on the same bytes lists other siblings", probe.key);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    installation();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int split = input.indexOf('\0');
    const QByteArray buttonGroups = split < 0 ? input : input.left(split);
    const QByteArray navigation = split < 0 ? input : input.mid(split + 1);
    installation().writeModelFiles(buttonGroups, navigation);

    const CNavInfoManage model;
    CheckingObserver observer(model);
    CObservedReading::read(observer);
    const CNavInfoManage shared;
    checkModel(model, shared, navigation);
    return 0;
}
