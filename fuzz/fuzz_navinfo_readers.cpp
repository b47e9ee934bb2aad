// libFuzzer target for the two readers of CNavInfoManage.
//
// The input is split at its first NUL byte: the part before it becomes ButtonGroupWidget.json,
// the part after it NavigationWidget.json; an input without a NUL byte is written to both. The
// model is then constructed as a bar constructs it, and queried with every key and path that the
// navigation text could have produced, checking what must hold of any model:
//  - a path list has 2 to 4 names, and the empty key (no node lacks data) finds none;
//  - the sibling list of a found path holds the node it ends in, whose data is the key or ends it
//    (a data key, a name key, or a folder's name key joined with its descendant's data);
//  - every sibling entry is filed under its own data, which is not empty;
//  - a path of fewer than two names appends no siblings.
// The model is also read a second time with an observer, as the checker reads it, which must
// find the same path for every key; every node the observer is told of has data.

#include "CNavInfoManage.h"
#include "NavReadObserver.h"

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxKeys = 4096;

QString modelDir()
{
    static QTemporaryDir root;
    static const bool made = root.isValid() && QDir(root.path()).mkpath(QStringLiteral("bin/x"))
            && QDir(root.path()).mkpath(QStringLiteral("data/model"));
    if (!made)
        std::abort();
    return root.path() + QStringLiteral("/data/model");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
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

// Every data text below an item, its own first: a folder's name key joins one of them.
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
void collectKeys(const QJsonObject &item, int level, QStringList &keys)
{
    if (keys.size() >= kMaxKeys)
        return;
    const QString name = textOf(item, QLatin1String("name"));
    keys.append(textOf(item, QLatin1String("data")));
    for (const QString &below : dataBelow(item, level))
        keys.append(name + QLatin1Char(':') + below);
    if (level < 3) {
        for (const QJsonValue &child : itemsOf(item))
            collectKeys(child.toObject(), level + 1, keys);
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

void checkKey(const CNavInfoManage &model, const QString &key)
{
    QList<QString> path{QStringLiteral("left over")};
    model.getNavPath(key, path);
    if (path.isEmpty())
        return;
    if (path.size() < 2 || path.size() > 4)
        violated("path list of an impossible length", key);

    QList<CNavInfoManage::SiblingEntry> siblings;
    model.getSiblingNodes(path, siblings);
    checkSiblings(siblings);
    const bool holdsNode = std::any_of(siblings.cbegin(), siblings.cend(), [&](const auto &entry) {
        return entry.second.name == path.last()
                && (key == entry.first || key.endsWith(QLatin1Char(':') + entry.first));
    });
    if (!holdsNode)
        violated("found path whose sibling list lacks its node", key);

    for (int names = 0; names < 2; ++names) {
        QList<CNavInfoManage::SiblingEntry> untouched = siblings;
        model.getSiblingNodes(path.mid(0, names), untouched);
        if (untouched.size() != siblings.size())
            violated("short path appended siblings", key);
    }
}

// Takes every report the readers make, and checks the registrations.
class CheckingObserver final : public NavReadObserver
{
public:
    void nodeRegistered(const Registration &registration) override
    {
        if (registration.node.data.isEmpty())
            violated("node registered without data", registration.node.name);
        if (registration.path.size() != registration.position.size() + 1)
            violated("registered path and position of different depths",
                     registration.path.join(QLatin1Char('/')));
    }
};

void checkModel(const CNavInfoManage &model, const CNavInfoManage &observed,
                const QByteArray &navigation)
{
    QList<QString> path{QStringLiteral("left over")};
    model.getNavPath(QString(), path);
    if (!path.isEmpty())
        violated("empty key found a path", path.join(QLatin1Char('/')));

    const QJsonArray topItems
            = QJsonDocument::fromJson(navigation).object().value(QLatin1String("items")).toArray();
    QStringList keys;
    for (const QJsonValue &item : topItems)
        collectKeys(item.toObject(), 1, keys);
    for (const QString &key : qAsConst(keys)) {
        checkKey(model, key);
        QList<QString> plainPath;
        QList<QString> observedPath;
        model.getNavPath(key, plainPath);
        observed.getNavPath(key, observedPath);
        if (plainPath != observedPath)
            violated("observer changed what the model reads", key);
    }
}

} // namespace

// Qt 5.15's JSON parser leaks the earlier value of a repeated key when that value is an object or
// an array. The leak is Qt's; its stack names QJsonDocument::fromJson only when unwound in full.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString model = modelDir();
    qputenv("OVK_MODULE_DIR", QDir::cleanPath(model + QStringLiteral("/../../bin/x")).toUtf8());
    // With an appender on the root logger the host logger stand-in adds no console of its own,
    // so the error path runs in full without flooding the fuzzer's output.
    log4cplus::Logger::getRoot().addAppender(
            log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int split = input.indexOf('\0');
    const QByteArray buttonGroups = split < 0 ? input : input.left(split);
    const QByteArray navigation = split < 0 ? input : input.mid(split + 1);

    const QString dir = modelDir();
    writeFile(dir + QStringLiteral("/ButtonGroupWidget.json"), buttonGroups);
    writeFile(dir + QStringLiteral("/NavigationWidget.json"), navigation);

    const CNavInfoManage model;
    CheckingObserver observer;
    const CNavInfoManage observed(nullptr, &observer);
    checkModel(model, observed, navigation);
    return 0;
}
