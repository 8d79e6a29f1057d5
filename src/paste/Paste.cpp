#include "paste/Paste.h"

#include <memory>
#include <utility>
#include <vector>

#include "paste/TerminalWindows.h"
#include "platform/Platform.h"

namespace Paste {
namespace {

using platform::Selection;

// Long enough for the window manager to bring the target forward before it gets the keystroke.
constexpr platform::Duration keystrokeDelay{150};
// Long enough for the target to fetch the emoji before the clipboard changes back.
constexpr platform::Duration restoreDelay{200};

// Clipboard managers leave what carries this hint out of their history, so the emoji that
// passes through the clipboard for a moment does not crowd out what the user copied.
const platform::PasteboardContents passwordManagerHint{{"x-kde-passwordManagerHint", "secret"}};

struct SavedSelection {
    Selection selection;
    platform::PasteboardContents contents;
};

// The selections one paste goes through, filled in as their snapshots arrive.
struct Snapshots {
    std::vector<SavedSelection> saved;
    std::size_t waitingFor = 0;
};

bool postTerminalPaste() {
    return platform::keystrokes().postPaste(platform::PasteKeystroke::terminal);
}

void pasteOver(const std::string& emoji, bool intoTerminal, std::vector<SavedSelection> saved) {
    for (const auto& each : saved) {
        platform::pasteboard().writeText(each.selection, emoji, passwordManagerHint);
    }
    if (intoTerminal) {
        postTerminalPaste();
    } else {
        postPasteShortcut();
    }
    platform::mainQueue().asyncAfter(restoreDelay, [saved = std::move(saved)] {
        for (const auto& [selection, contents] : saved) {
            platform::pasteboard().restore(selection, contents);
        }
    });
}

// Reads what the selections hold (a silent owner costs at most the pasteboard's read bound),
// then pastes through them and puts back what could be read.
void pasteNow(const std::string& emoji, bool intoTerminal) {
    // X terminals paste the primary selection with Shift+Insert; some read the clipboard
    // instead, as Wayland terminals do with Ctrl+Shift+V, so the emoji goes on both.
    std::vector<Selection> selections{Selection::clipboard};
    if (intoTerminal) {
        selections.push_back(Selection::primary);
    }
    auto snapshots = std::make_shared<Snapshots>();
    snapshots->waitingFor = selections.size();
    for (const auto selection : selections) {
        snapshots->saved.push_back({selection, {}});
    }
    for (std::size_t index = 0; index < selections.size(); ++index) {
        platform::pasteboard().readContents(
            selections[index],
            [emoji, intoTerminal, snapshots, index](platform::PasteboardContents contents) {
                snapshots->saved[index].contents = std::move(contents);
                if (--snapshots->waitingFor == 0) {
                    pasteOver(emoji, intoTerminal, std::move(snapshots->saved));
                }
            });
    }
}

}  // namespace

void pasteEmoji(const std::string& emoji, const std::optional<platform::TargetWindow>& target) {
    if (target) {
        platform::workspace().activate(*target);
    }
    const bool intoTerminal = target && TerminalWindows::contains(*target);
    platform::mainQueue().asyncAfter(keystrokeDelay,
                                     [emoji, intoTerminal] { pasteNow(emoji, intoTerminal); });
}

bool writesBeforeHiding() {
    return platform::pasteboard().writesNeedFocus();
}

bool restoresClipboard() {
    return !writesBeforeHiding();
}

void placeEmoji(const std::string& emoji, const std::optional<platform::TargetWindow>& target) {
    platform::pasteboard().writeText(Selection::clipboard, emoji, passwordManagerHint);
    if (target && TerminalWindows::contains(*target)) {
        platform::pasteboard().writeText(Selection::primary, emoji, passwordManagerHint);
    }
}

void pastePlaced(const std::optional<platform::TargetWindow>& target) {
    if (target) {
        platform::workspace().activate(*target);
    }
    const bool intoTerminal = target && TerminalWindows::contains(*target);
    platform::mainQueue().asyncAfter(keystrokeDelay, [intoTerminal] {
        if (intoTerminal) {
            postTerminalPaste();
        } else {
            postPasteShortcut();
        }
    });
}

bool postPasteShortcut() {
    return platform::keystrokes().postPaste(platform::PasteKeystroke::controlV);
}

}  // namespace Paste
