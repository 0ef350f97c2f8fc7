/*
 * Replaces a per-screen factor list in the environment with one global factor, provided its
 * entries agree; otherwise both variables stay as they are.
 */
#include "look/ScaleFactors.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace platform {

std::optional<double> ScaleFactors::commonScreenFactor(const QString& list)
{
    std::optional<double> common;
    for (const QString& entry : list.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
        bool read = false;
        // What follows the last '=' counts: "DP-1=2" gives 2, and a bare "1.5" is taken whole.
        const double factor = entry.section(QLatin1Char('='), -1).trimmed().toDouble(&read);
        if (!read || factor <= 0 || (common && *common != factor))
            return std::nullopt;
        common = factor;
    }
    return common;
}

void ScaleFactors::foldIntoGlobalFactor()
{
    const std::optional<double> screens
        = commonScreenFactor(QString::fromLocal8Bit(qgetenv("QT_SCREEN_SCALE_FACTORS")));
    if (!screens)
        return;
    bool read = false;
    double global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&read);
    if (!read || global <= 0)
        global = 1;
    // A global 1.5 with screens "2;2" becomes 3; the list must then go, or Qt would apply the 2
    // again.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(global * *screens));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

} // namespace platform
