// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CheckReport.h"
#include "EnvironmentGuard.h"
#include "InstallationTree.h"
#include "StyleSheetCheck.h"

#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace {

// One warning as the test compares it: where it points and the start of its text.
QString shown(const CheckReport::Finding &finding)
{
    // Every severity but a warning becomes "other", so a finding that turned into an error would
    // fail the comparison.
    const char *severity = finding.severity == CheckReport::Severity::Warning ? "warning" : "other";
    // The message is cut at its first semicolon, so advice after it can change without touching
    // the tests. It goes in with the last arg() call, so that no later call replaces a "%1" inside
    // it.
    return QStringLiteral("%1:%2:%3: %4: %5")
            .arg(finding.file)
            .arg(finding.line)
            .arg(finding.column)
            .arg(QLatin1String(severity), finding.message.section(QLatin1Char(';'), 0, 0));
}

QStringList shown(const QList<CheckReport::Finding> &findings)
{
    QStringList texts;
    for (const CheckReport::Finding &finding : findings)
        texts.append(shown(finding));
    return texts;
}

// Relative to the installation's root, as the findings name the file.
const QString kSheet = QStringLiteral("resource/product/light/breadcrumbNav.qss");

} // namespace

// What breadcrumb-check says about the style sheet: the url()s that the bar leaves out of it and
// the lines that rename the children the bar finds by name.
class tst_StyleSheetCheck : public QObject
{
    Q_OBJECT

private slots:
    void warnings_data();
    void warnings();
    void qrcNameThatIsNoRegularFileAsAPath();
    void missingSheetIsNoFault();
};

