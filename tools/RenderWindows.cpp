// zembril-render-windows: renders every window the program opens, in the states a user meets,
// offscreen to PNG files for a person to look at. Run it at several QT_SCALE_FACTOR values to see
// each window sharp and unclipped at each scale, and with LANGUAGE (or LANG) to see it in a
// language of its translations. It checks nothing; the widget tests do.
//
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=1.25] [LANGUAGE=de] zembril-render-windows OUT_DIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/AppDelegate.h"
#include "app/Translations.h"
#include "app/WidgetAppWindows.h"
#include "platform/UserLanguages.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/PreferenceKeys.h"
#include "shortcut/HotkeyRecorderPanel.h"
#include "shortcut/HotkeyRule.h"
#include "shortcut/HotkeySettings.h"
#include "windows/ShortcutField.h"

namespace {

using State = platform::InputObstacle;

class Renderer {
public:
    explicit Renderer(const QDir& folder) : folder_(folder) {}

    /// Saves the shown top-level window named `window` as `name`.png; false when none shows.
    bool save(const char* window, const QString& name) {
        QApplication::processEvents();
        QWidget* found = shownTopLevel(window);
        if (found == nullptr) {
            std::fprintf(stderr, "no window %s for %s\n", window, qPrintable(name));
            ok_ = false;
            return false;
        }
        const QString path = folder_.filePath(name + ".png");
        if (!found->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok_ = false;
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    }

    static QWidget* topLevel(const char* name) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(name)) {
                return widget;
            }
        }
        return nullptr;
    }

    /// The one of several windows of that name that shows (two sets of windows make notices).
    static QWidget* shownTopLevel(const char* name) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String(name) && widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    }

    bool ok() const { return ok_; }

private:
    QDir folder_;
    bool ok_ = true;
};

void setPasting(platform::FakePlatform& services, bool allowed, State obstacle) {
    services.inputAccess.trusted = allowed;
    services.inputAccess.postEventsAllowed = allowed;
    services.inputAccess.untrustedBecause = obstacle;
}

/// Clicks the middle of `widget`, as the user would.
void click(QWidget& widget) {
    const QPointF middle = QRectF(widget.rect()).center();
    const QPointF global = widget.mapToGlobal(middle);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, middle, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
}

