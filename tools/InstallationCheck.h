// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"
#include "NameCheck.h"
#include "ReadEvents.h"

#include <QDir>
#include <QSet>
#include <QString>

// Checks one installation as its bars read it. A navigation model, built exactly as a bar builds
// its own, reads the two files, and the model's reading rules walk them once more with an
// observer; the checks then explain what the rules decided and what the bar would list and show,
// and check the graphs against data/pic.
class InstallationCheck final
{
public:
    // `root` is the installation's top folder. The model finds its files from the module
    // directory that the host's utility library reports, which must lie two levels below `root`.
    explicit InstallationCheck(const QString &root);

    // Runs all the checks; call it once per object.
    CheckReport run();

private:
    // The keys that repeat and the names the bar cannot show as written, in one file.
    void checkFileText(const ReadEvents::FileEvents &file, const QString &modelDir,
                       const QString &fileName, const QSet<QString> &shownObjects,
                       NameCheck::Where where);

    QDir m_rootDir;
    CheckReport m_report;
};
