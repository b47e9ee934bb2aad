// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "AddressSanitizerBuild.h"
#include "CNavInfoManage.h"
#include "CNavTableSet.h"
#include "InstallationTree.h"
#include "NavTables.h"
#include "ReferenceReading.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Qt 5's JSON parser leaks the earlier value of a repeated key when that value is an object, and
// LeakSanitizer would report it as the test's own leak: there the generated button-group files
// repeat no key. Repeated keys of every kind stay in all other builds and in the fuzz corpus.
constexpr bool kRepeatGroupKeys
        = !(kAddressSanitizerBuild && QT_VERSION < QT_VERSION_CHECK(6, 0, 0));

// Installation files as the fuzz targets take them: the button-group file before the first NUL
// byte, the navigation file after it; both the same without one.
struct FilePair
{
    QByteArray buttonGroups;
    QByteArray navigation;
};

FilePair splitInput(const QByteArray &input)
{
    const int nul = input.indexOf('\0');
    if (nul < 0)
        return {input, input};
    return {input.left(nul), input.mid(nul + 1)};
}

// Trees of every shape: odd and repeated names and data, every number form of "used" and "opt",
// elements that are no objects, unused subtrees, members repeated, levels below the third.
class TreeGenerator
{
public:
    explicit TreeGenerator(quint32 seed)
        : m_random(seed)
    { }

    FilePair files() { return {buttonGroups(), QByteArray("{\"items\": ") + items(1) + '}'}; }

private:
    const QByteArray &pick(const QList<QByteArray> &choices)
    {
        return choices.at(int(m_random.bounded(quint32(choices.size()))));
    }
    bool chance(int percent) { return int(m_random.bounded(100u)) < percent; }

    QByteArray text()
    {
        return pick({"\"\"", "\"A\"", "\"A\"", "\"B\"", "\"a:b\"", "\"x/y\"", "\"\\\\\"",
                     "\"A\\\\:\"", "\"\\u00dc\"", "\" A\"", "\"0\"", "7", "null"});
    }
    QByteArray used()
    {
        return pick({"1", "1", "1", "1", "1.0", "1e0", "0", "2", "\"1\"", "true", "null", "1.5"});
    }
    QByteArray number()
    {
        return pick({"0", "1", "2", "-3", "1.5", "2147483648", "\"2\"", "1e2", "true"});
    }

    QByteArray item(int level)
    {
        if (chance(5))
            return pick({"5", "\"s\"", "[]", "null"});
        QList<QByteArray> members;
        if (!chance(5))
            members.append("\"used\": " + used());
        if (!chance(10))
            members.append("\"name\": " + text());
        if (chance(60))
            members.append("\"data\": " + text());
        if (chance(50))
            members.append("\"opt\": " + number());
        if (chance(30))
            members.append("\"url\": " + text());
        if (chance(5))
            members.append("\"name\": " + text()); // a repeated key: the last one counts
        if (level <= 4 && chance(60))
            members.append("\"items\": " + items(level + 1));
        else if (chance(5))
            members.append("\"items\": " + pick({"\"x\"", "{}", "3"}));
        std::shuffle(members.begin(), members.end(), m_random);
        return '{' + members.join(", ") + '}';
    }

    QByteArray items(int level)
    {
        const int count = int(m_random.bounded(level == 1 ? 8u : 5u));
        QList<QByteArray> elements;
        for (int i = 0; i < count; ++i)
            elements.append(item(level));
        return '[' + elements.join(", ") + ']';
    }

    QByteArray buttonGroups()
    {
        QList<QByteArray> members;
        const int count = int(m_random.bounded(6u));
        bool separatorTaken = false;
        for (int i = 0; i < count; ++i) {
            const bool separator = chance(10) && (kRepeatGroupKeys || !separatorTaken);
            separatorTaken = separatorTaken || separator;
            const QByteArray key = separator ? "separator" : "g" + QByteArray::number(i);
            const QByteArray claims = pick({"\"1\"", "\"1,0,1\"", "\"\"", "\"0,,0\"", "\"x,1\"",
                                            "\"0,0,1,1,1,1,1,1\"", "5"});
            members.append('"' + key + "\": {\"used\": " + used()
                           + ", \"opt\": " + pick({"2", "2", "2.0", "1", "\"2\""})
                           + ", \"name\": " + text() + ", \"data\": " + claims + '}');
        }
        return '{' + members.join(", ") + '}';
    }

