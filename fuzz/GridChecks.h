#pragma once

#include <cstddef>
#include <vector>

#include "Check.h"
#include "catalogue/EmojiGrid.h"
#include "catalogue/GridSection.h"

// What every grid the picker shows must be: no section empty, and stepping forward from the
// first cell, then back from the last, visits every cell once in order.
inline std::size_t checkGrid(const std::vector<GridSection>& sections) {
    std::size_t cells = 0;
    for (const GridSection& section : sections) {
        FUZZ_CHECK(!section.entries.empty());
        cells += section.entries.size();
    }
    if (sections.empty()) {
        return 0;
    }
    std::size_t visited = 1;
    IndexPath position{0, 0};
    FUZZ_CHECK(!EmojiGrid::indexPathBefore(position, sections));
    while (const auto next = EmojiGrid::indexPathAfter(position, sections)) {
        FUZZ_CHECK(*next > position);
        position = *next;
        ++visited;
    }
    FUZZ_CHECK(visited == cells);
    FUZZ_CHECK(position.section == static_cast<int>(sections.size()) - 1);
    FUZZ_CHECK(position.item == static_cast<int>(sections.back().entries.size()) - 1);
    while (const auto previous = EmojiGrid::indexPathBefore(position, sections)) {
        FUZZ_CHECK(*previous < position);
        position = *previous;
        --visited;
    }
    FUZZ_CHECK(visited == 1 && position == (IndexPath{0, 0}));
    return cells;
}
