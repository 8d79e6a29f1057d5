#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Check.h"
#include "catalogue/EmojiEntry.h"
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

// A grid as a query leaves it, and the cell the picker selects in it: one of its cells, or
// nothing when it has none.
inline std::size_t checkContents(const EmojiGrid::GridContents& contents) {
    const std::size_t cells = checkGrid(contents.sections);
    FUZZ_CHECK(contents.bestMatch.has_value() == (cells > 0));
    if (contents.bestMatch) {
        const auto [section, item] = *contents.bestMatch;
        FUZZ_CHECK(section >= 0 && static_cast<std::size_t>(section) < contents.sections.size());
        const auto& entries = contents.sections[static_cast<std::size_t>(section)].entries;
        FUZZ_CHECK(item >= 0 && static_cast<std::size_t>(item) < entries.size());
    }
    return cells;
}

// Whether the grid shows `entry`.
inline bool shows(const std::vector<GridSection>& sections, const EmojiEntry& entry) {
    for (const GridSection& section : sections) {
        for (const EmojiEntry& shown : section.entries) {
            if (shown.emoji() == entry.emoji() && shown.name() == entry.name() &&
                shown.category() == entry.category()) {
                return true;
            }
        }
    }
    return false;
}

// Whatever an entry is called or associated with finds it: each of `texts` typed whole as the
// query shows the entry, and its shortcodes find it typed with their colons too.
inline void checkFoundBy(const EmojiEntry& entry, const std::vector<std::string>& texts,
                         const std::vector<EmojiEntry>& catalogue) {
    for (const std::string& text : texts) {
        const auto contents = EmojiGrid::contents(text, {}, catalogue);
        checkContents(contents);
        FUZZ_CHECK(shows(contents.sections, entry));
    }
    for (const std::string& shortcode : entry.shortcodes()) {
        if (shortcode.empty()) {
            continue;
        }
        const auto contents = EmojiGrid::contents(":" + shortcode + ":", {}, catalogue);
        checkContents(contents);
        FUZZ_CHECK(shows(contents.sections, entry));
    }
}
