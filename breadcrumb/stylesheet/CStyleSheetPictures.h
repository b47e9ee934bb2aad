// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Whether Qt may load a picture that a style sheet (or a graph of the demo) names, judged
// before Qt ever reads it. An SVG picture that names another file makes Qt's SVG reader load
// that file as it parses, and so draws a file from outside the installation, blocks on a FIFO,
// or recurses without end when the picture names itself; a small file may declare a picture of
// gigabytes, or inflate to gigabytes. One bound holds on Qt 5 and Qt 6 alike, Qt 6's image
// allocation limit: what a picture decodes to (four bytes a pixel), and the text that a
// compressed SVG picture inflates to. Qt Core only, so that the checker judges pictures as the
// bar does.
class CStyleSheetPictures
{
public:
    static constexpr int kBoundMebibytes = 128;
    static constexpr qint64 kBound = qint64(kBoundMebibytes) * 1024 * 1024;

    enum class Verdict {
        Loadable,
        NamesOtherFiles, // an SVG picture that names a file (or a picture inside it does)
        OverBound, // decodes or inflates to more than kBound bytes
    };

    // How the picture is shown. A style sheet's picture becomes a pixmap of the size the
    // picture declares; a drawing (the demo's graph) is drawn from its SVG as vectors at the
    // size of its view, so an SVG's declared size costs nothing there.
    enum class Use { Pixmap, Drawing };

    // The verdict on the picture at `fileName`, a regular file or a Qt resource. A file that is
    // no picture, or one whose kind is not known here, is Loadable: Qt loads nothing from it.
    static Verdict verdict(const QString &fileName);

    // The same, on a picture's bytes.
    static Verdict verdictOnBytes(const QByteArray &bytes, Use use = Use::Pixmap);
};
