#pragma once

namespace platform {

/// What keeps a session from trusting the program to type into other programs.
enum class InputObstacle {
    /// A Wayland session: its own windows take no synthetic input from an X client.
    waylandSession,
    /// An X display without the XTEST extension, through which synthetic keys are sent.
    missingXTest,
    /// A Wayland compositor that offers programs no virtual keyboard to type with.
    noVirtualKeyboard,
    /// A desktop that types for programs through its remote desktop (GNOME), which the user has
    /// not allowed in this session.
    remoteInteractionNotAllowed,
};

// Whether the session lets this program type into other programs, and the requests for it.
class InputAccess {
public:
    InputAccess() = default;
    InputAccess(const InputAccess&) = delete;
    InputAccess& operator=(const InputAccess&) = delete;
    virtual ~InputAccess() = default;

    /// Whether the session trusts the program to drive other programs' input.
    virtual bool isTrusted() const = 0;
    /// What keeps the session from trusting the program; asked only when it does not.
    virtual InputObstacle obstacle() const = 0;
    /// Whether synthetic key events posted by this process reach other programs.
    virtual bool mayPostEvents() const = 0;
    /// Asks the session to trust the program, prompting the user where it can.
    virtual void requestTrust() = 0;
    /// Asks the session to let this process post synthetic key events.
    virtual void requestPostEventAccess() = 0;
    /// Whether the session asks the user again each time the program requests trust (GNOME
    /// asks in each session, and a refusal can be taken back by asking again), rather than
    /// once, after which only the session's settings can change the answer.
    virtual bool asksEachRequest() const { return false; }
};

}  // namespace platform
