// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <QObject>

class QPushButton;

// Paints a separator of a right-to-left bar as the mirror image of what the style sheet draws for
// it left to right. An installation's sheet gives the separators one picture, which points along
// the path, and cannot know the direction the path is read in; Qt's styles mirror their own
// direction arrows in the same way. The picture still comes from the sheet alone.
//
// One stateless filter serves every bar, so that a bar's children stay the ones it makes.
class CSeparatorMirror final : public QObject
{
    Q_OBJECT

public:
    static void watchSeparator(QPushButton *separator);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CSeparatorMirror() = default;
    static CSeparatorMirror *instance();

    static void paintMirrored(QPushButton *separator);
};