const platform::KeyEvent shiftA{platform::keyCode::a, platform::modifierFlag::shift, "A"};
const platform::KeyEvent controlAltSpace{
    platform::keyCode::space, platform::modifierFlag::control | platform::modifierFlag::option,
    " "};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    platform::FakePlatform services;
    services.resources.folder = ZEMBRIL_RESOURCES_PATH;
    const Translations translations(platform::userLanguages(), services.resources);
    services.defaults.setStringArray(prefs::keys::recentEmoji, {"😀", "🐱", "👋", "❤️", "🎉"});
    Renderer renderer(folder);
    WidgetAppWindows windows;
    const auto refuseAll = [](const Hotkey&) { return false; };

    windows.openWelcome(refuseAll, [](std::optional<Hotkey>) {});
    renderer.save("welcomeWindow", "welcome");
    if (QWidget* welcome = Renderer::topLevel("welcomeWindow")) {
        if (auto* field = welcome->findChild<ShortcutField*>("shortcutField")) {
            field->keyDown(shiftA);
            renderer.save("welcomeWindow", "welcome-needs-modifier");
            field->keyDown(controlAltSpace);
            renderer.save("welcomeWindow", "welcome-taken");
        }
        welcome->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Where sway binds the shortcut, the welcome window shows the line to add once it records.
    services.hotkeys.binding =
        platform::CompositorBinding{.kind = platform::CompositorBinding::Kind::swayConfigLine,
                                    .text = "bindsym Ctrl+Mod1+space exec zembril --toggle"};
    windows.openWelcome([](const Hotkey&) { return true; }, [](std::optional<Hotkey>) {});
    if (QWidget* welcome = Renderer::topLevel("welcomeWindow")) {
        if (auto* field = welcome->findChild<ShortcutField*>("shortcutField")) {
            field->keyDown(controlAltSpace);
            renderer.save("welcomeWindow", "welcome-sway-binding");
        }
        welcome->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    services.defaults.setInteger(prefs::keys::hotkeyKeyCode, platform::keyCode::space);
    services.defaults.setInteger(prefs::keys::hotkeyModifiers, 0x1800);
    services.defaults.setString(prefs::keys::hotkeyDisplayString, "Ctrl+Alt+Space");
    {
        WidgetAppWindows swayWindows;
        swayWindows.showShortcutBinding([] {});
        renderer.save("settingsWindow", "settings-shortcut-sway");
    }
    // Where GNOME's settings take the shortcut, the welcome window and the recorder say so first.
    services.hotkeys.binding = platform::CompositorBinding{
        .kind = platform::CompositorBinding::Kind::desktopKeybinding, .text = "zembril --toggle"};
    windows.openWelcome([](const Hotkey&) { return true; }, [](std::optional<Hotkey>) {});
    if (QWidget* welcome = Renderer::topLevel("welcomeWindow")) {
        renderer.save("welcomeWindow", "welcome-gnome-note");
        welcome->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    windows.openRecorder(refuseAll, [](std::optional<Hotkey>) {});
    renderer.save("recorder", "recorder-gnome-note");
    if (auto* recorder = dynamic_cast<HotkeyRecorderPanel*>(Renderer::topLevel("recorder"))) {
        recorder->keyDown({platform::keyCode::escape, 0, "\x1b"});
    }
    services.hotkeys.binding.reset();

    windows.openRecorder(refuseAll, [](std::optional<Hotkey>) {});
    renderer.save("recorder", "recorder");
    if (auto* recorder = dynamic_cast<HotkeyRecorderPanel*>(Renderer::topLevel("recorder"))) {
        recorder->keyDown(controlAltSpace);
        renderer.save("recorder", "recorder-taken");
        recorder->keyDown({platform::keyCode::escape, 0, "\x1b"});
    }

    windows.makePicker([](const std::string&) {}, [](const std::string&) {});
    windows.showPicker();
    renderer.save("picker", "picker");
    windows.hidePicker();

    const struct {
        const char* name;
        bool allowed;
        State obstacle;
    } sessions[] = {
        {"granted", true, State::missingXTest},
        {"no-xtest", false, State::missingXTest},
        {"xwayland", false, State::waylandSession},
        {"no-virtual-keyboard", false, State::noVirtualKeyboard},
    };
    for (const auto& session : sessions) {
        setPasting(services, session.allowed, session.obstacle);
        const QString suffix = QStringLiteral("-") + QString::fromLatin1(session.name);
        {
            // What blocks pasting is fixed for a session, so each one gets settings of its own.
            WidgetAppWindows sessionWindows;
            sessionWindows.showSettings([] {});
            renderer.save("settingsWindow", "settings" + suffix);
            if (QWidget* settings = Renderer::topLevel("settingsWindow")) {
                if (QWidget* row = settings->findChild<QWidget*>("pastingRow")) {
                    click(*row);
                    renderer.save("settingsWindow", "settings-pasting" + suffix);
                }
            }
        }
        for (const bool onboarding : {true, false}) {
            windows.openPermissionWindow(
                onboarding, [] {}, [] {});
            renderer.save("permissionWindow",
                          (onboarding ? "permission-onboarding" : "permission") + suffix);
            if (QWidget* window = Renderer::topLevel("permissionWindow")) {
                window->close();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    const auto translated = [](const char* text) {
        return QCoreApplication::translate("AppDelegate", text).toStdString();
    };
    windows.showNotice(QString::fromStdString(translated("Copied %1 — paste it with Ctrl+Shift+V"))
                           .arg(QStringLiteral("🐱"))
                           .toStdString(),
                       translated("Click to let Zembril paste for you"), std::chrono::seconds(5),
                       [] {});
    renderer.save("notice", "notice");
    // The longest notice names the shortcut another program holds.
    const std::string shortcut =
        HotkeyCandidate::of(platform::keyCode::space,
                            platform::carbonModifier::control | platform::carbonModifier::option)
            ->hotkey.name;
    windows.showNotice(refusalMessage(HotkeyRefusal::takenByDesktop, shortcut),
                       translated("Click to choose another shortcut"), std::chrono::seconds(8),
                       [] {});
    renderer.save("notice", "notice-shortcut-taken");

    windows.makeStatusItem(shortcut, {});
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            menu->setObjectName("trayMenu");
            menu->popup(QPoint(0, 0));
            renderer.save("trayMenu", "tray-menu");
            for (QAction* action : menu->actions()) {
                if (action->text() == QCoreApplication::translate("StatusMenu", "About Zembril")) {
                    action->trigger();
                }
            }
            menu->hide();
        }
    }
    renderer.save("aboutBox", "about");

    // The controller's notice that nothing can be saved, for each reason it gives.
    if (QWidget* copyNotice = Renderer::topLevel("notice")) {
        copyNotice->hide();
    }
    {
        using SaveFailure = platform::DefaultsStore::SaveFailure;
        HotkeySettings::save(Hotkey{platform::keyCode::space, 0x1800, "Ctrl+Alt+Space"});
        WidgetAppWindows controllerWindows;
        AppDelegate delegate(controllerWindows);
        delegate.finishLaunching();
        const std::pair<SaveFailure, const char*> failures[] = {
            {SaveFailure::readOnly, "read-only"},
            {SaveFailure::diskFull, "disk-full"},
            {SaveFailure::other, "other"},
        };
        for (const auto& [failure, name] : failures) {
            services.defaults.saveFailure = failure;
            services.defaults.setInteger(prefs::keys::skinTone, 1);
            services.queue.runUntilIdle();
            renderer.save("notice", QStringLiteral("notice-cannot-save-") + name);
            services.defaults.saveFailure.reset();
            services.defaults.setInteger(prefs::keys::skinTone, 1);
        }
    }
    return renderer.ok() ? 0 : 1;
}
