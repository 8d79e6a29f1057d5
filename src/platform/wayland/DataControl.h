#pragma once

#include <QObject>
#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Pasteboard.h"
#include "platform/wayland/PipeTransfer.h"
#include "platform/wayland/WaylandConnection.h"

struct zwlr_data_control_device_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;

namespace platform {

// The seat's clipboard and primary selection through wlr-data-control, which wlroots
// compositors and KWin offer to programs that manage the clipboard: read and set at any time,
// with or without the keyboard focus, every format as its owner offers it. Where the compositor
// does not offer it, isAvailable is false and nothing is read or set.
class DataControl {
public:
    explicit DataControl(WaylandConnection& connection);
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    /// Whether the compositor lets us read and set its selections.
    bool isAvailable() const;
    /// Whether the compositor has the primary selection too (data-control version 2).
    bool hasPrimarySelection() const;

    /// The formats `selection` offers now, as its owner announced them, in its order; empty when
    /// it holds nothing.
    std::vector<std::string> formats(Selection selection) const;
    /// Asks the owner of `selection` for its bytes in `format`, which arrive through
    /// `callbacks`; null, and no callback, when the selection holds nothing now.
    std::unique_ptr<PipeReader> receive(Selection selection, const std::string& format,
                                        PipeReader::Callbacks callbacks);
    /// Makes `selection` hold exactly `contents`, served from here until another program takes
    /// the selection; empty contents empty it.
    void set(Selection selection, PasteboardContents contents);

    /// The offers and sources of the protocol; the listeners' own business.
    struct Offer;
    struct Source;

private:
    static std::size_t index(Selection selection) {
        return selection == Selection::clipboard ? 0 : 1;
    }
    void adopt(zwlr_data_control_offer_v1* offer);
    void select(Selection selection, zwlr_data_control_offer_v1* offer);
    void serve(Source& source, const std::string& format, int fd);
    void cancel(Source& source);

    WaylandConnection& connection_;
    zwlr_data_control_device_v1* device_ = nullptr;
    // Offers announced but not yet selected, and the offer each selection holds.
    std::list<std::unique_ptr<Offer>> announced_;
    std::array<std::unique_ptr<Offer>, 2> selected_;
    std::list<std::unique_ptr<Source>> sources_;
    std::list<std::unique_ptr<PipeWriter>> writers_;
    // Ends the deferred work of the writers with this object.
    QObject context_;
};

}  // namespace platform
