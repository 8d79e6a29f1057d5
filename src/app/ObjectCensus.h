#pragma once

// A count of the program's live Qt objects and of the timers running on its main thread,
// written every second to the file that ZEMBRIL_CENSUS_LOG names, so that a long run (the soak
// in bench/) can tell whether either grows. Unset, nothing is counted or written.
namespace census {

/// Starts counting when ZEMBRIL_CENSUS_LOG is set. Call it first thing in main, before any Qt
/// object exists; the lines begin once the application object does.
void startIfAsked();

}  // namespace census
