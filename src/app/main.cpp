// Zembril: the tray utility. One instance runs per desktop session; a later start passes on
// what it was asked to do (open the picker, toggle it, open the settings, quit) and ends.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Version.h"
#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/MessageLog.h"
#include "app/ObjectCensus.h"
#include "app/PickerPaintTiming.h"
#include "app/TimingLog.h"
#include "app/Translations.h"
#include "app/WidgetAppWindows.h"
#include "app/ZembrilApplication.h"
#include "platform/MainQueue.h"
#include "platform/Platform.h"
#include "platform/ResourceLocator.h"
#include "platform/UserLanguages.h"
#include "platform/Workspace.h"
#include "platform/linux/DisplayAvailability.h"
#include "platform/linux/ExecutableResourceLocator.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/SingleInstance.h"
#include "platform/linux/TerminationSignals.h"
#include "platform/wayland/WaylandConnection.h"
#include "platform/wayland/WaylandPlatform.h"
#include "prefs/StoredPreferences.h"

namespace {

using namespace std::chrono_literals;
using Request = platform::SingleInstance::Request;
using Message = platform::SingleInstance::Message;
using Outcome = platform::SingleInstance::Outcome;
using platform::WindowSystem;

// How long a start that follows a restart waits for the instance it replaces to end.
constexpr auto previousInstanceTimeout = 10s;

// Exit statuses: a failure the user can act on, and arguments that could not be understood.
constexpr int failureStatus = 1;
constexpr int usageStatus = 2;

QStringList argumentsFrom(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

std::string translated(const char* text) {
    return QCoreApplication::translate("main", text).toStdString();
}

int fail(const std::string& message) {
    std::fprintf(stderr, "zembril: %s\n", message.c_str());
    return failureStatus;
}

Request requestFor(CommandLine::Action action) {
    switch (action) {
        case CommandLine::Action::toggle:
            return Request::toggle;
        case CommandLine::Action::settings:
            return Request::settings;
        case CommandLine::Action::quit:
            return Request::quit;
        case CommandLine::Action::start:
        case CommandLine::Action::help:
        case CommandLine::Action::version:
            break;
    }
    return Request::open;
}

// What the program prints before it has a window speaks the user's language too: the
// translations need an application object, and this one needs no display.
class TextsWithoutDisplay {
public:
    TextsWithoutDisplay(int& argc, char** argv)
        : app_(argc, argv), translations_(platform::userLanguages(), resources_) {}

private:
    QCoreApplication app_;
    platform::ExecutableResourceLocator resources_;
    Translations translations_;
};

// A usage error or the help, translated: the command line is read again once the translations
// are in place.
int answerUsage(int argc, char** argv) {
    const TextsWithoutDisplay texts(argc, argv);
    const CommandLine command = parseCommandLine(argumentsFrom(argc, argv));
    if (!command.error.empty()) {
        std::fprintf(
            stderr, "zembril: %s\n%s\n", command.error.c_str(),
            translated(QT_TRANSLATE_NOOP("main", "Try 'zembril --help' for more information."))
                .c_str());
        return usageStatus;
    }
    std::fputs(commandLineHelp().c_str(), stdout);
    return 0;
}

// Quitting never starts an instance, so it needs no display and no window system.
int quitRunningInstance(int argc, char** argv) {
    const TextsWithoutDisplay texts(argc, argv);
    switch (platform::SingleInstance().deliver(Request::quit)) {
        case Outcome::delivered:
            return 0;
        case Outcome::notRunning:
            return fail(translated(QT_TRANSLATE_NOOP("main", "Zembril is not running.")));
        case Outcome::claimed:
        case Outcome::noAnswer:
            break;
    }
    return fail(translated(QT_TRANSLATE_NOOP("main", "the running Zembril did not answer.")));
}

void setApplicationIcon() {
    if (const auto path = platform::resources().pathForResource("icons/zembril", "svg")) {
        QApplication::setWindowIcon(QIcon(QString::fromStdString(path->string())));
    }
}

void carryOut(AppDelegate& delegate, const Message& message) {
    // Qt hands the token to the compositor when it next activates a window, so that the window
    // the request opens gets the keyboard.
    if (!message.activationToken.empty()) {
        qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(message.activationToken));
    }
    switch (message.request) {
        case Request::open:
            delegate.openPicker();
            break;
        case Request::toggle:
            delegate.toggle();
            break;
        case Request::settings:
            delegate.openSettings();
            break;
        case Request::quit:
            platform::workspace().terminate();
            break;
    }
}

std::optional<std::string> sessionProblem(WindowSystem windowSystem) {
    switch (windowSystem) {
        case WindowSystem::x11:
            return platform::displayProblem();
        case WindowSystem::wayland:
            return platform::waylandDisplayProblem();
        case WindowSystem::other:
            break;
    }
    return std::nullopt;
}

// The token the desktop started this process with, taken out of the environment so that it is
// passed on once: to the running instance, or to this one's first window.
std::string takeActivationToken() {
    const char* token = std::getenv("XDG_ACTIVATION_TOKEN");
    std::string taken = token != nullptr ? token : "";
    unsetenv("XDG_ACTIVATION_TOKEN");
    return taken;
}

int runTrayUtility(int argc, char** argv, Request request) {
    if (const auto problem = sessionProblem(platform::chooseWindowSystem())) {
        return fail(*problem);
    }
    ZembrilApplication app(argc, argv);
    platform::restoreQtPlatformChoice();
    platform::releaseDisplayCheck();
    // Qt's platform decides: under Wayland Qt may have fallen back on X11 through XWayland.
    std::optional<platform::WaylandPlatform> wayland;
    std::optional<platform::LinuxPlatform> x11;
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        wayland.emplace();
    } else {
        x11.emplace();
    }
    const Translations translations(platform::userLanguages(), platform::resources());

