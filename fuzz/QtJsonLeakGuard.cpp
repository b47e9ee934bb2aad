// SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
// SPDX-License-Identifier: BSD-3-Clause
// Qt 5.15's JSON parser leaks the earlier value of a repeated member key when that value is an
// object or an array (as in {"items": [{"a": {"b": [1]}, "a": {}}]}). The leak is Qt's, so the
// fuzz targets exempt what the parser allocates from leak detection, and nothing else. Qt 6's
// parser does not leak; the function has the same name and signature there, and the guard is kept
// so that both builds fuzz alike.
//
// The link wraps QJsonDocument::fromJson (-Wl,--wrap): every call from the compiled-in model
// lands here and runs the real parser with LeakSanitizer disabled. Filtering by allocation
// stack instead would need a full unwind on every malloc, through Qt's code that has no frame
// pointers, and costs most of an execution's time.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <sanitizer/lsan_interface.h>

#define FROM_JSON_SYMBOL "_ZN13QJsonDocument8fromJsonERK10QByteArrayP15QJsonParseError"

QJsonDocument realFromJson(const QByteArray &json,
                           QJsonParseError *error) __asm__("__real_" FROM_JSON_SYMBOL);
QJsonDocument leakExemptFromJson(const QByteArray &json,
                                 QJsonParseError *error) __asm__("__wrap_" FROM_JSON_SYMBOL);

QJsonDocument leakExemptFromJson(const QByteArray &json, QJsonParseError *error)
{
    const __lsan::ScopedDisabler parserAllocations;
    return realFromJson(json, error);
}
