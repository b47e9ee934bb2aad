#pragma once

#include <QObject>

class CToolButton;

// Keyboard navigation across a bar's levels. With a level focused, Left and Right move the focus
// to the previous and next shown level and stop at the ends, Home and End move it to the first
// and the last; Down and Alt+Down open the focused level's menu. Every other key is Qt's.
//
// One stateless filter serves every bar, so that a bar's children stay the ones it makes.
class CLevelKeyNavigator final : public QObject
{
    Q_OBJECT

public:
    static void watchLevel(CToolButton *level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CLevelKeyNavigator() = default;
    static CLevelKeyNavigator *instance();
};
