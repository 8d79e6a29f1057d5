#include "platform/linux/X11SelectionReader.h"

#include <QObject>
#include <QSocketNotifier>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

namespace platform {
namespace {

using x11selection::Answer;
using x11selection::Scope;

// The whole of a property in one reply: up to 2 GiB, in 32-bit units.
constexpr std::uint32_t wholeProperty = 0x1FFFFFFF;

// Windows of finished reads are kept a while, so that an owner answering late writes to a
// window that still exists: a program on bare Xlib dies of the error a vanished one brings.
constexpr std::size_t retiredWindowsKept = 8;

struct Free {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

}  // namespace

class X11SelectionReader::Connection final
    : public std::enable_shared_from_this<X11SelectionReader::Connection> {
public:
    explicit Connection(MainQueue& queue);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return connection_ != nullptr && !xcb_connection_has_error(connection_); }
    void read(Selection selection, Scope scope, SelectionSnapshot::Completion done);

private:
    class Read;

    void processEvents();
    void processEventsSoon();
    void retire(xcb_window_t window);
    Read* readOf(xcb_window_t window);
    void convert(xcb_window_t window, xcb_atom_t selection, xcb_atom_t target);
    std::optional<Answer> takeProperty(xcb_window_t window, xcb_atom_t property);
    std::vector<std::string> namesOf(const std::vector<std::uint32_t>& atoms);
    xcb_atom_t internAtom(const char* name);

    MainQueue& queue_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t clipboard_ = 0;
    xcb_atom_t targets_ = 0;
    xcb_atom_t incr_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unordered_map<xcb_atom_t, std::string> atomNames_;
    std::map<xcb_window_t, std::unique_ptr<Read>> reads_;
    std::deque<xcb_window_t> retiredWindows_;
};

// One read of one selection, through a window of its own: it converts the selection to one
// target at a time into the property of that target's name, so a late answer to a target
// given up can never pass for the answer to the next one.
class X11SelectionReader::Connection::Read final : public SelectionOwnerRequests {
public:
    Read(Connection& connection, xcb_window_t window, xcb_atom_t selection, Scope scope,
         SelectionSnapshot::Completion done)
        : connection_(connection),
          window_(window),
          selection_(selection),
          scope_(scope),
          snapshot_(connection.queue_, *this, std::move(done)) {}

    void start() { snapshot_.start(); }

    void requestFormats() override {
        askingForTargets_ = true;
        convert(connection_.targets_);
    }

    void requestData(const std::string& format) override {
        askingForTargets_ = false;
        format_ = format;
        convert(targetOf_.at(format));
    }

    void abandon() override {
        stage_ = Stage::idle;
        transfer_.reset();
    }

    void selectionNotified(const xcb_selection_notify_event_t& event) {
        if (stage_ != Stage::awaitingNotify || event.selection != selection_ ||
            event.target != target_) {
            return;
        }
        if (event.property == XCB_NONE) {
            stage_ = Stage::idle;
            snapshot_.requestFailed();
            return;
        }
        auto answer = connection_.takeProperty(window_, event.property);
        if (!answer) {
            stage_ = Stage::idle;
            snapshot_.requestFailed();
            return;
        }
        if (answer->type == connection_.incr_) {
            // Deleting the INCR property (takeProperty did) asks the owner for the first piece.
            stage_ = Stage::collectingPieces;
            property_ = event.property;
            transfer_.emplace(*answer);
            snapshot_.dataProgressed();
            return;
        }
        stage_ = Stage::idle;
        answered(std::move(*answer));
    }

    void propertyChanged(const xcb_property_notify_event_t& event) {
        if (stage_ != Stage::collectingPieces || event.atom != property_ ||
            event.state != XCB_PROPERTY_NEW_VALUE) {
            return;
        }
        const auto piece = connection_.takeProperty(window_, property_);
        if (!piece) {
            return;
        }
        if (!transfer_->add(*piece)) {
            snapshot_.dataProgressed();
            return;
        }
        stage_ = Stage::idle;
        Answer whole = transfer_->take();
        transfer_.reset();
        answered(std::move(whole));
    }

private:
    enum class Stage { idle, awaitingNotify, collectingPieces };

    void convert(xcb_atom_t target) {
        target_ = target;
        stage_ = Stage::awaitingNotify;
        connection_.convert(window_, selection_, target);
    }

    void answered(Answer answer) {
        if (!askingForTargets_) {
            snapshot_.dataArrived(x11selection::bytesToKeep(format_, answer, XCB_ATOM_STRING));
            return;
        }
        const std::vector<std::uint32_t> atoms = x11selection::atomsOfTargets(answer);
        const std::vector<std::string> names = connection_.namesOf(atoms);
        std::vector<x11selection::OfferedTarget> offered;
        for (std::size_t index = 0; index < atoms.size(); ++index) {
            offered.push_back({atoms[index], names[index]});
        }
        std::vector<std::string> formats;
        targetOf_.clear();
        for (auto& [format, target] : x11selection::formatsToRead(offered, scope_)) {
            targetOf_[format] = target;
            formats.push_back(std::move(format));
        }
        snapshot_.formatsArrived(std::move(formats));
    }