    QRandomGenerator m_random;
};

QStringList siblingLines(const CNavTableSet::SiblingTable &siblings)
{
    QStringList lines;
    for (auto list = siblings.cbegin(); list != siblings.cend(); ++list) {
        QStringList entries;
        for (const CNavInfoManage::SiblingEntry &entry : list.value())
            entries.append(describe(entry));
        lines.append(QStringLiteral("%1 \"%2\": %3")
                             .arg(list.key().level)
                             .arg(list.key().parentPath, entries.join(QStringLiteral("; "))));
    }
    return lines;
}

// Every path that the reference's path lists begin with, of two names or more: the queries that
// reach every sibling list, folders' lists included.
QList<QStringList> queryPaths(const CNavTableSet::PathTable &paths)
{
    QList<QStringList> queries;
    for (const QList<QString> &path : paths) {
        for (int length = 2; length <= path.size(); ++length) {
            const QStringList query = path.mid(0, length);
            if (!queries.contains(query))
                queries.append(query);
        }
    }
    return queries;
}

} // namespace

// The model builds exactly the tables of the reference reading, from the fuzz corpora and from
// generated trees of every shape.
class tst_NavInfoSameness : public QObject
{
    Q_OBJECT

private slots:
    void sameTablesAsReference_data();
    void sameTablesAsReference();

private:
    static void compareWithReference(const FilePair &files);
};

void tst_NavInfoSameness::sameTablesAsReference_data()
{
    QTest::addColumn<QByteArray>("buttonGroups");
    QTest::addColumn<QByteArray>("navigation");

    // A corpus grown by a fuzz run can be named in NAVINFO_SAMENESS_CORPUS.
    QStringList corpora{QStringLiteral(BREADCRUMB_FUZZ_CORPUS)};
    if (qEnvironmentVariableIsSet("NAVINFO_SAMENESS_CORPUS"))
        corpora.append(qEnvironmentVariable("NAVINFO_SAMENESS_CORPUS"));
    for (const QString &path : corpora) {
        const QDir corpus(path);
        const QStringList inputs = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!inputs.isEmpty(), qPrintable(path));
        for (const QString &input : inputs) {
            QFile file(corpus.filePath(input));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const FilePair files = splitInput(file.readAll());
            QTest::newRow(qPrintable(QStringLiteral("corpus %1/%2").arg(path, input)))
                    << files.buttonGroups << files.navigation;
        }
    }
    for (quint32 seed = 1; seed <= 400; ++seed) {
        const FilePair files = TreeGenerator(seed).files();
        QTest::newRow(qPrintable(QStringLiteral("generated tree %1").arg(seed)))
                << files.buttonGroups << files.navigation;
    }
}

void tst_NavInfoSameness::sameTablesAsReference()
{
    QFETCH(QByteArray, buttonGroups);
    QFETCH(QByteArray, navigation);
    compareWithReference({buttonGroups, navigation});
}

void tst_NavInfoSameness::compareWithReference(const FilePair &files)
{
    InstallationTree tree;
    QVERIFY(tree.writeConfiguration(files.buttonGroups, files.navigation));
    const ReferenceReading reference = ReferenceReading::read(files.buttonGroups, files.navigation);

    const CNavInfoManage model;

    // Tables of files that both parse are shared, so the registry shows them whole.
    const CNavTableSet *set = CNavTableSet::find({files.buttonGroups, files.navigation});
    QCOMPARE(bool(set), reference.parsed);
    if (set) {
        QCOMPARE(set->groups(), reference.groups);
        QCOMPARE(set->paths(), reference.paths);
        QCOMPARE(siblingLines(set->siblings()), siblingLines(reference.siblings));
    }
    for (auto path = reference.paths.cbegin(); path != reference.paths.cend(); ++path)
        QCOMPARE(navPath(model, path.key()), QStringList(path.value()));
    for (const QStringList &query : queryPaths(reference.paths)) {
        QStringList expected;
        for (const CNavInfoManage::SiblingEntry &entry :
             reference.siblings.value(ReferenceReading::siblingKey(query)))
            expected.append(describe(entry));
        QCOMPARE(siblingsOf(model, query), expected);
    }
}

QTEST_GUILESS_MAIN(tst_NavInfoSameness)
#include "tst_NavInfoSameness.moc"
