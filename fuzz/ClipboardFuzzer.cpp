// The clipboard snapshot and its restore: a program holding the clipboard answers a snapshot
// with any formats, named with any bytes, and any payloads, whole or in INCR pieces, late,
// refused or never; the answers go through the decoding the X11 reader uses (atomsOfTargets,
// formatsToRead, IncrementalTransfer, bytesToKeep) into a SelectionSnapshot on the virtual
// clock. The snapshot ends once, within its deadline, with only formats worth keeping, each
// once, each holding exactly what the owner sent (plain text sent as STRING in UTF-8); and the
// data handed to Qt to restore it gives back those formats byte for byte.
//
// Input, read front to back (what runs out reads as zero):
//   1 byte       bit 0: only the plain text is read (the picker's Ctrl+V), else everything
//   the owner's answer to the request for its formats, then to each format it is asked for:
//     1 byte     how: % 4 = 0 whole, 1 in INCR pieces, 2 refused, 3 never
//     1 byte     delay before the answer, in 4 ms steps (a second and more passes the deadline)
//     whole:     1 byte property type (0 STRING, 1 UTF8_STRING, 2 ATOM, else that number),
//                1 byte format (8, 16 or 32, else 0), then a payload
//     pieces:    1 byte type, 1 byte format, 4 bytes announced size, 1 byte count of pieces,
//                then each piece as 1 byte delay (4 ms steps) and a payload; an empty piece
//                ends the transfer
//   a payload:   1 byte length, then that many bytes
//   the formats: in place of a payload, 1 byte count of targets, then each as 1 byte atom
//                and a payload that is the atom's name (Latin-1); the answer lists the atoms
#include <QMimeData>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "catalogue/UnicodeText.h"
#include "platform/PasteboardFormats.h"
#include "platform/SelectionSnapshot.h"
#include "platform/fake/FakeMainQueue.h"
#include "platform/linux/QtMimeContents.h"
#include "platform/linux/X11SelectionDecoding.h"

namespace {

using namespace std::chrono_literals;
using platform::PasteboardContents;
using platform::x11selection::Answer;
using platform::x11selection::Scope;

// Atoms as a server numbers them; the ones the reader compares with are the real ones.
constexpr std::uint32_t stringAtom = 31;
constexpr std::uint32_t atomAtom = 4;
constexpr std::uint32_t utf8StringAtom = 300;

class Input {
public:
    explicit Input(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t byte() {
        if (bytes_.empty()) {
            return 0;
        }
        const auto value = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return value;
    }
    std::string payload() {
        const std::string_view taken = bytes_.substr(0, byte());
        bytes_.remove_prefix(taken.size());
        return std::string(taken);
    }
    std::uint32_t word() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= std::uint32_t{byte()} << (8 * i);
        }
        return value;
    }

private:
    std::string_view bytes_;
};

std::uint32_t typeFrom(std::uint8_t code) {
    switch (code) {
        case 0:
            return stringAtom;
        case 1:
            return utf8StringAtom;
        case 2:
            return atomAtom;
        default:
            return code;
    }
}

int formatFrom(std::uint8_t code) {
    switch (code % 4) {
        case 0:
            return 8;
        case 1:
            return 16;
        case 2:
            return 32;
        default:
            return 0;
    }
}

bool isWellFormed(std::string_view text) {
    return UnicodeText::utf8(UnicodeText::scalars(text)) == text;
}

// The program that holds the clipboard, answering as the input says, through the decoding the
// X11 reader does on what the server hands it.
class ScriptedOwner final : public platform::SelectionOwnerRequests {
public:
    ScriptedOwner(Input& input, platform::FakeMainQueue& queue, Scope scope)
        : input_(input), queue_(queue), scope_(scope) {}

    void attach(platform::SelectionSnapshot& snapshot) { snapshot_ = &snapshot; }

    void requestFormats() override {
        FUZZ_CHECK(!asking_);
        asking_ = true;
        askingForFormats_ = true;
        answer();
    }

    void requestData(const std::string& format) override {
        FUZZ_CHECK(!asking_);
        FUZZ_CHECK(targetOf_.contains(format));
        FUZZ_CHECK(asked_.insert(format).second);
        asking_ = true;
        askingForFormats_ = false;
        format_ = format;
        answer();
    }

    void abandon() override {
        ++abandoned;
        asking_ = false;
        ++generation_;
    }

    std::size_t abandoned = 0;
    // What the owner answered for each format, as the snapshot must keep it.
    std::map<std::string, std::string> sent;
    std::vector<std::string> offeredFormats;

private:
    // Runs `step` after `delay` unless the request has been given up by then.
    void later(std::chrono::milliseconds delay, std::function<void()> step) {
        queue_.asyncAfter(delay, [this, generation = generation_, step = std::move(step)] {
            if (generation == generation_ && asking_) {
                step();
            }
        });
    }

    std::chrono::milliseconds delay() { return std::chrono::milliseconds(input_.byte() * 4); }

    Answer wholeAnswer() {
        Answer answer;
        answer.type = typeFrom(input_.byte());
        answer.format = formatFrom(input_.byte());
        answer.bytes = askingForFormats_ ? targetsList() : input_.payload();
        return answer;
    }