    Connection& connection_;
    const xcb_window_t window_;
    const xcb_atom_t selection_;
    const Scope scope_;
    SelectionSnapshot snapshot_;
    Stage stage_ = Stage::idle;
    bool askingForTargets_ = false;
    std::string format_;
    xcb_atom_t target_ = 0;
    xcb_atom_t property_ = 0;
    std::map<std::string, xcb_atom_t> targetOf_;
    std::optional<x11selection::IncrementalTransfer> transfer_;
};

X11SelectionReader::Connection::Connection(MainQueue& queue) : queue_(queue) {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int index = 0; index < screenNumber && screens.rem > 1; ++index) {
        xcb_screen_next(&screens);
    }
    root_ = screens.data->root;
    clipboard_ = internAtom("CLIPBOARD");
    targets_ = internAtom("TARGETS");
    incr_ = internAtom("INCR");
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { processEvents(); });
}

X11SelectionReader::Connection::~Connection() {
    notifier_.reset();
    reads_.clear();
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

void X11SelectionReader::Connection::read(Selection selection, Scope scope,
                                          SelectionSnapshot::Completion done) {
    const xcb_atom_t atom =
        selection == Selection::clipboard ? clipboard_ : xcb_atom_t{XCB_ATOM_PRIMARY};
    const Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, atom), nullptr));
    if (!owner || owner->owner == XCB_NONE) {
        queue_.async([done = std::move(done)] { done({}, true); });
        processEventsSoon();
        return;
    }
    const xcb_window_t window = xcb_generate_id(connection_);
    const std::uint32_t attributes[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, attributes);
    std::weak_ptr<Connection> weak = shared_from_this();
    auto& read = reads_[window];
    read = std::make_unique<Read>(
        *this, window, atom, scope,
        [weak, window, done = std::move(done)](PasteboardContents contents, bool complete) {
            if (const auto self = weak.lock()) {
                self->retire(window);
            }
            done(std::move(contents), complete);
        });
    read->start();
    processEventsSoon();
}

void X11SelectionReader::Connection::processEvents() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const Reply<xcb_generic_event_t> owned(event);
        switch (event->response_type & 0x7F) {
            case XCB_SELECTION_NOTIFY: {
                const auto& notify = *reinterpret_cast<xcb_selection_notify_event_t*>(event);
                if (Read* read = readOf(notify.requestor)) {
                    read->selectionNotified(notify);
                }
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (Read* read = readOf(change.window)) {
                    read->propertyChanged(change);
                }
                break;
            }
            default:
                // Errors (a read that outlived its owner's window) and events of no interest.
                break;
        }
    }
    if (xcb_connection_has_error(connection_)) {
        // The server is gone; the reads end at their deadlines with what they have.
        notifier_->setEnabled(false);
    }
}

// Waiting for a reply reads the events that came before it into XCB's queue, where the socket
// notifier cannot see them: they are taken from there on the next turn of the main loop.
void X11SelectionReader::Connection::processEventsSoon() {
    std::weak_ptr<Connection> weak = shared_from_this();
    queue_.async([weak] {
        if (const auto self = weak.lock(); self && self->isOpen()) {
            self->processEvents();
        }
    });
}

void X11SelectionReader::Connection::retire(xcb_window_t window) {
    reads_.erase(window);
    retiredWindows_.push_back(window);
    if (retiredWindows_.size() > retiredWindowsKept) {
        xcb_destroy_window(connection_, retiredWindows_.front());
        retiredWindows_.pop_front();
        xcb_flush(connection_);
    }
}

X11SelectionReader::Connection::Read* X11SelectionReader::Connection::readOf(xcb_window_t window) {
    const auto found = reads_.find(window);
    return found == reads_.end() ? nullptr : found->second.get();
}

void X11SelectionReader::Connection::convert(xcb_window_t window, xcb_atom_t selection,
                                             xcb_atom_t target) {
    xcb_convert_selection(connection_, window, selection, target, target, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

std::optional<Answer> X11SelectionReader::Connection::takeProperty(xcb_window_t window,
                                                                   xcb_atom_t property) {
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 1, window, property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, wholeProperty),
                               nullptr));
    if (!reply || reply->type == XCB_NONE) {
        return std::nullopt;
    }
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const auto length = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    return Answer{reply->type, reply->format, std::string(value, length)};
}

std::vector<std::string> X11SelectionReader::Connection::namesOf(
    const std::vector<std::uint32_t>& atoms) {
    // One round trip for all the names not seen before.
    std::vector<std::pair<xcb_atom_t, xcb_get_atom_name_cookie_t>> asked;
    for (const auto atom : atoms) {
        if (!atomNames_.contains(atom)) {
            asked.emplace_back(atom, xcb_get_atom_name(connection_, atom));
        }
    }
    for (const auto& [atom, cookie] : asked) {
        const Reply<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(connection_, cookie, nullptr));
        if (reply) {
            atomNames_[atom] =
                std::string(xcb_get_atom_name_name(reply.get()),
                            static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
        }
    }
    std::vector<std::string> names;
    for (const auto atom : atoms) {
        const auto found = atomNames_.find(atom);
        names.push_back(found == atomNames_.end() ? std::string() : found->second);
    }
    return names;
}

xcb_atom_t X11SelectionReader::Connection::internAtom(const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : XCB_NONE;
}

X11SelectionReader::X11SelectionReader(MainQueue& queue) : queue_(queue) {}

X11SelectionReader::~X11SelectionReader() = default;

void X11SelectionReader::read(Selection selection, Scope scope,
                              SelectionSnapshot::Completion done) {
    if (!connection_) {
        connection_ = std::make_shared<Connection>(queue_);
    }
    if (!connection_->isOpen()) {
        queue_.async([done = std::move(done)] { done({}, true); });
        return;
    }
    connection_->read(selection, scope, std::move(done));
}

}  // namespace platform
