#include "app/ObjectCensus.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

// Qt's hooks for tools that watch its objects (debuggers, GammaRay): an array of callbacks that
// QObject's constructor and destructor call when set. Qt exports it for exactly this use but
// declares it only in a private header; the indices below are its fixed layout.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace census {
namespace {

constexpr int hookDataVersion = 0;
constexpr int hookDataSize = 1;
constexpr int addQObject = 3;
constexpr int removeQObject = 4;

using ObjectCallback = void (*)(QObject*);

struct Census {
    std::FILE* file = nullptr;
    std::mutex mutex;
    std::unordered_set<QObject*> objects;
    ObjectCallback previousAdd = nullptr;
    ObjectCallback previousRemove = nullptr;
};

Census& census() {
    static Census* const instance = new Census;  // outlives every object it counts
    return *instance;
}

void added(QObject* object) {
    Census& c = census();
    {
        const std::lock_guard lock(c.mutex);
        c.objects.insert(object);
    }
    if (c.previousAdd != nullptr) {
        c.previousAdd(object);
    }
}

void removed(QObject* object) {
    Census& c = census();
    {
        const std::lock_guard lock(c.mutex);
        c.objects.erase(object);
    }
    if (c.previousRemove != nullptr) {
        c.previousRemove(object);
    }
}

// Timers belong to their thread's event dispatcher, which only that thread may ask: the count
// is of the main thread's, where all of the program's own work runs.
void writeLine() {
    Census& c = census();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const QThread* mainThread = QCoreApplication::instance()->thread();
    std::size_t objects = 0;
    std::size_t timers = 0;
    {
        const std::lock_guard lock(c.mutex);
        objects = c.objects.size();
        for (QObject* object : c.objects) {
            if (object->thread() == mainThread) {
                timers += static_cast<std::size_t>(dispatcher->registeredTimers(object).size());
            }
        }
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(c.file, "census %lld objects %zu timers %zu\n",
                 static_cast<long long>(std::chrono::nanoseconds(now).count()), objects, timers);
    std::fflush(c.file);
}

void startReporting() {
    if (census().file == nullptr) {
        return;
    }
    // Its own timer is one of those it counts, the same in every line.
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &writeLine);
    timer->start(std::chrono::seconds(1));
}

}  // namespace

void startIfAsked() {
    const char* path = std::getenv("ZEMBRIL_CENSUS_LOG");
    if (path == nullptr || *path == '\0' || qtHookData[hookDataVersion] < 1 ||
        qtHookData[hookDataSize] <= removeQObject) {
        return;
    }
    Census& c = census();
    c.file = std::fopen(path, "a");
    if (c.file == nullptr) {
        return;
    }
    c.previousAdd = reinterpret_cast<ObjectCallback>(qtHookData[addQObject]);
    c.previousRemove = reinterpret_cast<ObjectCallback>(qtHookData[removeQObject]);
    qtHookData[addQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[removeQObject] = reinterpret_cast<quintptr>(&removed);
}

Q_COREAPP_STARTUP_FUNCTION(startReporting)

}  // namespace census
