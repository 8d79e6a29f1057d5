#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/MainQueue.h"
#include "platform/Pasteboard.h"
#include "platform/WorkItem.h"

namespace platform {

// How one snapshot's requests reach the program that holds the selection. Each request is
// answered through the snapshot, on the main thread, once (after any number of
// dataProgressed), or never.
class SelectionOwnerRequests {
public:
    SelectionOwnerRequests() = default;
    SelectionOwnerRequests(const SelectionOwnerRequests&) = delete;
    SelectionOwnerRequests& operator=(const SelectionOwnerRequests&) = delete;
    virtual ~SelectionOwnerRequests() = default;

    /// Asks which formats the owner offers: answered with formatsArrived or requestFailed.
    virtual void requestFormats() = 0;
    /// Asks for the bytes of one of those formats: answered with dataArrived or requestFailed.
    virtual void requestData(const std::string& format) = 0;
    /// Gives the outstanding request up: an answer that still comes must not reach the
    /// snapshot.
    virtual void abandon() = 0;
};

// Reads what a selection holds, one request at a time, from an owner that may never answer:
// each request gets ownerAnswerTimeout (restarted by every piece of a large answer), the whole
// read readTimeout. A format that gets no answer in time is given up and the next one asked
// for; a list of formats that gets none ends the read. What arrived is handed on.
class SelectionSnapshot {
public:
    /// What was read, and whether every format the owner offered is in it.
    using Completion = std::function<void(PasteboardContents contents, bool complete)>;

    /// `owner` must outlive the snapshot; `completion` runs from `queue`, never from inside a
    /// call to the snapshot.
    SelectionSnapshot(MainQueue& queue, SelectionOwnerRequests& owner, Completion completion);
    ~SelectionSnapshot();
    SelectionSnapshot(const SelectionSnapshot&) = delete;
    SelectionSnapshot& operator=(const SelectionSnapshot&) = delete;

    /// Asks for the list of formats and starts the clock.
    void start();

    // The owner's answers to the outstanding request; an answer to no request is ignored.
    void formatsArrived(std::vector<std::string> formats);
    void dataArrived(std::string bytes);
    /// A piece of a large answer came: the owner is still answering.
    void dataProgressed();
    /// The owner refused the request.
    void requestFailed();

private:
    enum class Waiting { nothing, formats, data };

    void askForNextFormat();
    void restartAnswerDeadline();
    void ownerSilent();
    void finish();

    MainQueue& queue_;
    SelectionOwnerRequests& owner_;
    Completion completion_;
    Waiting waiting_ = Waiting::nothing;
    bool finished_ = false;
    std::deque<std::string> formatsToAsk_;
    std::string asked_;
    PasteboardContents contents_;
    std::size_t formatsGivenUp_ = 0;
    std::shared_ptr<WorkItem> answerDeadline_;
    std::shared_ptr<WorkItem> readDeadline_;
};

}  // namespace platform
