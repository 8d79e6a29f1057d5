#include "platform/fake/FakePasteboard.h"

#include <utility>

#include "platform/PasteboardFormats.h"

namespace platform {

// One read: the snapshot and the pretend owner it asks, which answers on the queue. An answer
// to a request given up since, or to a read that has ended, is dropped.
class FakePasteboard::Read final : public SelectionOwnerRequests {
public:
    Read(MainQueue& queue, Owner owner, bool textOnly, SelectionSnapshot::Completion done)
        : queue_(queue),
          owner_(std::move(owner)),
          textOnly_(textOnly),
          snapshot_(queue, *this, std::move(done)) {}

    void start() { snapshot_.start(); }

    void requestFormats() override {
        std::vector<std::string> formats;
        for (const auto& item : owner_.contents) {
            if (isKeptFormat(item.format) && (!textOnly_ || item.format == textFormat)) {
                formats.push_back(item.format);
            }
        }
        answer([formats](SelectionSnapshot& snapshot) { snapshot.formatsArrived(formats); });
    }

    void requestData(const std::string& format) override {
        if (owner_.silentFormats.contains(format)) {
            ++*request_;
            return;
        }
        for (const auto& item : owner_.contents) {
            if (item.format == format) {
                answer([data = item.data](SelectionSnapshot& snapshot) {
                    snapshot.dataArrived(data);
                });
                return;
            }
        }
        answer([](SelectionSnapshot& snapshot) { snapshot.requestFailed(); });
    }

    void abandon() override { ++*request_; }

private:
    void answer(std::function<void(SelectionSnapshot&)> deliver) {
        const std::uint64_t request = ++*request_;
        if (owner_.hung) {
            return;
        }
        std::weak_ptr<std::uint64_t> current = request_;
        queue_.asyncAfter(owner_.answerDelay, [this, current, request, deliver] {
            if (const auto latest = current.lock(); latest && *latest == request) {
                deliver(snapshot_);
            }
        });
    }

    MainQueue& queue_;
    const Owner owner_;
    const bool textOnly_;
    SelectionSnapshot snapshot_;
    // The number of the request outstanding; shared so a late answer can tell the read is gone.
    std::shared_ptr<std::uint64_t> request_ = std::make_shared<std::uint64_t>(0);
};

FakePasteboard::FakePasteboard(FakeCallLog& calls, MainQueue& queue)
    : calls_(calls), queue_(queue) {}

FakePasteboard::~FakePasteboard() = default;

void FakePasteboard::readContents(Selection selection, ContentsHandler done) {
    read(selection, false, [done = std::move(done)](PasteboardContents contents, bool) {
        done(std::move(contents));
    });
}

void FakePasteboard::readText(Selection selection, TextHandler done) {
    read(selection, true, [done = std::move(done)](PasteboardContents contents, bool) {
        done(plainTextOf(contents));
    });
}

void FakePasteboard::read(Selection selection, bool textOnly, SelectionSnapshot::Completion done) {
    const std::uint64_t id = nextRead_++;
    auto& read = reads_[id];
    read = std::make_unique<Read>(
        queue_, owner(selection), textOnly,
        [this, id, done = std::move(done)](PasteboardContents contents, bool complete) {
            reads_.erase(id);
            done(std::move(contents), complete);
        });
    read->start();
}

void FakePasteboard::writeText(Selection selection, const std::string& text,
                               const PasteboardContents& extra) {
    PasteboardContents written{{textFormat, text}};
    written.insert(written.end(), extra.begin(), extra.end());
    owner(selection) = Owner{std::move(written)};
    calls_.push_back("write " + describe(selection) + " " + text);
}

void FakePasteboard::restore(Selection selection, const PasteboardContents& contents) {
    owner(selection) = Owner{contents};
    calls_.push_back("restore " + describe(selection) + " " + describe(contents));
}

void FakePasteboard::set(Selection selection, PasteboardContents contents) {
    owner(selection) = Owner{std::move(contents)};
}

void FakePasteboard::setAnswerDelay(Selection selection, Duration delay) {
    owner(selection).answerDelay = delay;
}

void FakePasteboard::hang(Selection selection) {
    owner(selection).hung = true;
}

void FakePasteboard::silence(Selection selection, const std::string& format) {
    owner(selection).silentFormats.insert(format);
}

PasteboardContents FakePasteboard::contents(Selection selection) const {
    return owner(selection).contents;
}

std::optional<std::string> FakePasteboard::text(Selection selection) const {
    return plainTextOf(owner(selection).contents);
}

FakePasteboard::Owner& FakePasteboard::owner(Selection selection) {
    return owners_[selection == Selection::clipboard ? 0 : 1];
}

const FakePasteboard::Owner& FakePasteboard::owner(Selection selection) const {
    return owners_[selection == Selection::clipboard ? 0 : 1];
}

std::string describe(Selection selection) {
    return selection == Selection::clipboard ? "clipboard" : "primary";
}

std::string describe(const PasteboardContents& contents) {
    if (contents.empty()) {
        return "nothing";
    }
    std::string text;
    for (const auto& item : contents) {
        if (!text.empty()) {
            text += ", ";
        }
        text += item.format;
        if (item.format.starts_with("text/")) {
            text += "=" + item.data;
        }
    }
    return text;
}

}  // namespace platform
