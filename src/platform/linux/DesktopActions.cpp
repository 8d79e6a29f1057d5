#include "platform/linux/DesktopActions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <system_error>

namespace platform {

void openLinkWithDesktop(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void launchAnotherInstance(const std::function<void()>& completion) {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        QProcess::startDetached(QString::fromStdString(executable.string()), {});
    }
    if (completion) {
        completion();
    }
}

void quitThisProgram() {
    QCoreApplication::quit();
}

}  // namespace platform
