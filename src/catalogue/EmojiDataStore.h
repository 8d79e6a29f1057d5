#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/EmojiEntry.h"

// The catalogue of emoji that ships with the program.
namespace EmojiDataStore {

/// The catalogue the program ships, read once: every entry of the resource "emoji.json", in
/// file order, or none when it cannot be found, read or decoded. The program keeps one; a test
/// may make its own.
class Bundled {
public:
    /// Loaded on the first call, from any thread, and never again.
    const std::vector<EmojiEntry>& entries();

private:
    std::once_flag loaded_;
    std::vector<EmojiEntry> entries_;
};

/// The program's bundled catalogue.
const std::vector<EmojiEntry>& entries();

/// The entries in a catalogue file; empty on any failure, never a partial list.
std::vector<EmojiEntry> load(const std::filesystem::path& path);

/// The entries of a catalogue text: a JSON array of objects that each hold "emoji", "name",
/// "category" (strings), "keywords" (an array of strings) and "supportsSkinTone" (a Boolean).
/// Nothing when the text is not such an array, or any one element breaks the rules.
std::optional<std::vector<EmojiEntry>> decode(std::string_view json);

}  // namespace EmojiDataStore
