// The brackwyn executable: the game window on the Qt Quick host.
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <string_view>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QStandardPaths>

#include "BuildSettings.h"
#include "host/common/SaveCommands.h"
#include "host/qt/QtHost.h"

// A statically linked QML plugin has to be referenced like this, or the linker may drop it and its
// types would not be registered. The macro belongs at global scope, outside the namespace below.
Q_IMPORT_QML_PLUGIN(BrackwynPlugin)

namespace {
// Differs from the 1 that main returns for its other failures, so a calling script can tell a
// missing display apart.
constexpr int kNoDisplayExitCode = 2;
// The decoder, loader and image threads each got a heap of their own by default, each keeping freed memory for
// itself; one shared heap holds the peak after every screen about 7 MB lower. The window's work is on one thread.
constexpr int kMallocArenas = 1;

// An unset variable and an empty one both read as an empty string, so either leads to the folder
// under the home directory.
QString DefaultDataRoot() {
    QString root = qEnvironmentVariable("XDG_DATA_HOME");
    if (root.isEmpty()) root = QDir::homePath() + "/.local/share";
    return root;
}

// Looks at the raw arguments because the answer is needed before an application object exists, and
// the real parser runs only after that. Matching by prefix also accepts the form with a value
// attached, such as "--screenshot=out.png". The short "-v" does not catch "--visit-screens", whose
// second character is a dash.
bool HasOption(int argc, char* argv[], std::initializer_list<std::string_view> prefixes) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        for (std::string_view prefix : prefixes) {
            if (arg.starts_with(prefix)) return true;
        }
    }
    return false;
}

// Export and import of the save need no window system at all.
bool IsSaveCommand(int argc, char* argv[]) { return HasOption(argc, argv, {"--export-save", "--import-save"}); }

// Captures, help, version and the save commands run without a display; playing needs one.
bool NeedsNoWindow(int argc, char* argv[]) {
    return IsSaveCommand(argc, argv) || HasOption(argc, argv, {"--screenshot", "--help", "-h", "--version", "-v"});
}

// Without a GPU render node, OpenGL on Linux can only be Mesa's software rasterizer. Qt Quick's own software
// renderer then draws the same window for a fraction of the CPU and memory: it repaints only what changed and
// loads no shader compiler. The particles of the auto-fight need OpenGL; the overlay has its own glow without.
bool OpenGlIsSoftwareOnly() {
#ifdef Q_OS_LINUX
    // Only the presence of the variable counts, so even a value of 0 selects the software path.
    if (qEnvironmentVariableIsSet("LIBGL_ALWAYS_SOFTWARE")) return true;
    // Device nodes are neither regular files nor folders, so QDir lists them only with the System
    // filter. A missing /dev/dri gives an empty list too and counts as having no GPU.
    return QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
#else
    return false;
#endif
}

// Needs a live application object, because applicationDirPath depends on it; main therefore calls
// this only after creating one. The installed layout is tried first, and the path compiled in from
// the build is the fallback when that folder does not exist.
QString DefaultContentDir() {
    const QString besideBinary = QCoreApplication::applicationDirPath() + "/../share/brackwyn/content";
    if (QDir(besideBinary).exists()) return QDir(besideBinary).canonicalPath();
    return QStringLiteral(BRACKWYN_SOURCE_CONTENT_DIR);
}
}

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    // Set before any other thread starts, since the limit does not merge heaps that already exist.
    mallopt(M_ARENA_MAX, kMallocArenas);
