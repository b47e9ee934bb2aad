// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// The bytes of pictures that tests hand to the bar's judgement of pictures: SVG documents, the
// header of a PNG picture, and gzip streams that inflate to more than memory holds.
class TestPictures final
{
public:
    // An SVG document with the attributes given on its root element and the content given.
    static QByteArray svg(const QByteArray &attributes, const QByteArray &content = QByteArray());
    // The first bytes of a PNG picture, up to the end of its header chunk: enough for Qt to take
    // its size, and for the bar to judge it.
    static QByteArray pngHeader(quint32 width, quint32 height);
    // The gzip stream of `parts` one after the other, each repeated as often as it says, so that
    // a text of gigabytes never lies in memory.
    static QByteArray gzipped(const QList<QPair<QByteArray, int>> &parts);
    static QByteArray gzipped(const QByteArray &text);
    // A compressed SVG picture of 16 x 16 px whose comment inflates to `mebibytes` MiB of blanks.
    static QByteArray inflatingSvg(int mebibytes);

private:
    TestPictures() = delete;
};
