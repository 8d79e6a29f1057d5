#pragma once

#include <optional>
#include <string>

#include "platform/Workspace.h"

// Putting an emoji into the window the user was typing in, through the clipboard and a
// synthetic paste keystroke, with the user's clipboard put back afterwards.
namespace Paste {

/// Brings `target` back to the front at once and, 0.15 s later, reads what the clipboard holds,
/// then pastes `emoji` into whatever window is in front as soon as that read has answered (at
/// once, unless the clipboard's owner keeps silent: then after at most the pasteboard's read
/// bound). 0.2 s after the keystroke the clipboard holds again what could be read of it.
/// Without a target nothing is activated and the paste goes to the window in front.
void pasteEmoji(const std::string& emoji, const std::optional<platform::TargetWindow>& target);

/// Whether the emoji must go on the clipboard before the picker hides: where the clipboard
/// takes writes only from the window with the keyboard (GNOME). There the clipboard's old
/// contents cannot come back after a paste.
bool writesBeforeHiding();

/// Whether what the clipboard held comes back after a paste; not where writesBeforeHiding().
bool restoresClipboard();

/// Puts `emoji` on the clipboard, and on the primary selection when `target` is a terminal,
/// marked for clipboard managers as a secret that stays out of their history; at once.
void placeEmoji(const std::string& emoji, const std::optional<platform::TargetWindow>& target);

/// Brings `target` back to the front at once and, 0.15 s later, pastes what the clipboard holds
/// into whatever window is in front: for an emoji placed while the picker still had the
/// keyboard, where nothing can be put back afterwards.
void pastePlaced(const std::optional<platform::TargetWindow>& target);

/// Posts Ctrl+V, the paste keystroke of most programs; false when it could not be made.
bool postPasteShortcut();

}  // namespace Paste
