// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// libFuzzer target for the rules that take parts out of the bar's style sheet before it is
// applied: CStyleSheetProperties, which leaves out the declarations that nest a sheet, set a
// rich-text help text or replace the bar's own texts, and CStyleSheetUrls, which leaves out
// every url() whose file is no regular file or Qt resource, or a picture Qt may not load.
//
// The input is a style sheet, decoded as the bar decodes its file. What must hold of any sheet,
// for the declarations and for the references alike:
//  - they lie inside the sheet, in ascending order, without overlapping, and each one spans at
//    least "url()" or "qproperty-x:";
//  - the sheet without them is exactly the text between them: nothing else is taken or added;
//  - a sheet with none of them comes back unchanged.
// Resolving a name asks the file system about it; only a regular file that a name resolves to
// is opened, and read to judge its picture.

#include "CStyleSheetProperties.h"
#include "CStyleSheetText.h"
#include "CStyleSheetUrls.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>

namespace {

[[noreturn]] void violated(const char *what, const QString &detail)
{
    std::fprintf(stderr, "style-sheet url invariant violated: %s (%s)\n", what,
                 qUtf8Printable(detail));
    __builtin_trap();
}

} // namespace

// The text between the parts, each checked to lie in place and to span at least `shortest`.
template<typename Part>
QString textBetween(const QString &sheet, const QList<Part> &parts, int shortest)
{
    QString between;
    int from = 0;
    for (const Part &part : parts) {
        if (part.start < from || part.length < shortest || part.start + part.length > sheet.size())
            violated("part out of place", QString::number(part.start));
        between += sheet.mid(from, part.start - from);
        from = part.start + part.length;
    }
    between += sheet.mid(from);
    return between;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = CStyleSheetText::fromBytes(
            QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    const QString sheet = CStyleSheetProperties::withoutLeftOut(text);
    if (sheet != textBetween(text, CStyleSheetProperties::leftOut(text), 12))
        violated("more or less left out than the declarations", text.left(200));

    const QString between = textBetween(sheet, CStyleSheetUrls::unresolved(sheet), 5);
    if (CStyleSheetUrls::withoutUnresolved(sheet) != between)
        violated("more or less left out than the references", sheet.left(200));
    return 0;
}
