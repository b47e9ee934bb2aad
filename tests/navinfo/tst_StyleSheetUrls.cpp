// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CStyleSheetUrls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Which url()s of a style sheet Qt would open a file for, and which of them the bar leaves out:
// those that name no regular file and no Qt resource. Everything else of the sheet stays.
class tst_StyleSheetUrls : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before all the others and skips the tests if it fails, so each
    // test can count on the files being there.
    void initTestCase();
    void cleanupTestCase();

    // Fills the table for the slot of the same name without the _data ending, which then runs once
    // per row.
    void unresolvedUrlsAreLeftOut_data();
    void unresolvedUrlsAreLeftOut();
    void referencesNameTheFileQtOpens();
    void hostileSheetsAreReadInOnePass_data();
    void hostileSheetsAreReadInOnePass();

private:
    // Deletes the folder when the test object is destroyed, which is after cleanupTestCase() has
    // moved the process out of it.
    QTemporaryDir m_dir;
    QString m_previousWorkingDir;
};

// The folder holds ok.png (a regular file), fifo (a FIFO), folder/, link (a link to fifo) and
// the FIFO qrc:/style/shadowed.png; it is the working directory, against which Qt resolves a
// relative url.
void tst_StyleSheetUrls::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Opening for writing is enough to create the file. It stays empty, because the tests depend
    // on the kind of file and not on an image inside it.
    QFile ok(m_dir.filePath(QStringLiteral("ok.png")));
    QVERIFY(ok.open(QIODevice::WriteOnly));
    ok.close();
    // Opening a FIFO for reading normally blocks until a writer turns up, so code that opened this
    // one instead of checking its type would hang the test.
    QVERIFY(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("fifo"))).constData(), 0600)
            == 0);
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    // The first argument is the target and the second the new link, so "link" leads to something
    // that exists but is no regular file.
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("fifo")),
                        m_dir.filePath(QStringLiteral("link"))));
    // "qrc:/style/shadowed.png" as a path relative to the working directory.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("qrc:/style")));
    QVERIFY(::mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("qrc:/style/shadowed.png")))
                             .constData(),
                     0600)
            == 0);
    // Must be read before setCurrent(), or cleanupTestCase() would return to the temporary folder.
    m_previousWorkingDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void tst_StyleSheetUrls::cleanupTestCase()
{
    QDir::setCurrent(m_previousWorkingDir);
}

