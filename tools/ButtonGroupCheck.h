// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "CheckReport.h"
#include "ReadEvents.h"

// Explains what the model's reader made of the button-group file: the groups that count for
// nothing and why, the positions each group claims, and which group wins a position that more
// than one claims.
class ButtonGroupCheck final
{
public:
    ButtonGroupCheck(const ReadEvents &events, CheckReport &report);

    void run();

private:
    bool checkFile();
    void checkGroup(const ReadEvents::Group &group);
    void checkSkippedGroup(const ReadEvents::Group &group);
    void checkClaimsBeyondTree(const ReadEvents::Group &group);
    void checkContestedClaims(const ReadEvents::Group &group);
    void add(const QString &key, const QString &message);

    const ReadEvents &m_events;
    CheckReport &m_report;
};
