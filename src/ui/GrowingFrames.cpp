#include "ui/GrowingFrames.h"

#include <QLabel>
#include <algorithm>

namespace {

// How close a grown label may come to a view under it before that view moves down.
constexpr int minimumGap = 8;

}  // namespace

void GrowingFrames::add(QWidget& view, const Frame& frame) {
    items_.push_back({&view, nullptr, frame});
}

void GrowingFrames::addWrapping(QLabel& label, const Frame& frame) {
    items_.push_back({&label, &label, frame});
}

int GrowingFrames::place() const {
    std::vector<const Item*> topDown;
    for (const Item& item : items_) {
        topDown.push_back(&item);
    }
    const auto designOf = [this](const Item* item) { return toQtRect(item->frame, designHeight_); };
    std::stable_sort(topDown.begin(), topDown.end(), [&designOf](const Item* a, const Item* b) {
        return designOf(a).top() < designOf(b).top();
    });

    // Top-down, in Qt's coordinates: a view moves down as far as any view above it moved, and
    // further when a label above it grew by more than the gap between them can take.
    std::vector<int> shifts;
    std::vector<int> growths;
    int lowestDesignBottom = 0;
    int lowestBottom = 0;
    for (const Item* item : topDown) {
        const QRect design = designOf(item);
        int shift = 0;
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            const QRect above = designOf(topDown[i]);
            if (above.bottom() < design.top()) {
                const int gap = design.top() - above.bottom() - 1;
                const int spare = std::max(0, gap - minimumGap);
                shift = std::max(shift, shifts[i] + std::max(0, growths[i] - spare));
            }
        }
        int height = design.height();
        if (item->wrappingLabel != nullptr) {
            height = std::max(height, item->wrappingLabel->heightForWidth(design.width()));
        }
        item->view->setGeometry(design.left(), design.top() + shift, design.width(), height);
        shifts.push_back(shift);
        growths.push_back(height - design.height());
        lowestDesignBottom = std::max(lowestDesignBottom, design.top() + design.height());
        lowestBottom = std::max(lowestBottom, design.top() + shift + height);
    }
    return std::max(designHeight_, lowestBottom + designHeight_ - lowestDesignBottom);
}
