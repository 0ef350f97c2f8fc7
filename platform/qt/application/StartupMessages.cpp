#include "application/StartupMessages.h"

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Why the window system could not be reached, as Qt said it.
QString startupProblem;

// The program's name for its one line, before Qt knows it.
QByteArray programName;

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool platformMessage = context.category != nullptr && qstrncmp(context.category, "qt.qpa", 6) == 0;
    if (type == QtFatalMsg) {
        QString reason = startupProblem.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : startupProblem;
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            reason = QStringLiteral("no display is set (DISPLAY and WAYLAND_DISPLAY are empty)");
        std::fprintf(stderr, "%s: cannot open a display: %s\n", programName.constData(), qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (platformMessage) {
        if (startupProblem.isEmpty() && message.contains(QLatin1String("connect to display")))
            startupProblem = message;
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void StartupMessages::gather(const char* programPath)
{
    if (programPath != nullptr)
        programName = QFileInfo(QString::fromLocal8Bit(programPath)).fileName().toLocal8Bit();
    qInstallMessageHandler(startupMessageHandler);
}

void StartupMessages::stopGathering()
{
    qInstallMessageHandler(nullptr);
}

} // namespace platform
