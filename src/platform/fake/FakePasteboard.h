#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "platform/Pasteboard.h"
#include "platform/SelectionSnapshot.h"
#include "platform/fake/FakeCallLog.h"

namespace platform {

// Both selections in memory, each held by a pretend program that answers reads on the virtual
// clock: at once, late, never for some formats, or never at all. Writes and restores are logged
// as "write clipboard 😀" and "restore primary text/plain=abc, image/png" (text formats with
// their text); reads are not.
class FakePasteboard final : public Pasteboard {
public:
    FakePasteboard(FakeCallLog& calls, MainQueue& queue);
    ~FakePasteboard() override;

    void readContents(Selection selection, ContentsHandler done) override;
    void readText(Selection selection, TextHandler done) override;
    void writeText(Selection selection, const std::string& text,
                   const PasteboardContents& extra) override;
    void restore(Selection selection, const PasteboardContents& contents) override;
    bool writesNeedFocus() const override { return needsFocusToWrite; }

    /// What writesNeedFocus answers: false, as on X11 and where data-control is offered.
    bool needsFocusToWrite = false;

    /// Sets what `selection` holds without logging, as another program would; that program
    /// answers every request at once.
    void set(Selection selection, PasteboardContents contents);
    /// From now on the program holding `selection` answers each request `delay` after it.
    void setAnswerDelay(Selection selection, Duration delay);
    /// The program holding `selection` answers nothing more, as a stopped or hung one.
    void hang(Selection selection);
    /// The program holding `selection` never sends `format`, and answers everything else.
    void silence(Selection selection, const std::string& format);

    /// What `selection` holds now, for a test to look at.
    PasteboardContents contents(Selection selection) const;
    /// The text held under `textFormat`, or nothing.
    std::optional<std::string> text(Selection selection) const;

    /// The format a plain text is held under, as the real pasteboard reports it.
    static constexpr const char* textFormat = "text/plain";

private:
    struct Owner {
        PasteboardContents contents{};
        Duration answerDelay{0};
        bool hung = false;
        std::set<std::string> silentFormats{};
    };
    class Read;

    void read(Selection selection, bool textOnly, SelectionSnapshot::Completion done);
    Owner& owner(Selection selection);
    const Owner& owner(Selection selection) const;

    FakeCallLog& calls_;
    MainQueue& queue_;
    std::array<Owner, 2> owners_;
    std::map<std::uint64_t, std::unique_ptr<Read>> reads_;
    std::uint64_t nextRead_ = 0;
};

/// "clipboard" or "primary".
std::string describe(Selection selection);
/// The formats in order, text formats with their text; "nothing" when empty.
std::string describe(const PasteboardContents& contents);

}  // namespace platform
