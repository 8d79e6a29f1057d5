#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/EmojiEntry.h"
#include "catalogue/GridSection.h"
#include "catalogue/IndexPath.h"

// What the picker's grid shows, and how its selection steps through it.
namespace EmojiGrid {

/// Title of the section of recently used emoji.
inline constexpr std::string_view recentsTitle = "Recently Used";

/// With an empty query: the resolved recents under "Recently Used" (when any resolve), then one
/// section per category in order of first appearance, titled in the user's language. Otherwise
/// the entries whose name or a keyword, in English or the user's language, matches the query,
/// or whose shortcode matches it less its colons (":joy:" or ":joy" finds "joy"), best first, in
/// their category sections; a one-character query keeps only texts that equal or begin with
/// it. No section is ever empty.
std::vector<GridSection> sections(std::string_view query,
                                  const std::vector<std::string>& recentEmoji,
                                  const std::vector<EmojiEntry>& allEntries);

/// The sections, and where the selection goes after the query changed.
struct GridContents {
    std::vector<GridSection> sections;
    /// With an empty query the first cell. Otherwise the entry whose name or shortcode equals
    /// the query, else whose name or shortcode begins with it, else whose keyword equals it, else
    /// whose keyword begins with it, else any (a query that begins with ":" counts keywords,
    /// where the emoticons are, as names); among equals the one with the shortest name shown,
    /// then the earliest in the grid. Nothing without sections.
    std::optional<IndexPath> bestMatch;
};

/// The sections for `query`, as `sections` gives them, and the best match among them.
GridContents contents(std::string_view query, const std::vector<std::string>& recentEmoji,
                      const std::vector<EmojiEntry>& allEntries);

/// The position before `position`, stepping back across sections; nothing at the very start.
/// `position` must address an entry of `sections`, and no section may be empty.
std::optional<IndexPath> indexPathBefore(IndexPath position,
                                         const std::vector<GridSection>& sections);
/// The position after `position`, stepping on across sections; nothing at the very end.
/// `position` must address an entry of `sections`, and no section may be empty.
std::optional<IndexPath> indexPathAfter(IndexPath position,
                                        const std::vector<GridSection>& sections);

}  // namespace EmojiGrid