void tst_StyleSheetUrls::unresolvedUrlsAreLeftOut_data()
{
    // Both columns go through arg() with the same path, which fills every %1 of a text. A row
    // without %1 comes out unchanged, at the price of a warning in the test log.
    QTest::addColumn<QString>("sheet"); // %1 is the folder of the files
    QTest::addColumn<QString>("kept");

    const QString fifoImage = QStringLiteral("QToolButton { border-image: url(%1/fifo); }");
    QTest::newRow("regular file") << QStringLiteral("QMenu { image: url(%1/ok.png) 2 2; }")
                                  << QStringLiteral("QMenu { image: url(%1/ok.png) 2 2; }");
    QTest::newRow("FIFO") << fifoImage << QStringLiteral("QToolButton { border-image: ; }");
    QTest::newRow("link to a FIFO") << QStringLiteral("QMenu { image: url(%1/link); color: red; }")
                                    << QStringLiteral("QMenu { image: ; color: red; }");
    // Only the url(...) itself goes. The blank before it and the blank after it both stay, hence
    // the two spaces in the expected text here and in later rows.
    QTest::newRow("directory") << QStringLiteral("a { image: url(%1/folder) }")
                               << QStringLiteral("a { image:  }");
    QTest::newRow("missing file") << QStringLiteral("a { image: url(%1/none.png) }")
                                  << QStringLiteral("a { image:  }");
    QTest::newRow("device") << QStringLiteral("a { image: url(/dev/zero) }")
                            << QStringLiteral("a { image:  }");
    QTest::newRow("empty url") << QStringLiteral("a { image: url() }")
                               << QStringLiteral("a { image:  }");
    QTest::newRow("double quotes")
            << QStringLiteral("a { image: url(\"%1/fifo\") }") << QStringLiteral("a { image:  }");
    QTest::newRow("single quotes, regular file") << QStringLiteral("a { image: url('%1/ok.png') }")
                                                 << QStringLiteral("a { image: url('%1/ok.png') }");
    // The parenthesis inside the quotes must not end the url. If it did, the rest of the name,
    // ifo") , would be left behind in the sheet.
    QTest::newRow("quoted parenthesis")
            << QStringLiteral("a { image: url(\"%1/f)ifo\") }") << QStringLiteral("a { image:  }");
    QTest::newRow("blanks before the name are skipped")
            << QStringLiteral("a { image: url(  %1/ok.png) }")
            << QStringLiteral("a { image: url(  %1/ok.png) }");
    // Unlike leading blanks, a trailing one counts: the name is "ok.png " with the blank, and no
    // such file exists.
    QTest::newRow("a blank after the name is part of it")
            << QStringLiteral("a { image: url(%1/ok.png ) }") << QStringLiteral("a { image:  }");
    // Depends on initTestCase() having made the folder the working directory; from elsewhere
    // ok.png would not be found and the first url would go too.
    QTest::newRow("relative to the working directory")
            << QStringLiteral("a { image: url(ok.png) } b { image: url(fifo) }")
            << QStringLiteral("a { image: url(ok.png) } b { image:  }");
    QTest::newRow("resource") << QStringLiteral("a { image: url(:/style/level.png) }")
                              << QStringLiteral("a { image: url(:/style/level.png) }");
    QTest::newRow("qrc resource") << QStringLiteral("a { image: url(qrc:/style/level.png) }")
                                  << QStringLiteral("a { image: url(qrc:/style/level.png) }");
    // initTestCase() put a FIFO at this very relative path. The previous row uses the same folder
    // name, but has no file of that name on disk, and is kept.
    QTest::newRow("qrc resource that is a FIFO as a relative path")
            << QStringLiteral("a { image: url(qrc:/style/shadowed.png) }")
            << QStringLiteral("a { image:  }");
    QTest::newRow("resource folder")
            << QStringLiteral("a { image: url(:/style) }") << QStringLiteral("a { image:  }");
    QTest::newRow("missing resource")
            << QStringLiteral("a { image: url(:/no/such.png) }") << QStringLiteral("a { image:  }");
    QTest::newRow("missing qrc resource") << QStringLiteral("a { image: url(qrc:/no/such.png) }")
                                          << QStringLiteral("a { image:  }");
    // Hexadecimal 75 is "u" and 72 is "r", so both spellings read as url. Each escape ends at the
    // next character that is no hexadecimal digit, here "r" and "l". The kept url must retain its
    // original spelling, not the decoded one.
    QTest::newRow("hexadecimal escapes spell url")
            << QStringLiteral("a { image: \\75rl(%1/fifo) } b { image: u\\72l(%1/ok.png) }")
            << QStringLiteral("a { image:  } b { image: u\\72l(%1/ok.png) }");
    // Hexadecimal 2e is the dot and "p" ends the escape, so the name decodes to ok.png, which
    // exists.
    QTest::newRow("hexadecimal escape inside the name")
            << QStringLiteral("a { image: url(%1/ok\\2epng) }")
            << QStringLiteral("a { image: url(%1/ok\\2epng) }");
    QTest::newRow("other escape inside the name")
            << QStringLiteral("a { image: url(%1/ok\\.png) }") << QStringLiteral("a { image:  }");
    // Comment marks are not stripped inside a url: the name keeps them and so matches no file.
    QTest::newRow("comment inside the url")
            << QStringLiteral("a { image: url(%1/ok/**/.png) }") << QStringLiteral("a { image:  }");
    QTest::newRow("url in a comment") << QStringLiteral("/* url(%1/fifo) */ a {}")
                                      << QStringLiteral("/* url(%1/fifo) */ a {}");
    QTest::newRow("url in a string") << QStringLiteral("a { qproperty-text: \"url(%1/fifo)\"; }")
                                     << QStringLiteral("a { qproperty-text: \"url(%1/fifo)\"; }");
    // Without a closing mark the text does not count as a comment, so the url in it is read like
    // any other.
    QTest::newRow("url in an unclosed comment")
            << QStringLiteral("/* a { image: url(%1/fifo) }") << QStringLiteral("/* a { image:  }");
    // The match is case-sensitive and needs the whole function name, so neither URL nor the tail
    // of myurl counts.
    QTest::newRow("other function names") << QStringLiteral("a { image: URL(%1/fifo) myurl(x) }")
                                          << QStringLiteral("a { image: URL(%1/fifo) myurl(x) }");
    QTest::newRow("url without its parenthesis") << QStringLiteral("a { image: url(%1/fifo }")
                                                 << QStringLiteral("a { image: url(%1/fifo }");
    // Inner parentheses are paired, so the url runs to the second closing one and no stray ")"
    // remains.
    QTest::newRow("nested parentheses")
            << QStringLiteral("a { image: url(%1/(fifo)) }") << QStringLiteral("a { image:  }");
    QTest::newRow("two urls, one left out")
            << QStringLiteral("a { image: url(%1/ok.png); border-image: url(%1/fifo) 1; }")
            << QStringLiteral("a { image: url(%1/ok.png); border-image:  1; }");
}

