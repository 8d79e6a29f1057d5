#include "platform/SelectionSnapshot.h"

#include <utility>

namespace platform {

SelectionSnapshot::SelectionSnapshot(MainQueue& queue, SelectionOwnerRequests& owner,
                                     Completion completion)
    : queue_(queue), owner_(owner), completion_(std::move(completion)) {}

SelectionSnapshot::~SelectionSnapshot() {
    if (answerDeadline_) {
        answerDeadline_->cancel();
    }
    if (readDeadline_) {
        readDeadline_->cancel();
    }
}

void SelectionSnapshot::start() {
    readDeadline_ = WorkItem::make([this] {
        if (waiting_ != Waiting::nothing) {
            owner_.abandon();
            formatsGivenUp_ += 1 + formatsToAsk_.size();
        }
        finish();
    });
    queue_.asyncAfter(readTimeout, readDeadline_);
    waiting_ = Waiting::formats;
    restartAnswerDeadline();
    owner_.requestFormats();
}

void SelectionSnapshot::formatsArrived(std::vector<std::string> formats) {
    if (waiting_ != Waiting::formats) {
        return;
    }
    formatsToAsk_.assign(std::make_move_iterator(formats.begin()),
                         std::make_move_iterator(formats.end()));
    askForNextFormat();
}

void SelectionSnapshot::dataArrived(std::string bytes) {
    if (waiting_ != Waiting::data) {
        return;
    }
    contents_.push_back({std::move(asked_), std::move(bytes)});
    askForNextFormat();
}

void SelectionSnapshot::dataProgressed() {
    if (waiting_ != Waiting::nothing) {
        restartAnswerDeadline();
    }
}

void SelectionSnapshot::requestFailed() {
    if (waiting_ == Waiting::formats) {
        finish();
    } else if (waiting_ == Waiting::data) {
        askForNextFormat();
    }
}

void SelectionSnapshot::askForNextFormat() {
    if (formatsToAsk_.empty()) {
        finish();
        return;
    }
    asked_ = std::move(formatsToAsk_.front());
    formatsToAsk_.pop_front();
    waiting_ = Waiting::data;
    restartAnswerDeadline();
    owner_.requestData(asked_);
}

void SelectionSnapshot::restartAnswerDeadline() {
    if (answerDeadline_) {
        answerDeadline_->cancel();
    }
    answerDeadline_ = WorkItem::make([this] { ownerSilent(); });
    queue_.asyncAfter(ownerAnswerTimeout, answerDeadline_);
}

void SelectionSnapshot::ownerSilent() {
    owner_.abandon();
    ++formatsGivenUp_;
    if (waiting_ == Waiting::formats) {
        finish();
    } else {
        askForNextFormat();
    }
}

void SelectionSnapshot::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    waiting_ = Waiting::nothing;
    answerDeadline_->cancel();
    readDeadline_->cancel();
    queue_.async(
        [completion = std::move(completion_), contents = std::move(contents_),
         complete = formatsGivenUp_ == 0]() mutable { completion(std::move(contents), complete); });
}

}  // namespace platform
