#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/MainQueue.h"

namespace platform {

// The two selections a paste goes through: the clipboard that Ctrl+V pastes, and the primary
// selection that terminals paste with Shift+Insert.
enum class Selection { clipboard, primary };

// One format that a selection offers, with its bytes exactly as its owner gave them.
struct PasteboardItem {
    std::string format;
    std::string data;

    bool operator==(const PasteboardItem&) const = default;
};

// Everything a selection held at one moment; empty when it held nothing.
using PasteboardContents = std::vector<PasteboardItem>;

// How long a read waits for the program that holds a selection to answer one request (which
// formats it offers, one format's bytes, or the next piece of a large one) before it gives that
// format up. Programs that answer at all answer within milliseconds; a stopped or hung one
// never does, and a longer wait would only hold the paste back.
inline constexpr Duration ownerAnswerTimeout{500};
// The longest one read takes, however many formats the owner offers and however slowly it
// sends them: a paste waits no longer than this for its snapshot.
inline constexpr Duration readTimeout{1000};

// The system-wide clipboard and primary selection. Reads never wait on the program that holds
// the selection: they answer later, on the main thread, with what could be read within
// readTimeout, a format the owner did not answer within ownerAnswerTimeout left out.
class Pasteboard {
public:
    using ContentsHandler = std::function<void(PasteboardContents contents)>;
    using TextHandler = std::function<void(std::optional<std::string> text)>;

    Pasteboard() = default;
    Pasteboard(const Pasteboard&) = delete;
    Pasteboard& operator=(const Pasteboard&) = delete;
    virtual ~Pasteboard() = default;

    /// Reads every format `selection` offers, with its bytes, and hands them to `done`, never
    /// from inside this call; empty when it holds nothing or its owner answered nothing.
    virtual void readContents(Selection selection, ContentsHandler done) = 0;
    /// Reads the text `selection` holds, as a text field would paste it, and hands it to `done`,
    /// never from inside this call; nothing when it holds no text (an image alone, nothing at
    /// all) or its owner did not answer.
    virtual void readText(Selection selection, TextHandler done) = 0;
    /// Makes `selection` hold `text` as plain text, offered together with the `extra` formats.
    /// Returns at once: the data is offered to other programs from the main loop.
    virtual void writeText(Selection selection, const std::string& text,
                           const PasteboardContents& extra) = 0;
    /// Makes `selection` hold exactly `contents`; empty contents leave it empty.
    virtual void restore(Selection selection, const PasteboardContents& contents) = 0;
    /// Whether writes take effect only while a window of this program has the keyboard (a
    /// Wayland desktop without data-control: GNOME). There the contents a paste replaced cannot
    /// be put back either.
    virtual bool writesNeedFocus() const { return false; }
};

}  // namespace platform
