// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CLevelName.h"

#include "CNameText.h"
#include "CToolButton.h"

#include <QVariant>

namespace {

const char NameProperty[] = "_breadcrumb_name";

QString levelText(const QString &name)
{
    // The name is cut before its "&" are doubled, so the cut cannot split a pair: "R&D" becomes
    // "R&&D".
    return CNameText::withoutMnemonics(CNameText::shown(name));
}

} // namespace

void CLevelName::show(CToolButton *level, const QString &name)
{
    level->setProperty(NameProperty, name);
    level->setText(levelText(name));
}

QString CLevelName::name(const CToolButton *level)
{
    const QVariant name = level->property(NameProperty);
    // Rebuilding the text from the stored name shows whether that name is still current, so a
    // setText() made elsewhere need not clear the property.
    if (name.isValid() && levelText(name.toString()) == level->text())
        return name.toString();
    return shownName(level);
}

QString CLevelName::shownName(const CToolButton *level)
{
    return CNameText::literal(level->text());
}
