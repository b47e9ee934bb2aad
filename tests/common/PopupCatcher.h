// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <functional>

class QMenu;
class QWidget;

// Catches the first popup that opens while a test drives a widget. A popup runs its own event
// loop, inside the delivery of the input that opened it, so it is looked for from a timer.
class PopupCatcher
{
public:
    // How the input reaches the application: Qt's test events are delivered before the call
    // that sends them returns; the X server's, sent by another program, arrive later.
    enum class Delivery { Immediate, Later };

    // Runs `input` and returns the first popup that opened after it, once that popup is closed
    // again; none if none opened. `inPopup` runs while a menu is open and must close it, as a
    // choice of an entry does; by default, or for a popup that is no menu, the popup is closed
    // at once. Input delivered later is waited for until a popup opens. Should a popup outlive
    // its handler, it is closed after a while rather than left to hold the test in its loop.
    static QWidget *firstPopupDuring(const std::function<void()> &input,
                                     const std::function<void(QMenu *)> &inPopup = {},
                                     Delivery delivery = Delivery::Immediate);
};
