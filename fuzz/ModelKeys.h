#pragma once

#include <QString>

// The keys under which the navigation model files a node in its path table, as the bar forms
// them to look a graph up: the name key (name and data) and the data key. The fuzz targets form
// every key here, so that they follow the model should its key format change.
inline QString nameKeyOf(const QString &name, const QString &data)
{
    return name + QLatin1Char(':') + data;
}

inline QString dataKeyOf(const QString &data)
{
    return data;
}
