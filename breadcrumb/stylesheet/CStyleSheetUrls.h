// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CStyleSheetPictures.h"

#include <QList>
#include <QString>

// The url() references of a Qt style sheet, found the way Qt's style-sheet parser finds them, and
// the rule that keeps the bar from loading anything but a regular file or a Qt resource through
// them: Qt opens a url's file while it applies the sheet, and a FIFO or a device there would
// block or flood the host's GUI thread. Qt Core only, so that the checker can use it as well.
class CStyleSheetUrls
{
public:
    // One url(...) of a sheet: where it lies in the sheet's text (from "url(" to its closing
    // parenthesis inclusive) and the file name that Qt opens for it.
    struct Reference
    {
        int start = 0;
        int length = 0;
        QString fileName;
        bool ambiguous = false; // a comment or a backslash in the name, which Qt may read otherwise
        // For the name of a file that resolves: whether its picture may be loaded.
        CStyleSheetPictures::Verdict picture = CStyleSheetPictures::Verdict::Loadable;
    };

    // How Qt's resources are judged. The bar runs inside the host and looks into them; the
    // checker runs outside it, cannot see the resources compiled into the host, and takes each
    // resource as present, so that it warns about exactly what the bar leaves out of any host.
    enum class Resources { Looked, Assumed };

    // The references whose file is no regular file and no Qt resource, or a picture that Qt may
    // not load (CStyleSheetPictures), in the order of the text. A reference whose name Qt's
    // parser would read in more than one way is counted among them.
    static QList<Reference> unresolved(const QString &sheet,
                                       Resources resources = Resources::Looked);

    // The sheet with each unresolved reference left out; every other character stays.
    static QString withoutUnresolved(const QString &sheet);

    // Whether Qt's loading of fileName reaches a regular file or a file in Qt's resources.
    static bool resolves(const QString &fileName, Resources resources = Resources::Looked);

    // Whether QFile opens `path` as a file of Qt's resources rather than of the file system.
    static bool isResourcePath(const QString &path);

    // The verdict on the picture that Qt loads for a name that resolves: every file that Qt may
    // read for it is judged; a resource only where resources are looked into.
    static CStyleSheetPictures::Verdict pictureVerdict(const QString &fileName,
                                                       Resources resources = Resources::Looked);
};