void tst_StyleSheetCheck::warnings_data()
{
    QTest::addColumn<QString>("sheet"); // <root> is the installation's root
    QTest::addColumn<QStringList>("warnings"); // the same, and <cwd> the working directory

    // level.png is an empty file. It is a regular one, and that is enough for the check to keep
    // quiet.
    QTest::newRow("nothing to say")
            << QStringLiteral("QToolButton { border-image: url(<root>/level.png) 4; }")
            << QStringList();
    // Lines and columns count from 1 and point at the "u" of url: two spaces, "QToolButton { " and
    // "border-image: " take 30 columns, so it stands at 31.
    QTest::newRow("url of a FIFO")
            << QStringLiteral("QMenu {}\n  QToolButton { border-image: url(\"<root>/fifo\") 4; }")
            << QStringList{kSheet
                           + QStringLiteral(
                                   ":2:31: warning: url(\"<root>/fifo\"): \"<root>/fifo\" is no "
                                   "regular file (seen from the working directory <cwd> "
                                   "for a relative name)")};
    // The name is reported as written, with the comment still in it, and not looked up as
    // "level.png".
    QTest::newRow("url with a comment in its name")
            << QStringLiteral("a { image: url(<root>/level/**/.png) }")
            << QStringList{kSheet
                           + QStringLiteral(":1:12: warning: url(<root>/level/**/.png): its name "
                                            "holds a comment or a backslash that Qt may read "
                                            "otherwise")};
    // The test program has no such resource. The check still says nothing, as it cannot see what
    // the host application brings along.
    QTest::newRow("resources are the host's")
            << QStringLiteral("a { image: url(:/images/a.png) }") << QStringList();
    // The property is recognised in any mix of case and reported in its usual spelling. The tab
    // counts as one column, hence 2:2.
    QTest::newRow("qproperty-objectName on the level buttons")
            << QStringLiteral("QToolButton {\n\tQPROPERTY-objectName : \"renamed\"; }")
            << QStringList{kSheet
                           + QStringLiteral(":2:2: warning: qproperty-objectName renames the "
                                            "bar's levels or separators, which the bar finds by "
                                            "their names (button_0 to button_3, pixmap_0 to "
                                            "pixmap_3): it leaves a renamed one as it is")};
    // Findings about urls and about properties are merged by position and not grouped by kind. The
    // same url used twice is reported twice.
    QTest::newRow("in the order of the text")
            << QStringLiteral("a { image: url(<root>/fifo) }\nb { qproperty-objectName: x; }\n"
                              "c { image: url(<root>/fifo) }")
            << QStringList{kSheet
                                   + QStringLiteral(":1:12: warning: url(<root>/fifo): "
                                                    "\"<root>/fifo\" is no regular file (seen "
                                                    "from the working directory <cwd> for a "
                                                    "relative name)"),
                           kSheet
                                   + QStringLiteral(":2:5: warning: qproperty-objectName renames "
                                                    "the bar's levels or separators, which the "
                                                    "bar finds by their names (button_0 to "
                                                    "button_3, pixmap_0 to pixmap_3): it leaves "
                                                    "a renamed one as it is"),
                           kSheet
                                   + QStringLiteral(":3:12: warning: url(<root>/fifo): "
                                                    "\"<root>/fifo\" is no regular file (seen "
                                                    "from the working directory <cwd> for a "
                                                    "relative name)")};
    QTest::newRow("lines that end with a CR alone and with CR LF")
            << QStringLiteral("a {}\rb {}\r\n\r\n  c { qproperty-objectName: x; }")
            << QStringList{kSheet
                           + QStringLiteral(":4:7: warning: qproperty-objectName renames the "
                                            "bar's levels or separators, which the bar finds by "
                                            "their names (button_0 to button_3, pixmap_0 to "
                                            "pixmap_3): it leaves a renamed one as it is")};
    // A property outside the ones the check knows brings no warning.
    QTest::newRow("another property")
            << QStringLiteral("QPushButton { qproperty-flat: true; }") << QStringList();
    // One finding for the property: the url inside the quotes is part of a string and gets no
    // warning of its own.
    QTest::newRow("a sheet inside the sheet, with a url of a FIFO in its quotes")
            << QStringLiteral("QToolButton {\n  qproperty-styleSheet: \"border-image: "
                              "url(<root>/fifo) 4;\"; }")
            << QStringList{kSheet
                           + QStringLiteral(":2:3: warning: qproperty-styleSheet: a style sheet "
                                            "inside the style sheet, which Qt applies anew each "
                                            "time it polishes a widget")};
    // "\000074" is a CSS escape for "t", so the second name reads "qproperty-text". All six digits
    // are needed, as the "e" after them would otherwise be taken as a hex digit. On the third line
    // the property is reported and the url in its value is not.
    QTest::newRow("rich-text help texts and the bar's own texts")
            << QStringLiteral("QToolButton { qproperty-toolTip: \"<img src='x.png'>\";\n"
                              "Qproperty-\\000074ext: x;\n qproperty-text: url(<root>/fifo) }")
            << QStringList{kSheet
                                   + QStringLiteral(":1:15: warning: qproperty-toolTip: a help "
                                                    "text that Qt shows as rich text, loading "
                                                    "its pictures from any file"),
                           kSheet
                                   + QStringLiteral(":2:1: warning: qproperty-text: one of the "
                                                    "texts that the bar sets itself"),
                           kSheet
                                   + QStringLiteral(":3:2: warning: qproperty-text: one of the "
                                                    "texts that the bar sets itself")};
    // The picture and the file it names both exist; the reference alone brings the warning.
    QTest::newRow("SVG picture that names another file")
            << QStringLiteral("a {}\nb { image: url(<root>/names.svg) }")
            << QStringList{kSheet
                           + QStringLiteral(":2:12: warning: url(<root>/names.svg): the picture "
                                            "\"<root>/names.svg\" names other files, which Qt "
                                            "would load with it")};
    QTest::newRow("picture over the bound")
            << QStringLiteral("b { border-image: url(<root>/large.svg) 4 }")
            << QStringList{kSheet
                           + QStringLiteral(":1:19: warning: url(<root>/large.svg): the picture "
                                            "\"<root>/large.svg\" decodes or inflates to more "
                                            "than 128 MiB")};
}

