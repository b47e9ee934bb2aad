// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "CToolButton.h"

// Sets a level button up at construction: text without an arrow, a menu opened on press, a size
// layouts may change.
CToolButton::CToolButton(QWidget *parent)
    : QToolButton(parent)
{
    setArrowType(Qt::NoArrow);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

CToolButton::~CToolButton() = default;
