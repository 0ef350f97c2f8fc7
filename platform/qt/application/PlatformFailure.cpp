/*
 * Turns a failed start of Qt's platform into one line a person can act on. setQtsLastWord() picks
 * Qt's reason and its list of platforms out of the final message; line() joins these with the
 * recorded attempts and a snapshot of the environment. It looks for the plainest cause first (no
 * files left to open, no display set, nothing tried) and otherwise reports the attempts, with
 * chooser() telling why Qt took them and advice() what to do next.
 */
#include "application/PlatformFailure.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

bool isWayland(const QString& plugin)
{
    return plugin.startsWith(QLatin1String("wayland")); // "wayland" and "wayland-egl"
}

bool isX11(const QString& plugin)
{
    return plugin == QLatin1String("xcb");
}

// A variable and its value, or that it is not set.
QString setting(const char* name, const QString& value)
{
    // An empty value reads as not set, the two being the same to the code here. Passing both
    // values to one arg() call keeps a "%1" or "%2" inside a value from being filled in.
    return value.isEmpty() ? QStringLiteral("%1 not set").arg(QLatin1String(name))
                           : QStringLiteral("%1=%2").arg(QLatin1String(name), value);
}

// A platform as a person knows it.
QString nameOf(const QString& plugin)
{
    if (isWayland(plugin))
        return QStringLiteral("Wayland");
    if (isX11(plugin))
        return QStringLiteral("X11");
    return QStringLiteral("\"%1\"").arg(plugin);
}

// The platform, and where it looked for its display.
QString described(const QString& plugin, const PlatformFailure::Environment& environment)
{
    if (isWayland(plugin))
        return QStringLiteral("Wayland (%1)").arg(setting("WAYLAND_DISPLAY", environment.waylandDisplay));
    if (isX11(plugin))
        return QStringLiteral("X11 (%1)").arg(setting("DISPLAY", environment.display));
    return QStringLiteral("the platform \"%1\"").arg(plugin);
}

// Why a few more files cannot be opened now, or 0: Qt opens several at
// once as it loads a platform.
int whyFilesAreRefused()
{
    constexpr int few = 4;
    std::array<int, few> opened{};
    // With -1 in all places, the closing loop can tell the files that were opened from those never
    // reached.
    opened.fill(-1);
    int refused = 0;
    for (int& file : opened) {
        // The files stay open together, since opening and closing them one by one would need a
        // single free descriptor. With two left, the third open fails, the loop stops and the two
        // are closed.
        file = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            // errno is kept here because the close() calls below may change it. EMFILE is the
            // process's own limit, ENFILE the system's; a failure of another kind says nothing
            // about a shortage and gives 0.
            refused = errno == EMFILE || errno == ENFILE ? errno : 0;
            break;
        }
    }
    for (const int file : opened)
        if (file >= 0)
            close(file);
    return refused;
}

long openFileLimit()
{
    rlimit limit{};
    // The soft limit is the one in force. 0 stands for unlimited as well as for not known.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return static_cast<long>(limit.rlim_cur);
}

} // namespace

PlatformFailure::Environment PlatformFailure::Environment::ofProcess()
{
    // The values must stand in the order of Environment's fields. The file check tells of this
    // moment only, so it has to be made while the shortage still lasts.
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("WAYLAND_DISPLAY"),
        qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("XDG_SESSION_TYPE"), whyFilesAreRefused(),
        openFileLimit()};
}

