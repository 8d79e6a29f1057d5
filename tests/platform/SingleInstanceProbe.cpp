// Claims the session's instance from a process of its own and reports on standard output, one
// line each, prefixed with its process id: "instance" or "handed over" after the claim, "open"
// for each request to open the picker, "ended" when its event loop has ended.
//
//   single_instance_probe claim           claims without waiting, then exits
//   single_instance_probe wait <ms> <pid> claims waiting up to <ms> for the instance of process
//                                         <pid> to end
//   single_instance_probe serve <n>       claims; as the instance, ends after <n> requests
//   single_instance_probe serve-for <ms>  claims; as the instance, ends after <ms>
//   single_instance_probe relaunch <ms>   claims; as the instance, starts a detached
//                                         `single_instance_probe wait 5000 <its pid>`, and ends
//                                         after <ms>

#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/linux/ProcessIdentity.h"
#include "platform/linux/SingleInstance.h"

namespace {

void report(const char* event) {
    std::printf("%d %s\n", static_cast<int>(::getpid()), event);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const int expectedArguments = mode == "claim" ? 2 : mode == "wait" ? 4 : 3;
    if (argc != expectedArguments) {
        return 2;
    }
    const int number = argc > 2 ? std::stoi(argv[2]) : 0;
    const std::optional<std::string> ending =
        mode == "wait" ? platform::processIdentity(std::stoi(argv[3])) : std::nullopt;

    platform::SingleInstance instance;
    using Request = platform::SingleInstance::Request;
    const bool claimed = instance.claim(Request::open, ending, std::chrono::milliseconds(number)) ==
                         platform::SingleInstance::Outcome::claimed;
    report(claimed ? "instance" : "handed over");
    if (!claimed || mode == "claim" || mode == "wait") {
        return 0;
    }

    int requests = 0;
    instance.onRequest = [&](const platform::SingleInstance::Message&) {
        report("open");
        if (mode == "serve" && ++requests == number) {
            QCoreApplication::quit();
        }
    };
    if (mode == "serve-for" || mode == "relaunch") {
        QTimer::singleShot(number, &application, &QCoreApplication::quit);
    }
    if (mode == "relaunch") {
        QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                {"wait", "5000", QString::number(::getpid())});
    }
    const int status = QCoreApplication::exec();
    report("ended");
    return status;
}
