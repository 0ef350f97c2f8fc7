#include "application/StartupMessages.h"

#include "application/PlatformFailure.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace platform {

namespace {

struct Said {
    QString reason; // as a failure's reason
    QString line; // as it would have been written
};

struct Watch {
    bool watching = false;
    QByteArray programName; // for its one line, before Qt knows it
    PlatformFailure failure;
    QList<Said> since; // since Qt last gave up on a platform
};

Watch& watched()
{
    static Watch watch;
    return watch;
}

[[noreturn]] void giveUp(const QString& lastWord)
{
    Watch& watch = watched();
    watch.failure.setQtsLastWord(lastWord);
    const QString line = watch.failure.line(PlatformFailure::Environment::ofProcess());
    std::fprintf(stderr, "%s: %s\n", watch.programName.constData(), qPrintable(line));
    std::fflush(stderr);
    std::_Exit(1);
}

// A message as one of several reasons in a line.
QString reasonIn(const QString& message)
{
    QString reason = message.trimmed();
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

// Qt names the platform it gives up on after what that platform said:
// 'Could not load the Qt platform plugin "wayland" in "" even though it was
// found.', or 'Could not find the Qt platform plugin "foo" in ""'.
bool isAttemptEnd(const QString& message, PlatformFailure::Attempt& attempt)
{
    const bool found = message.startsWith(QLatin1String("Could not load the Qt platform plugin \""));
    if (!found && !message.startsWith(QLatin1String("Could not find the Qt platform plugin \"")))
        return false;
    attempt.plugin = message.section(QLatin1Char('"'), 1, 1);
    attempt.found = found;
    return true;
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        giveUp(message);
    Watch& watch = watched();
    PlatformFailure::Attempt attempt;
    if (isAttemptEnd(message, attempt)) {
        for (const Said& said : watch.since)
            attempt.reasons.append(said.reason);
        watch.since.clear();
        watch.failure.addAttempt(attempt);
        return;
    }
    watch.since.append({reasonIn(message), qFormatLogMessage(type, context, message)});
}

// The Wayland client library writes to standard error itself, unless it
// is given a handler.
void waylandLog(const char* format, va_list arguments)
{
    Watch& watch = watched();
    if (!watch.watching) {
        std::vfprintf(stderr, format, arguments);
        return;
    }
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    const QString said = QString::fromLocal8Bit(text).trimmed();
    watch.since.append({reasonIn(said.startsWith(QLatin1String("error: ")) ? said.mid(7) : said), said});
}

// Whether Qt may try Wayland: where it is asked for, or, with no platform
// named, in a Wayland session.
bool qtMayTryWayland()
{
    const QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (!platforms.isEmpty())
        return platforms.contains("wayland");
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

void hearWayland()
{
    // Loaded a little ahead of Qt's Wayland support, which would load it,
    // and only where Qt may try Wayland: on X11 it is not needed at all.
    if (!qtMayTryWayland())
        return;
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY);
    if (library == nullptr)
        return;
    using Handler = void (*)(const char*, va_list);
    if (auto* setHandler = reinterpret_cast<void (*)(Handler)>(dlsym(library, "wl_log_set_handler_client")))
        setHandler(waylandLog);
}

} // namespace

void StartupMessages::gather(const char* programPath)
{
    Watch& watch = watched();
    watch.watching = true;
    if (programPath != nullptr)
        watch.programName = QFileInfo(QString::fromLocal8Bit(programPath)).fileName().toLocal8Bit();
    qInstallMessageHandler(messageHandler);
    hearWayland();
}

void StartupMessages::stopGathering()
{
    Watch& watch = watched();
    watch.watching = false;
    qInstallMessageHandler(nullptr);
    for (const Said& said : watch.since)
        std::fprintf(stderr, "%s\n", qPrintable(said.line));
    watch.since.clear();
}

} // namespace platform