void PlatformFailure::setQtsLastWord(const QString& message)
{
    // "...could be initialized. Reinstalling the application may fix this
    // problem.\n\nAvailable platform plugins are: minimal, xcb, wayland."
    lastWord_ = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QLatin1String listed("Available platform plugins are: ");
    const qsizetype at = message.indexOf(listed);
    // From "Available platform plugins are: minimal, xcb, wayland." come the three names without
    // the full stop. If the phrase is not in the message, available_ keeps what it had.
    if (at >= 0) {
        QString plugins = message.mid(at + listed.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
        if (plugins.endsWith(QLatin1Char('.')))
            plugins.chop(1);
        available_ = plugins.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    }
}

bool PlatformFailure::tried(bool (*kind)(const QString&)) const
{
    // False when there were no attempts at all.
    return std::any_of(
        attempts_.begin(), attempts_.end(), [kind](const Attempt& attempt) { return kind(attempt.plugin); });
}

QString PlatformFailure::chooser(const Environment& environment) const
{
    if (!environment.platform.isEmpty())
        return QStringLiteral("as %1 asks").arg(setting("QT_QPA_PLATFORM", environment.platform));
    QString choice = QStringLiteral("its own choice with QT_QPA_PLATFORM not set");
    // WAYLAND_DISPLAY is looked at before the session type, so the latter is mentioned only when
    // the former is empty.
    if (!environment.waylandDisplay.isEmpty())
        choice += QStringLiteral(" and WAYLAND_DISPLAY set");
    else if (environment.sessionType == QLatin1String("wayland"))
        choice += QStringLiteral(" and XDG_SESSION_TYPE=wayland");
    return choice;
}

QString PlatformFailure::advice(const Environment& environment) const
{
    if (!environment.platform.isEmpty()) {
        const bool anyFound = std::any_of(
            attempts_.begin(), attempts_.end(), [](const Attempt& attempt) { return attempt.found; });
        // No platform found means the variable names something Qt does not have, so pointing at a
        // display would not help. An empty list of attempts ends here too.
        if (!anyFound)
            return QStringLiteral("set QT_QPA_PLATFORM to xcb (X11) or wayland, or unset it");
        // Unsetting the variable is suggested only towards a platform not yet tried whose display
        // is set: with QT_QPA_PLATFORM=wayland, a failed Wayland attempt and DISPLAY=:0, the
        // advice is X11 (DISPLAY=:0).
        if (!tried(isX11) && !environment.display.isEmpty())
            return QStringLiteral("unset QT_QPA_PLATFORM to use X11 (%1)")
                .arg(setting("DISPLAY", environment.display));
        if (!tried(isWayland) && !environment.waylandDisplay.isEmpty())
            return QStringLiteral("unset QT_QPA_PLATFORM to use Wayland (%1)")
                .arg(setting("WAYLAND_DISPLAY", environment.waylandDisplay));
    }
    return QStringLiteral(
        "start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a display that runs");
}

QString PlatformFailure::line(const Environment& environment) const
{
    // A shortage of files comes before the display checks, as it can make a platform fail whose
    // display is in order.
    if (environment.filesRefused == ENFILE)
        return QStringLiteral(
            "cannot start: the system has too many files open, so Qt could not open those "
            "it starts with; close some programs, or raise the system's limit (fs.file-max)");
    if (environment.filesRefused == EMFILE)
        return QStringLiteral(
            "cannot start: too many open files: Qt could not open the files it starts with, "
            "as the program may have only %1 open at once (ulimit -n); raise that limit")
            .arg(environment.fileLimit);
    // A platform asked for by name skips this case, since it may need neither display.
    if (environment.platform.isEmpty() && environment.display.isEmpty()
        && environment.waylandDisplay.isEmpty())
        return QStringLiteral(
                   "cannot open a display: no display is set (DISPLAY and WAYLAND_DISPLAY are empty); ")
            + advice(environment);
    // Without an attempt to describe, Qt's own first line is the best reason there is.
    if (attempts_.isEmpty())
        return QStringLiteral("cannot start: %1; %2").arg(lastWord_, advice(environment));

    QStringList tried;
    QStringList said;
    bool anyFound = false;
    for (const Attempt& attempt : attempts_) {
        tried.append(described(attempt.plugin, environment));
        // A platform Qt does not have gets the list of those it has in place of reasons; one that
        // was found but left no reason gets a plain sentence below, so the colon is not followed
        // by nothing.
        QString reasons = attempt.found ? attempt.reasons.join(QStringLiteral(", "))
                                        : QStringLiteral("Qt has no such platform (it has %1)")
                                              .arg(available_.join(QStringLiteral(", ")));
        if (reasons.isEmpty())
            reasons = QStringLiteral("it did not start");
        // The name goes before the reasons only when there are several attempts to tell apart.
        said.append(attempts_.size() > 1 ? nameOf(attempt.plugin) + QStringLiteral(": ") + reasons : reasons);
        anyFound = anyFound || attempt.found;
    }
    // For QT_QPA_PLATFORM=foo, not found, this gives: cannot start: Qt tried the platform "foo",
    // as QT_QPA_PLATFORM=foo asks: Qt has no such platform (it has xcb, wayland); then the advice.
    // One platform found is enough to blame the display instead.
    return QStringLiteral("%1: Qt tried %2, %3: %4; %5")
        .arg(anyFound ? QStringLiteral("cannot open a display") : QStringLiteral("cannot start"),
            tried.join(QStringLiteral(", then ")), chooser(environment), said.join(QStringLiteral("; ")),
            advice(environment));
}

} // namespace platform