#endif
    // Without a display the game can still render captures, offscreen and in software.
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (noDisplay && !NeedsNoWindow(argc, argv)) {
        std::fprintf(stderr, "brackwyn: no display found; to play on this machine run it under xvfb-run "
                             "(xvfb-run -a make run), or use --screenshot FILE for a capture.\n");
        return kNoDisplayExitCode;
    }
    // The platform plugin is chosen while QGuiApplication is constructed, so the variable has to
    // be set before that.
    if (noDisplay) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A backend chosen in the environment is kept.
    const bool backendChosen = qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
    // Offscreen gets the software renderer even when a backend was chosen in the environment. On a
    // real display that choice wins, and the check for a GPU is not made at all. The graphics API
    // must be set before the first Quick window is created.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen") ||
        (!backendChosen && OpenGlIsSoftwareOnly())) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    const bool saveCommand = IsSaveCommand(argc, argv);
    std::unique_ptr<QCoreApplication> app;
    // The plain core application loads no platform plugin, so a save command also works where no
    // window system could be opened.
    if (saveCommand) app = std::make_unique<QCoreApplication>(argc, argv);
    else app = std::make_unique<QGuiApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brackwyn"));
    if (!saveCommand) QGuiApplication::setApplicationDisplayName(QStringLiteral("Brackwyn RPG"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRACKWYN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Brackwyn RPG, a role-playing game."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Where an option has a default, value() returns it when the option is absent, so the folders
    // below need no isSet check. Options without a default, such as the screenshot file, read as
    // an empty string.
    QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Keep the player's progress in DIR."),
                               QStringLiteral("DIR"), DefaultDataRoot() + "/brackwyn");
    QCommandLineOption servicesDir(QStringLiteral("services-dir"),
                                   QStringLiteral("Keep the local game services (cloud copy, leaderboards) in DIR."),
                                   QStringLiteral("DIR"), DefaultDataRoot() + "/brackwyn-services");
    QCommandLineOption contentDir(QStringLiteral("content-dir"), QStringLiteral("Load the game's content from DIR."),
                                  QStringLiteral("DIR"), DefaultContentDir());
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Write a PNG of the settled window to FILE and quit."),
                                  QStringLiteral("FILE"));
    QCommandLineOption screen(QStringLiteral("screen"),
                              QStringLiteral("Open MENU first (start, monsters, fight, quests, eq, shop, blacksmith, "
                                             "settings, shaman, info); with --screenshot, capture it."),
                              QStringLiteral("MENU"));
    QCommandLineOption dismissTerms(QStringLiteral("accept-terms"),
                                    QStringLiteral("Accept the terms of service at start (for captures)."));
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("Switch the game to LANGUAGE (English, French, Polish, Portuguese, "
                                               "Spanish, German, Russian, Italian)."),
                                QStringLiteral("LANGUAGE"));
    QCommandLineOption firstFrame(QStringLiteral("first-frame"),
                                  QStringLiteral("Print \"first frame\" once the window is first drawn, then quit "
                                                 "(for timing start-up)."));
    QCommandLineOption visitScreens(QStringLiteral("visit-screens"),
                                    QStringLiteral("Open every screen, popup, the auto-fight overlay and the mini-game in "
                                                   "turn, printing each tap's time to the first frame that "
                                                   "moves, then quit (for measuring)."));
    QCommandLineOption autoplay(QStringLiteral("autoplay"),
                                QStringLiteral("Test option: a scripted player seeded with SEED plays auto-fights, "
                                               "the shop, the equipment, the blacksmith and the ruins."),
                                QStringLiteral("SEED"));
    QCommandLineOption exportSave(QStringLiteral("export-save"),
                                  QStringLiteral("Write the whole save of the data dir to FILE, to carry to another "
                                                 "machine, and quit."),
                                  QStringLiteral("FILE"));
    QCommandLineOption importSave(QStringLiteral("import-save"),
                                  QStringLiteral("Replace the save of the data dir by the exported save in FILE (the "
                                                 "current one is kept as a backup) and quit."),
                                  QStringLiteral("FILE"));
    parser.addOptions({dataDir, servicesDir, contentDir, screenshot, screen, dismissTerms, language, firstFrame,
                       visitScreens, autoplay, exportSave, importSave});
    // Prints and exits by itself for help, version and unknown options, so the code below runs
    // only when the options were understood.
    parser.process(*app);

    // Save commands end here, before a host is created. They use the same data and content folders
    // as the game, so a save is written to or read from the place where the game keeps it.
    if (saveCommand) {
        const SaveCommandFolders folders{parser.value(dataDir).toStdString(), parser.value(contentDir).toStdString()};
        if (parser.isSet(exportSave) && parser.isSet(importSave)) {
            std::fprintf(stderr, "brackwyn: give either --export-save or --import-save, not both.\n");
            return 1;
        }
        if (parser.isSet(exportSave)) {
            return ExportSaveCommand(folders, parser.value(exportSave).toStdString(), std::cout, std::cerr);
        }
        return ImportSaveCommand(folders, parser.value(importSave).toStdString(), std::cout, std::cerr);
    }

    // The values are matched to the fields of HostOptions by position. Many neighbours share a
    // type, so two swapped entries would still compile; keep this order the same as in the struct.
    HostOptions options{parser.value(dataDir),    parser.value(servicesDir), parser.value(contentDir),
                        parser.value(screenshot), parser.value(screen),      parser.isSet(dismissTerms),
                        parser.value(language),   parser.isSet(firstFrame),  parser.isSet(visitScreens)};
    // A missing or non-numeric seed converts to 0, so it cannot be told apart from an explicit
    // seed of 0.
    options.autoplaySeed = parser.value(autoplay).toUInt();
    // Declared after app, so it is destroyed first and the application object is still alive while
    // the host shuts down.
    QtHost host(options);
    if (!host.Start()) return 1;
    return QGuiApplication::exec();
}