void tst_StyleSheetCheck::warnings()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, warnings);
    const InstallationTree tree;
    QVERIFY(tree.isValid());
    // The same files are made for every row, whether its sheet names them or not.
    QVERIFY(tree.writeFile(QStringLiteral("level.png"), QByteArray()));
    QVERIFY(tree.writeFile(QStringLiteral("names.svg"),
                           "<svg xmlns='http://www.w3.org/2000/svg' "
                           "xmlns:xlink='http://www.w3.org/1999/xlink'><image "
                           "xlink:href='level.png'/></svg>"));
    // A tiny file with a huge picture: 20000 x 20000 pixels at 4 bytes each are 1.6 billion bytes,
    // about 1526 MiB against the bound of 128. The size of the file would not show it.
    QVERIFY(tree.writeFile(QStringLiteral("large.svg"),
                           "<svg xmlns='http://www.w3.org/2000/svg' width='20000' "
                           "height='20000'/>"));
    // It has no writer, so a check that opened it for reading would hang instead of reporting it.
    QVERIFY(::mkfifo(QFile::encodeName(tree.root() + QStringLiteral("/fifo")).constData(), 0600)
            == 0);
    // The root is known only now, so the rows carry a placeholder. In them a url's position is
    // where "url(" begins, ahead of the root on its line, so the columns do not depend on how long
    // the root is.
    QVERIFY(tree.writeStyleSheet(sheet.replace(QLatin1String("<root>"), tree.root()).toUtf8()));

    CheckReport report;
    StyleSheetCheck(QDir(tree.root())).run(report);
    QStringList expected;
    // Taken by value, because replace() changes the string in place.
    for (QString warning : warnings)
        expected.append(warning.replace(QLatin1String("<root>"), tree.root())
                                .replace(QLatin1String("<cwd>"), QDir::currentPath()));
    QCOMPARE(shown(report.findings), expected);
}

// The bar reads a "qrc:" name both as a resource and as a path relative to the working directory,
// and leaves it out when the path names anything but a regular file: the checker, which takes
// the host's resources as present, still warns about the path.
void tst_StyleSheetCheck::qrcNameThatIsNoRegularFileAsAPath()
{
    const InstallationTree tree;
    QVERIFY(tree.isValid());
    // "qrc:" is an ordinary folder name here, so that "qrc:/style/a.png", read as a relative path,
    // leads to the FIFO below the root.
    QVERIFY(QDir(tree.root()).mkpath(QStringLiteral("qrc:/style")));
    QVERIFY(::mkfifo(QFile::encodeName(tree.root() + QStringLiteral("/qrc:/style/a.png"))
                             .constData(),
                     0600)
            == 0);
    QVERIFY(tree.writeStyleSheet("a { image: url(qrc:/style/a.png) }"));
    // The working directory belongs to the whole process, so it is kept to be put back for the
    // tests that follow.
    const QString previousWorkingDir = QDir::currentPath();
    // A relative name is looked up from the working directory and not from the root handed to the
    // check, so the two have to be the same for the FIFO to be found.
    QVERIFY(QDir::setCurrent(tree.root()));

    CheckReport report;
    StyleSheetCheck(QDir(tree.root())).run(report);
    // Put back before the comparison, since a failing QCOMPARE returns at once and would leave the
    // process in a folder of this test's tree.
    QDir::setCurrent(previousWorkingDir);
    QCOMPARE(shown(report.findings),
             QStringList{kSheet
                         + QStringLiteral(":1:12: warning: url(qrc:/style/a.png): "
                                          "\"qrc:/style/a.png\" is no regular file (seen from the "
                                          "working directory %1 for a relative name)")
                                   .arg(tree.root())});
}

void tst_StyleSheetCheck::missingSheetIsNoFault()
{
    // No sheet is written to this tree. The check has to take its absence as nothing to report,
    // with no finding of any severity.
    const InstallationTree tree;
    QVERIFY(tree.isValid());
    CheckReport report;
    StyleSheetCheck(QDir(tree.root())).run(report);
    QVERIFY(report.findings.isEmpty());
}

QTEST_GUILESS_MAIN(tst_StyleSheetCheck)
#include "tst_StyleSheetCheck.moc"
