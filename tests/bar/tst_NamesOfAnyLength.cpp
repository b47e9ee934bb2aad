// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CNameText.h"
#include "InstallationTree.h"
#include "NodeReport.h"
#include "PluginBar.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A button group over two nodes: one whose name is under test and one with a plain name, to
// compare with.
class OddNameTree
{
public:
    explicit OddNameTree(const QString &name)
    {
        const QJsonObject group{
                {"btn1", QJsonObject{{"used", 1}, {"opt", 2}, {"name", "Group"}, {"data", "1,1"}}}};
        const QJsonArray items{
                QJsonObject{
                        {"name", name}, {"data", "odd"}, {"used", 1}, {"opt", 7}, {"url", "u-odd"}},
                QJsonObject{{"name", "Plain"},
                            {"data", "plain"},
                            {"used", 1},
                            {"opt", 8},
                            {"url", "u-plain"}}};
        m_valid = m_tree.isValid()
                && m_tree.writeConfiguration(QJsonDocument(group).toJson(),
                                             QJsonDocument(QJsonObject{{"items", items}}).toJson());
    }

    bool isValid() const { return m_valid; }
    QString graphFile(const QString &data) const
    {
        return m_tree.picDir() + QLatin1Char('/') + data;
    }

private:
    InstallationTree m_tree;
    bool m_valid = false;
};

// The plug-in's bar at the top of an 800 px host window, showing one graph.
class HostWindow
{
public:
    HostWindow(QWidget *bar, const QString &graphFile)
        : m_bar(bar)
    {
        auto *layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar);
        layout->addStretch(1);
        m_window.resize(800, 160);
        QMetaObject::invokeMethod(bar, "setCurrentGraph", Q_ARG(QString, graphFile),
                                  Q_ARG(QString, QString()));
        m_window.show();
        m_exposed = QTest::qWaitForWindowExposed(&m_window);
        QCoreApplication::processEvents();
    }
    // The bar belongs to its PluginBar.
    ~HostWindow() { m_bar->setParent(nullptr); }
    HostWindow(const HostWindow &) = delete;
    HostWindow &operator=(const HostWindow &) = delete;

    bool isExposed() const { return m_exposed; }
    QWidget &window() { return m_window; }
    QToolButton *level(int index) const
    {
        return m_bar->findChild<QToolButton *>(QStringLiteral("button_%1").arg(index));
    }

private:
    QWidget m_window;
    QWidget *m_bar;
    bool m_exposed = false;
};

QString toolTipOf(QToolButton *button)
{
    QToolTip::hideText();
    const QPoint center = button->rect().center();
    QHelpEvent help(QEvent::ToolTip, center, button->mapToGlobal(center));
    QApplication::sendEvent(button, &help);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

QString accessibleName(QToolButton *button)
{
    QAccessibleInterface *level = QAccessible::queryAccessibleInterface(button);
    return level ? level->text(QAccessible::Name) : QString();
}

} // namespace

// Names as an installation's file may hold them, with line breaks or of any length: a level is
// one line high, shows and tells no more of a name than a screen can show, and still finds its
// node and reports the whole name.
class tst_NamesOfAnyLength : public QObject
{
    Q_OBJECT

private slots:
    void levelShowsOneLineAndReportsTheWholeName_data();
    void levelShowsOneLineAndReportsTheWholeName();
};

void tst_NamesOfAnyLength::levelShowsOneLineAndReportsTheWholeName_data()
{
    QTest::addColumn<QString>("name");

    QString lines;
    for (int line = 0; line < 100000; ++line)
        lines += QStringLiteral("Line %1\n").arg(line);
    QTest::newRow("a line feed") << "Sand\nFilters";
    QTest::newRow("carriage return and line feed") << "Sand\r\nFilters";
    QTest::newRow("a line separator") << QStringLiteral("Sand\u2028Filters");
    QTest::newRow("100,000 lines") << lines;
    QTest::newRow("10 MB on one line") << QString(10 * 1024 * 1024, QLatin1Char('x'));
    QTest::newRow("200,000 combining accents") << QLatin1Char('a') + QString(200000, QChar(0x0301));
}

void tst_NamesOfAnyLength::levelShowsOneLineAndReportsTheWholeName()
{
    QFETCH(QString, name);
    const OddNameTree tree(name);
    QVERIFY(tree.isValid());
    PluginBar plain;
    PluginBar odd;
    QVERIFY2(plain.bar() && odd.bar(), qPrintable(odd.errorString()));
    HostWindow plainHost(plain.bar(), tree.graphFile(QStringLiteral("plain")));
    HostWindow oddHost(odd.bar(), tree.graphFile(QStringLiteral("odd")));
    QVERIFY(plainHost.isExposed() && oddHost.isExposed());

    QToolButton *level = oddHost.level(1);
    QVERIFY(level->isVisible());
    QCOMPARE(level->height(), plainHost.level(1)->height());
    QCOMPARE(odd.bar()->sizeHint().height(), plain.bar()->sizeHint().height());
    QCOMPARE(oddHost.window().minimumSizeHint().height(),
             plainHost.window().minimumSizeHint().height());

    // What the level shows and tells is its name on one line, bounded.
    const QString shown = CNameText::shown(name);
    QVERIFY(shown.size() <= CNameText::ShownLength + 1);
    QCOMPARE(CNameText::literal(level->text()), shown);
    QCOMPARE(accessibleName(level), shown);
    const QString tip = toolTipOf(level);
    QVERIFY2(tip.isEmpty() || tip == shown, qPrintable(tip.left(80)));

    // The level found its node under the whole name, and a host hears the whole name.
    QSignalSpy reports(odd.bar(), NodeReport::sigNodeClicked());
    QVERIFY(QObject::connect(level, SIGNAL(clicked()), odd.bar(), SLOT(slotButtonClicked())));
    QVERIFY(QMetaObject::invokeMethod(level, "clicked"));
    QCOMPARE(reports.size(), 1);
    const NodeReport report = NodeReport::fromArguments(reports.first());
    QVERIFY(report.name == name);
    QCOMPARE(report.data, QStringLiteral("odd"));
    QCOMPARE(report.opt, 7);
    QCOMPARE(report.url, QStringLiteral("u-odd"));
}

QTEST_MAIN(tst_NamesOfAnyLength)
#include "tst_NamesOfAnyLength.moc"
