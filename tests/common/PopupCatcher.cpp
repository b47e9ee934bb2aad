// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#include "PopupCatcher.h"

#include "PopupWatchdog.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtTest>

// Polls for an active popup every 10 ms while the input runs; the popup's own event loop keeps the
// timer going even though the input has not returned.
QWidget *PopupCatcher::firstPopupDuring(const std::function<void()> &input,
                                        const std::function<void(QMenu *)> &inPopup,
                                        Delivery delivery)
{
    // Becomes null if the popup is deleted on closing, so no dangling pointer is returned.
    QPointer<QWidget> opened;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        // Stopped before the popup is handled, so that one popup is handled once; the wait for
        // later input also reads this as its sign.
        look.stop();
        opened = popup;
        auto *menu = qobject_cast<QMenu *>(popup);
        if (menu && inPopup)
            inPopup(menu);
        else
            popup->close();
    });
    const PopupWatchdog watchdog;
    look.start();
    input();
    if (delivery == Delivery::Later) {
        if (!QTest::qWaitFor([&look] { return !look.isActive(); }))
            return nullptr;
        if (!QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
            return nullptr;
    }
    return opened;
}
