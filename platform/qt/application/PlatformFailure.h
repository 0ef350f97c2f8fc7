#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// Why Qt could not start on any platform, told in one line a person can
// act on: which platforms Qt tried, which variable made it try them
// (QT_QPA_PLATFORM, or Qt's own choice from WAYLAND_DISPLAY and DISPLAY),
// what each said, and what to do. Qt's own last word, that reinstalling
// may help, helps nobody whose display is simply not there. Where the
// process could open no more files, that is the cause, whatever Qt made of
// it (it finds no platform at all when it cannot read its plug-ins).
class PlatformFailure {
public:
    // What the choice of platform depends on.
    struct Environment {
        QString platform; // QT_QPA_PLATFORM
        QString waylandDisplay; // WAYLAND_DISPLAY
        QString display; // DISPLAY
        QString sessionType; // XDG_SESSION_TYPE
        // Why no more files could be opened as Qt gave up (EMFILE, ENFILE),
        // or 0, and how many the process may have open at once (0: no limit).
        int filesRefused = 0;
        long fileLimit = 0;

        static Environment ofProcess();
    };

    // One platform Qt tried, by its plug-in's name, and whether it had it.
    struct Attempt {
        QString plugin;
        bool found;
        QStringList reasons;
    };

    void addAttempt(const Attempt& attempt) { attempts_.append(attempt); }
    // Qt's fatal message as it gives up, which lists the platforms it has.
    void setQtsLastWord(const QString& message);

    // The line to say, without the program's name.
    QString line(const Environment& environment) const;

private:
    QString chooser(const Environment& environment) const;
    QString advice(const Environment& environment) const;
    bool tried(bool (*kind)(const QString& plugin)) const;

    QList<Attempt> attempts_;
    QStringList available_;
    QString lastWord_;
};

} // namespace platform
