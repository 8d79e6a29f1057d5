#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// Turns SIGTERM, SIGINT and SIGHUP (a session that ends, a service manager or `kill` that stops
// the program, Ctrl+C in a terminal) into a call of `quit` from the event loop, so that the
// program ends as it does from its menu: what it registered with the desktop (a shortcut held
// for it in kglobalaccel) is given back. The handler only writes a byte to a pipe, the one thing
// a signal handler may safely do; the loop reads it. While no loop runs, or after this goes,
// the signals end the program as they otherwise would. One at a time; make it after the Qt
// application object.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> quit);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> quit_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
