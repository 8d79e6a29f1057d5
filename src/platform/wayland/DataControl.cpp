#include "platform/wayland/DataControl.h"

#include <fcntl.h>
#include <unistd.h>

#include <QTimer>
#include <algorithm>
#include <csignal>

#include "wlr-data-control-unstable-v1-client-protocol.h"

#include <wayland-client.h>

namespace platform {

struct DataControl::Offer {
    zwlr_data_control_offer_v1* offer = nullptr;
    std::vector<std::string> formats;

    ~Offer() { zwlr_data_control_offer_v1_destroy(offer); }
};

struct DataControl::Source {
    DataControl* owner = nullptr;
    zwlr_data_control_source_v1* source = nullptr;
    PasteboardContents contents;

    ~Source() { zwlr_data_control_source_v1_destroy(source); }
};

namespace {

using Offer = DataControl::Offer;
using Source = DataControl::Source;

void offered(void* data, zwlr_data_control_offer_v1*, const char* format) {
    static_cast<Offer*>(data)->formats.emplace_back(format);
}

}  // namespace

DataControl::DataControl(WaylandConnection& connection) : connection_(connection) {
    if (connection_.dataControlManager() == nullptr || connection_.seat() == nullptr) {
        return;
    }
    // A program that asked for a format may close its end before we have written it all; the
    // write then fails instead of ending this program.
    std::signal(SIGPIPE, SIG_IGN);
    device_ = zwlr_data_control_manager_v1_get_data_device(connection_.dataControlManager(),
                                                           connection_.seat());
    static const zwlr_data_control_device_v1_listener listener{
        .data_offer =
            [](void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
                static_cast<DataControl*>(data)->adopt(offer);
            },
        .selection =
            [](void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
                static_cast<DataControl*>(data)->select(Selection::clipboard, offer);
            },
        .finished =
            [](void* data, zwlr_data_control_device_v1* device) {
                auto& self = *static_cast<DataControl*>(data);
                zwlr_data_control_device_v1_destroy(device);
                self.device_ = nullptr;
            },
        .primary_selection =
            [](void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
                static_cast<DataControl*>(data)->select(Selection::primary, offer);
            },
    };
    zwlr_data_control_device_v1_add_listener(device_, &listener, this);
    // The selections as they are now.
    connection_.roundtrip();
}

DataControl::~DataControl() {
    writers_.clear();
    sources_.clear();
    selected_ = {};
    announced_.clear();
    if (device_ != nullptr) {
        zwlr_data_control_device_v1_destroy(device_);
    }
    connection_.flush();
}

bool DataControl::isAvailable() const {
    return device_ != nullptr && connection_.isAlive();
}

bool DataControl::hasPrimarySelection() const {
    return isAvailable() && zwlr_data_control_device_v1_get_version(device_) >=
                                ZWLR_DATA_CONTROL_DEVICE_V1_SET_PRIMARY_SELECTION_SINCE_VERSION;
}

void DataControl::adopt(zwlr_data_control_offer_v1* offer) {
    auto adopted = std::make_unique<Offer>();
    adopted->offer = offer;
    static const zwlr_data_control_offer_v1_listener listener{.offer = &offered};
    zwlr_data_control_offer_v1_add_listener(offer, &listener, adopted.get());
    announced_.push_back(std::move(adopted));
}

void DataControl::select(Selection selection, zwlr_data_control_offer_v1* offer) {
    std::unique_ptr<Offer>& held = selected_[index(selection)];
    held.reset();
    const auto found = std::find_if(
        announced_.begin(), announced_.end(),
        [offer](const std::unique_ptr<Offer>& candidate) { return candidate->offer == offer; });
    if (found != announced_.end()) {
        held = std::move(*found);
        announced_.erase(found);
    }
}

std::vector<std::string> DataControl::formats(Selection selection) const {
    const std::unique_ptr<Offer>& held = selected_[index(selection)];
    return held ? held->formats : std::vector<std::string>();
}

std::unique_ptr<PipeReader> DataControl::receive(Selection selection, const std::string& format,
                                                 PipeReader::Callbacks callbacks) {
    const std::unique_ptr<Offer>& held = selected_[index(selection)];
    int ends[2];
    if (!held || !isAvailable() || pipe2(ends, O_CLOEXEC) != 0) {
        return nullptr;
    }
    zwlr_data_control_offer_v1_receive(held->offer, format.c_str(), ends[1]);
    connection_.flush();
    // The owner holds its own copy of the writing end now.
    close(ends[1]);
    return std::make_unique<PipeReader>(ends[0], std::move(callbacks));
}

void DataControl::set(Selection selection, PasteboardContents contents) {
    if (!isAvailable() || (selection == Selection::primary && !hasPrimarySelection())) {
        return;
    }
    zwlr_data_control_source_v1* source = nullptr;
    if (!contents.empty()) {
        auto served = std::make_unique<Source>();
        served->owner = this;
        served->source =
            zwlr_data_control_manager_v1_create_data_source(connection_.dataControlManager());
        served->contents = std::move(contents);
        static const zwlr_data_control_source_v1_listener listener{
            .send =
                [](void* data, zwlr_data_control_source_v1*, const char* format, int fd) {
                    auto& asked = *static_cast<Source*>(data);
                    asked.owner->serve(asked, format, fd);
                },
            .cancelled =
                [](void* data, zwlr_data_control_source_v1*) {
                    auto& cancelled = *static_cast<Source*>(data);
                    cancelled.owner->cancel(cancelled);
                },
        };
        zwlr_data_control_source_v1_add_listener(served->source, &listener, served.get());
        for (const auto& item : served->contents) {
            zwlr_data_control_source_v1_offer(served->source, item.format.c_str());
        }
        source = served->source;
        sources_.push_back(std::move(served));
    }
    if (selection == Selection::clipboard) {
        zwlr_data_control_device_v1_set_selection(device_, source);
    } else {
        zwlr_data_control_device_v1_set_primary_selection(device_, source);
    }
    connection_.flush();
}

void DataControl::serve(Source& source, const std::string& format, int fd) {
    const auto item = std::find_if(
        source.contents.begin(), source.contents.end(),
        [&format](const PasteboardItem& candidate) { return candidate.format == format; });
    if (item == source.contents.end()) {
        close(fd);
        return;
    }
    writers_.push_back(nullptr);
    const auto slot = std::prev(writers_.end());
    *slot = std::make_unique<PipeWriter>(fd, item->data, [this, slot] {
        // Dropped once the writer's own call has returned.
        QTimer::singleShot(0, &context_, [this, slot] { writers_.erase(slot); });
    });
}

void DataControl::cancel(Source& source) {
    sources_.remove_if(
        [&source](const std::unique_ptr<Source>& candidate) { return candidate.get() == &source; });
}

}  // namespace platform
