#pragma once

#include <functional>
#include <string>

namespace platform {

// What every Linux desktop does the same way, whatever its window system: links, and this
// program's own process.

/// Opens `url` with the user's preferred program for it; the outcome is unknown.
void openLinkWithDesktop(const std::string& url);
/// Starts this program's executable again, detached, then calls `completion`, whether or not it
/// started.
void launchAnotherInstance(const std::function<void()>& completion);
/// Ends this program once the current event has been handled.
void quitThisProgram();

}  // namespace platform
