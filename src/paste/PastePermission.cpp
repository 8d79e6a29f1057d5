#include "paste/PastePermission.h"

#include <QCoreApplication>
#include <filesystem>
#include <string>

#include "platform/Platform.h"
#include "prefs/StoredPreferences.h"

namespace PastePermission {
namespace {

bool isUnreservedInUrl(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
           byte == '~' || byte == '/';
}

std::string fileUrl(const std::filesystem::path& path) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char byte : std::filesystem::absolute(path).string()) {
        if (isUnreservedInUrl(byte)) {
            url += static_cast<char>(byte);
        } else {
            url += '%';
            url += hexDigits[byte >> 4];
            url += hexDigits[byte & 0xF];
        }
    }
    return url;
}

// The help page in the language the windows speak, else the English one.
std::optional<std::filesystem::path> helpPage() {
    auto& resources = platform::resources();
    //: The code of this translation's language as its file is named (de, pt_BR): the help page
    //: that goes with it is help/allow-pasting.<code>.html.
    const QString language = QCoreApplication::translate("PastePermission", "en", "language code");
    if (language != QLatin1String("en")) {
        if (auto page =
                resources.pathForResource("help/allow-pasting." + language.toStdString(), "html")) {
            return page;
        }
    }
    return resources.pathForResource("help/allow-pasting", "html");
}

}  // namespace

State current() {
    auto& access = platform::inputAccess();
    if (!access.isTrusted()) {
        return State::needsAccessibility;
    }
    return access.mayPostEvents() ? State::granted : State::needsRestart;
}

bool asksAgain() {
    return !prefs::pastePermissionRequested() || platform::inputAccess().asksEachRequest();
}

void requestAccess() {
    if (asksAgain()) {
        request();
    } else {
        openSettings();
    }
}

void askAgainIfAllowedBefore() {
    auto& access = platform::inputAccess();
    if (prefs::pastePermissionRequested() && access.asksEachRequest() && !access.isTrusted()) {
        access.requestTrust();
    }
}

void request() {
    prefs::setPastePermissionRequested();
    auto& access = platform::inputAccess();
    access.requestTrust();
    if (!access.mayPostEvents()) {
        access.requestPostEventAccess();
    }
}

void openSettings() {
    platform::inputAccess().requestPostEventAccess();
    if (const auto page = helpPage()) {
        platform::workspace().openLink(fileUrl(*page));
    }
}

void relaunch(bool isOnboarding, const std::function<void()>& beforeLaunch) {
    prefs::setResumePastePermissionSetup(isOnboarding, platform::workspace().instanceName());
    if (beforeLaunch) {
        beforeLaunch();
    }
    platform::workspace().launchNewInstance(
        [] { platform::mainQueue().async([] { platform::workspace().terminate(); }); });
}

std::optional<bool> consumeResume() {
    return prefs::takeResumePastePermissionSetup();
}

}  // namespace PastePermission
