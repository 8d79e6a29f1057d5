#pragma once

namespace platform {

// The keystrokes that make a window paste: Ctrl+V for most programs; for terminals, where
// Ctrl+V types a control character, the one terminals paste with on this desktop (Shift+Insert
// from the primary selection on X11, Ctrl+Shift+V on Wayland).
enum class PasteKeystroke { controlV, terminal };

// Synthetic key presses, delivered to whichever window has the keyboard as if typed.
class KeystrokePoster {
public:
    KeystrokePoster() = default;
    KeystrokePoster(const KeystrokePoster&) = delete;
    KeystrokePoster& operator=(const KeystrokePoster&) = delete;
    virtual ~KeystrokePoster() = default;

    /// Presses and releases `keystroke` carrying exactly its own modifiers, whatever keys the
    /// user holds; false when its events cannot be made, and then nothing is posted.
    virtual bool postPaste(PasteKeystroke keystroke) = 0;
};

}  // namespace platform
