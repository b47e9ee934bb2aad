#include "ReportLines.h"

#include "ReportPrinter.h"

QStringList lines(const QList<CheckReport::Finding> &findings)
{
    QStringList lines;
    for (const CheckReport::Finding &finding : findings)
        lines.append(ReportPrinter::line(finding));
    return lines;
}

QString navigationWarning(const QString &text)
{
    return QStringLiteral("WARNING data/model/NavigationWidget.json ") + text;
}

QString navigationError(const QString &text)
{
    return QStringLiteral("ERROR   data/model/NavigationWidget.json ") + text;
}

QString groupWarning(const QString &text)
{
    return QStringLiteral("WARNING data/model/ButtonGroupWidget.json ") + text;
}

QByteArray navigation(const QByteArray &items)
{
    return "{\"items\": [" + items + "]}";
}
