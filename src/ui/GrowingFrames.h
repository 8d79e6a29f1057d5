#pragma once

#include <vector>

#include "ui/Frame.h"

class QLabel;
class QWidget;

// Views at the frames of a fixed design, except where a wrapping label needs more lines than its
// frame holds (a wider font, a longer translation): the label grows downwards, the views under
// it move down once the gap between them is down to a few points, and the parent grows so that
// the design's bottom margin stays. So no text is cut off, and nothing moves while all fit.
class GrowingFrames {
public:
    /// Frames of a design `designHeight` points tall, bottom-left as the layouts write them.
    explicit GrowingFrames(int designHeight) : designHeight_(designHeight) {}

    /// Adds `view`, which keeps the size its frame gives it.
    void add(QWidget& view, const Frame& frame);
    /// Adds the wrapping `label`, as tall as its text needs at its frame's width, and at least
    /// as tall as its frame.
    void addWrapping(QLabel& label, const Frame& frame);

    /// Places the views for the texts they show now, and answers the height their parent needs:
    /// the design's height, or more when the labels grew.
    int place() const;

private:
    struct Item {
        QWidget* view;
        QLabel* wrappingLabel;
        Frame frame;
    };

    int designHeight_;
    std::vector<Item> items_;
};