    std::string targetsList() {
        std::string atoms;
        const int count = input_.byte() % 16;
        for (int i = 0; i < count; ++i) {
            const std::uint32_t atom = input_.byte();
            std::string name = input_.payload();
            // The server has one name per atom: the first one the input gives stays.
            names_.try_emplace(atom, std::move(name));
            atoms.append(reinterpret_cast<const char*>(&atom), sizeof atom);
        }
        return atoms;
    }

    void answer() {
        switch (input_.byte() % 4) {
            case 0: {
                const auto wait = delay();
                later(wait, [this, whole = wholeAnswer()] { answered(whole); });
                return;
            }
            case 1:
                answerInPieces();
                return;
            case 2:
                later(delay(), [this] {
                    asking_ = false;
                    snapshot_->requestFailed();
                });
                return;
            default:
                return;
        }
    }

    void answerInPieces() {
        Answer announcement;
        announcement.type = typeFrom(input_.byte());
        announcement.format = formatFrom(input_.byte());
        const std::uint32_t announced = input_.word();
        announcement.bytes.assign(reinterpret_cast<const char*>(&announced), sizeof announced);
        auto transfer = std::make_shared<platform::x11selection::IncrementalTransfer>(announcement);
        auto wait = delay();
        later(wait, [this] { snapshot_->dataProgressed(); });
        const int pieces = input_.byte() % 8;
        for (int i = 0; i <= pieces; ++i) {
            wait += delay();
            Answer piece;
            piece.type = announcement.type;
            piece.format = announcement.format;
            // The last piece is the empty one that ends the transfer.
            piece.bytes =
                i < pieces ? (askingForFormats_ ? targetsList() : input_.payload()) : std::string();
            later(wait, [this, transfer, piece] {
                if (transfer->add(piece)) {
                    answered(transfer->take());
                } else {
                    snapshot_->dataProgressed();
                }
            });
        }
    }

    void answered(const Answer& answer) {
        asking_ = false;
        if (!askingForFormats_) {
            const std::string kept =
                platform::x11selection::bytesToKeep(format_, answer, stringAtom);
            if (format_ == platform::plainTextFormat && answer.type == stringAtom) {
                FUZZ_CHECK(isWellFormed(kept));
            }
            sent[format_] = kept;
            snapshot_->dataArrived(kept);
            return;
        }
        const auto atoms = platform::x11selection::atomsOfTargets(answer);
        FUZZ_CHECK(atoms.size() <= platform::x11selection::maxOfferedTargets);
        std::vector<platform::x11selection::OfferedTarget> offered;
        for (const std::uint32_t atom : atoms) {
            FUZZ_CHECK(atom != 0);
            const auto name = names_.find(atom);
            offered.push_back({atom, name == names_.end() ? std::string() : name->second});
        }
        targetOf_.clear();
        std::vector<std::string> formats;
        for (auto& [format, target] : platform::x11selection::formatsToRead(offered, scope_)) {
            FUZZ_CHECK(platform::isKeptFormat(format) && isWellFormed(format));
            FUZZ_CHECK(targetOf_.emplace(format, target).second);
            formats.push_back(format);
        }
        if (scope_ == Scope::text) {
            FUZZ_CHECK(formats.empty() || (formats.size() == 1 && formats[0] == "text/plain"));
        }
        offeredFormats = formats;
        snapshot_->formatsArrived(std::move(formats));
    }

    Input& input_;
    platform::FakeMainQueue& queue_;
    const Scope scope_;
    platform::SelectionSnapshot* snapshot_ = nullptr;
    bool asking_ = false;
    bool askingForFormats_ = false;
    std::uint64_t generation_ = 0;
    std::string format_;
    std::map<std::uint32_t, std::string> names_;
    std::map<std::string, std::uint32_t> targetOf_;
    std::set<std::string> asked_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(std::string_view(reinterpret_cast<const char*>(data), size));
    const Scope scope = (input.byte() & 1) != 0 ? Scope::text : Scope::everything;

    platform::FakeMainQueue queue;
    ScriptedOwner owner(input, queue, scope);
    int completions = 0;
    std::chrono::milliseconds finishedAt{};
    PasteboardContents contents;
    bool complete = false;
    platform::SelectionSnapshot snapshot(queue, owner, [&](PasteboardContents read, bool whole) {
        ++completions;
        finishedAt = queue.now();
        contents = std::move(read);
        complete = whole;
    });
    owner.attach(snapshot);
    snapshot.start();
    queue.advance(5s);

    // One end, within the deadline of the whole read.
    FUZZ_CHECK(completions == 1);
    FUZZ_CHECK(finishedAt <= platform::readTimeout);
    FUZZ_CHECK(complete == (owner.abandoned == 0));

    // Formats worth keeping, each once, in the order offered, with exactly what was sent.
    std::set<std::string> seen;
    std::size_t position = 0;
    for (const auto& item : contents) {
        FUZZ_CHECK(platform::isKeptFormat(item.format));
        FUZZ_CHECK(seen.insert(item.format).second);
        while (position < owner.offeredFormats.size() &&
               owner.offeredFormats[position] != item.format) {
            ++position;
        }
        FUZZ_CHECK(position < owner.offeredFormats.size());
        FUZZ_CHECK(owner.sent.at(item.format) == item.data);
    }
    if (scope == Scope::text) {
        FUZZ_CHECK(contents.size() <= 1);
    }

    // The restore offers the same formats, byte for byte.
    const auto mimeData = platform::mimeDataOf(contents);
    FUZZ_CHECK(platform::contentsOf(*mimeData) == contents);
    return 0;
}