void tst_StyleSheetUrls::unresolvedUrlsAreLeftOut()
{
    QFETCH(QString, sheet);
    QFETCH(QString, kept);
    QCOMPARE(CStyleSheetUrls::withoutUnresolved(sheet.arg(m_dir.path())), kept.arg(m_dir.path()));
}

void tst_StyleSheetUrls::referencesNameTheFileQtOpens()
{
    // The first reference starts at 11, after "a { image: ", and is 12 characters long. The second
    // is 11 long, since start and length count the escape as written and not as the decoded "u".
    const QString sheet = QStringLiteral("a { image: url( 'fifo'); }\n b { image: \\75rl(none) }");
    const QList<CStyleSheetUrls::Reference> references = CStyleSheetUrls::unresolved(sheet);
    // Checked first because QCOMPARE leaves the function on a mismatch, which keeps the at() calls
    // below within the list.
    QCOMPARE(references.size(), 2);
    // The name comes without the leading blank and the quotes, while start and length still cover
    // them.
    QCOMPARE(references.at(0).fileName, QStringLiteral("fifo"));
    QCOMPARE(sheet.mid(references.at(0).start, references.at(0).length),
             QStringLiteral("url( 'fifo')"));
    QCOMPARE(references.at(1).fileName, QStringLiteral("none"));
    QCOMPARE(sheet.mid(references.at(1).start, references.at(1).length),
             QStringLiteral("\\75rl(none)"));
}

// Each of these would take hours if the reading went back over the text for every url, comment
// or escape; the suite's time-out is the net.
void tst_StyleSheetUrls::hostileSheetsAreReadInOnePass_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("unresolved");
    // Has to equal the number of repetitions in hostileSheetsAreReadInOnePass(), as the rows that
    // expect count find one unresolved url in each piece.
    const int count = 200000;
    QTest::newRow("urls without their parenthesis") << QStringLiteral("url(") << 0;
    // No piece ever closes its comment, so every url(x) is read, and x names no file in the
    // folder.
    QTest::newRow("unclosed comments") << QStringLiteral("/*url(x)") << count;
    // The brace ends the attempt before a closing parenthesis is found, so nothing is reported.
    QTest::newRow("urls cut short by a brace") << QStringLiteral("url(}") << 0;
    QTest::newRow("escapes") << QStringLiteral("\\75rl()") << count;
}

void tst_StyleSheetUrls::hostileSheetsAreReadInOnePass()
{
    QFETCH(QString, piece);
    QFETCH(int, unresolved);
    const QString sheet = piece.repeated(200000);
    QCOMPARE(CStyleSheetUrls::unresolved(sheet).size(), unresolved);
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_StyleSheetUrls)
#include "tst_StyleSheetUrls.moc"
