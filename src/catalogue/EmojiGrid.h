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

/// Where the selection goes after the query changed: the entry of `sections` (as `sections`
/// gave them for `query`) with the highest score, then the shortest name shown, then the
/// earliest; the first cell for an empty query; nothing without sections.
std::optional<IndexPath> bestMatch(std::string_view query,
                                   const std::vector<GridSection>& sections);

/// The position before `position`, stepping back across sections; nothing at the very start.
/// `position` must address an entry of `sections`, and no section may be empty.
std::optional<IndexPath> indexPathBefore(IndexPath position,
                                         const std::vector<GridSection>& sections);
/// The position after `position`, stepping on across sections; nothing at the very end.
/// `position` must address an entry of `sections`, and no section may be empty.
std::optional<IndexPath> indexPathAfter(IndexPath position,
                                        const std::vector<GridSection>& sections);

}  // namespace EmojiGrid
