#include "platform/wayland/WaylandPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <utility>

#include "platform/PasteboardFormats.h"
#include "platform/linux/QtMimeContents.h"

namespace platform {
namespace {

// The names text goes by on Wayland and, through XWayland, on X11, in the order a text field
// prefers them: what programs offer and ask for.
constexpr const char* textFormats[] = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain",
                                       "STRING", "TEXT"};

QClipboard::Mode modeOf(Selection selection) {
    return selection == Selection::clipboard ? QClipboard::Clipboard : QClipboard::Selection;
}

}  // namespace

// One snapshot of a selection through data-control: the formats its owner announced, then each
// one's bytes through a pipe, one at a time.
class WaylandPasteboard::Read final : public SelectionOwnerRequests {
public:
    Read(DataControl& dataControl, MainQueue& queue, Selection selection,
         std::vector<std::string> formats, SelectionSnapshot::Completion done)
        : dataControl_(dataControl),
          queue_(queue),
          selection_(selection),
          formats_(std::move(formats)),
          snapshot_(queue, *this, std::move(done)) {}
    ~Read() override { *alive_ = false; }

    void start() { snapshot_.start(); }

    void requestFormats() override {
        // Known already: the owner announced them with the selection.
        queue_.async([this, alive = alive_] {
            if (*alive) {
                snapshot_.formatsArrived(formats_);
            }
        });
    }

    void requestData(const std::string& format) override {
        reader_ = dataControl_.receive(
            selection_, format,
            {.progressed = [this] { snapshot_.dataProgressed(); },
             .finished = [this](std::string bytes) { snapshot_.dataArrived(std::move(bytes)); },
             .failed = [this] { snapshot_.requestFailed(); }});
        if (!reader_) {
            // The selection changed hands since the formats were read.
            queue_.async([this, alive = alive_] {
                if (*alive) {
                    snapshot_.requestFailed();
                }
            });
        }
    }

    void abandon() override { reader_.reset(); }

private:
    DataControl& dataControl_;
    MainQueue& queue_;
    Selection selection_;
    std::vector<std::string> formats_;
    SelectionSnapshot snapshot_;
    std::unique_ptr<PipeReader> reader_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

WaylandPasteboard::WaylandPasteboard(DataControl& dataControl, MainQueue& queue)
    : dataControl_(dataControl), queue_(queue) {}

WaylandPasteboard::~WaylandPasteboard() = default;

void WaylandPasteboard::read(Selection selection, std::vector<std::string> formats,
                             SelectionSnapshot::Completion done) {
    reads_.push_back(nullptr);
    const auto slot = std::prev(reads_.end());
    *slot = std::make_unique<Read>(
        dataControl_, queue_, selection, std::move(formats),
        [this, slot, done = std::move(done)](PasteboardContents contents, bool complete) {
            // The snapshot's completion runs from the queue, after the snapshot is done with
            // its read: dropping the read here is safe.
            reads_.erase(slot);
            done(std::move(contents), complete);
        });
    (*slot)->start();
}

void WaylandPasteboard::readContents(Selection selection, ContentsHandler done) {
    if (!dataControl_.isAvailable()) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(modeOf(selection));
        queue_.async([done = std::move(done),
                      contents = data != nullptr ? contentsOf(*data) : PasteboardContents()] {
            done(contents);
        });
        return;
    }
    std::vector<std::string> kept;
    for (const std::string& format : dataControl_.formats(selection)) {
        if (isKeptFormat(format)) {
            kept.push_back(format);
        }
    }
    read(selection, std::move(kept), [done = std::move(done)](PasteboardContents contents, bool) {
        done(std::move(contents));
    });
}

void WaylandPasteboard::readText(Selection selection, TextHandler done) {
    if (!dataControl_.isAvailable()) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(modeOf(selection));
        std::optional<std::string> text;
        if (data != nullptr && data->hasText()) {
            text = data->text().toStdString();
        }
        queue_.async([done = std::move(done), text] { done(text); });
        return;
    }
    const std::vector<std::string> offered = dataControl_.formats(selection);
    std::vector<std::string> best;
    for (const char* format : textFormats) {
        if (std::find(offered.begin(), offered.end(), format) != offered.end()) {
            best.push_back(format);
            break;
        }
    }
    read(selection, std::move(best), [done = std::move(done)](PasteboardContents contents, bool) {
        done(contents.empty() ? std::nullopt : std::optional(std::move(contents.front().data)));
    });
}

void WaylandPasteboard::writeText(Selection selection, const std::string& text,
                                  const PasteboardContents& extra) {
    PasteboardContents contents;
    for (const char* format : textFormats) {
        contents.push_back({format, text});
    }
    contents.insert(contents.end(), extra.begin(), extra.end());
    restore(selection, contents);
}

void WaylandPasteboard::restore(Selection selection, const PasteboardContents& contents) {
    if (dataControl_.isAvailable()) {
        dataControl_.set(selection, contents);
        return;
    }
    if (contents.empty()) {
        QGuiApplication::clipboard()->clear(modeOf(selection));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(mimeDataOf(contents).release(), modeOf(selection));
}

bool WaylandPasteboard::writesNeedFocus() const {
    return !dataControl_.isAvailable();
}

}  // namespace platform
