#include "OffscreenApplication.h"

#include <QApplication>
#include <memory>

void ensureOffscreenApplication() {
    static int argc = 1;
    static char name[] = "zembril_benchmarks";
    static char* argv[] = {name, nullptr};
    static const auto application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
}