    platform::SingleInstance instance;
    instance.activationToken = takeActivationToken();
    // A restart leaves its resume flag, naming the instance that ends for it; the new instance
    // waits for that one to finish ending instead of handing over to it.
    switch (instance.claim(request, prefs::resumeAfterInstance(), previousInstanceTimeout)) {
        case Outcome::claimed:
            break;
        case Outcome::delivered:
        case Outcome::notRunning:
            return 0;
        case Outcome::noAnswer:
            return fail(translated(
                QT_TRANSLATE_NOOP("main", "another Zembril is running but did not answer.")));
    }
    setApplicationIcon();

    WidgetAppWindows windows;
    AppDelegate delegate(windows);
    instance.onRequest = [&delegate](const Message& later) { carryOut(delegate, later); };
    PickerPaintTiming paintTiming(
        [&windows](const QObject* object) { return windows.isPicker(object); });
    if (timing::enabled()) {
        app.installEventFilter(&paintTiming);
    }
    // Ended by the session or by `kill`, as from the menu.
    const platform::TerminationSignals termination([] { platform::workspace().terminate(); });
    platform::mainQueue().async([&delegate, request, token = instance.activationToken] {
        delegate.finishLaunching();
        // A plain start opens nothing; a first run shows its welcome window, which opens the
        // picker itself once a shortcut is chosen.
        if (request != Request::open && !delegate.isWelcoming()) {
            carryOut(delegate, Message{.request = request, .activationToken = token});
        }
    });
    return ZembrilApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    census::startIfAsked();
    const CommandLine command = parseCommandLine(argumentsFrom(argc, argv));
    if (!command.error.empty() || command.action == CommandLine::Action::help) {
        return answerUsage(argc, argv);
    }
    if (command.action == CommandLine::Action::version) {
        std::printf("zembril %s\n", zembrilVersion);
        return 0;
    }
    message_log::install(message_log::defaultFile(), message_log::defaultCapacity, command.verbose);
    if (command.action == CommandLine::Action::quit) {
        return quitRunningInstance(argc, argv);
    }
    return runTrayUtility(argc, argv, requestFor(command.action));
}
