// Where the navigation keys take the selection: the arrows step a cell or a row, Page Up and
// Page Down a screenful of rows, Home and End to the first and last entry.
#include <algorithm>

#include "catalogue/EmojiGrid.h"
#include "picker/PickerController.h"

namespace {

int count(const std::vector<GridSection>& sections, int section) {
    return static_cast<int>(sections[static_cast<std::size_t>(section)].entries.size());
}

}  // namespace

std::optional<IndexPath> PickerController::targetBelow(IndexPath from) const {
    const int s = from.section;
    const int i = from.item;
    if (i + columns < count(sections_, s)) {
        return IndexPath{s, i + columns};
    }
    if (s + 1 < static_cast<int>(sections_.size()) && count(sections_, s + 1) > 0) {
        return IndexPath{s + 1, std::min(count(sections_, s + 1) - 1, i % columns)};
    }
    return std::nullopt;
}

std::optional<IndexPath> PickerController::targetAbove(IndexPath from) const {
    const int s = from.section;
    const int i = from.item;
    if (i - columns >= 0) {
        return IndexPath{s, i - columns};
    }
    if (s >= 1 && count(sections_, s - 1) > 0) {
        const int previous = count(sections_, s - 1);
        return IndexPath{s - 1,
                         std::min(previous - 1, (previous - 1) / columns * columns + i % columns)};
    }
    return std::nullopt;
}

std::optional<IndexPath> PickerController::pageTarget(IndexPath from, bool down) const {
    // A page is as many rows as the grid shows, each taken as Down or Up would take it, so a
    // page stops early at the first or last row instead of doing nothing.
    const int rows = std::max(1, view_.rowsInView());
    std::optional<IndexPath> target;
    for (int row = 0; row < rows; ++row) {
        const auto next =
            down ? targetBelow(target.value_or(from)) : targetAbove(target.value_or(from));
        if (!next) {
            break;
        }
        target = next;
    }
    return target;
}

std::optional<IndexPath> PickerController::navigationTarget(std::uint16_t keyCode) const {
    // A selection that addresses no entry counts as none.
    if (entryAt(selectedIndexPath_) == nullptr) {
        return std::nullopt;
    }
    const IndexPath from = *selectedIndexPath_;
    switch (keyCode) {
        case platform::keyCode::leftArrow:
            return EmojiGrid::indexPathBefore(from, sections_);
        case platform::keyCode::rightArrow:
            return EmojiGrid::indexPathAfter(from, sections_);
        case platform::keyCode::downArrow:
            return targetBelow(from);
        case platform::keyCode::upArrow:
            return targetAbove(from);
        case platform::keyCode::pageDown:
            return pageTarget(from, true);
        case platform::keyCode::pageUp:
            return pageTarget(from, false);
        case platform::keyCode::home:
            return IndexPath{0, 0};
        case platform::keyCode::end: {
            const int last = static_cast<int>(sections_.size()) - 1;
            return IndexPath{last, count(sections_, last) - 1};
        }
        default:
            return std::nullopt;
    }
}

bool PickerController::isNavigationKey(std::uint16_t keyCode) {
    switch (keyCode) {
        case platform::keyCode::leftArrow:
        case platform::keyCode::rightArrow:
        case platform::keyCode::downArrow:
        case platform::keyCode::upArrow:
        case platform::keyCode::pageDown:
        case platform::keyCode::pageUp:
        case platform::keyCode::home:
        case platform::keyCode::end:
            return true;
        default:
            return false;
    }
}
