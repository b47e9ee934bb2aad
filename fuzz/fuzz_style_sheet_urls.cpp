// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// libFuzzer target for CStyleSheetUrls, the rule that leaves out of the bar's style sheet every
// url() whose file is no regular file or Qt resource.
//
// The input is a style sheet, decoded as the bar decodes its file. What must hold of any sheet:
//  - the references lie inside the sheet, in ascending order, without overlapping, and each
//    one spans at least "url()";
//  - the sheet without them is exactly the text between them: nothing else is taken or added;
//  - a sheet with no reference comes back unchanged.
// Resolving a name only asks the file system about it, so the inputs open no file.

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sheet = CStyleSheetText::fromBytes(
            QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    const QList<CStyleSheetUrls::Reference> references = CStyleSheetUrls::unresolved(sheet);

    QString between;
    int from = 0;
    for (const CStyleSheetUrls::Reference &reference : references) {
        if (reference.start < from || reference.length < 5
            || reference.start + reference.length > sheet.size())
            violated("reference out of place", QString::number(reference.start));
        between += sheet.mid(from, reference.start - from);
        from = reference.start + reference.length;
    }
    between += sheet.mid(from);

    if (CStyleSheetUrls::withoutUnresolved(sheet) != between)
        violated("more or less left out than the references", sheet.left(200));
    return 0;
}
