#include "CToolButton.h"

CToolButton::CToolButton(QWidget *parent)
    : QToolButton(parent)
{
    setArrowType(Qt::NoArrow);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

CToolButton::~CToolButton() = default;
