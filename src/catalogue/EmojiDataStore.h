#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/EmojiEntry.h"
#include "catalogue/EmojiLanguage.h"

// The catalogue of emoji that ships with the program.
namespace EmojiDataStore {

/// The catalogue the program ships, read once: every entry of the resource "emoji.json", in
/// file order, or none when it cannot be found, read or decoded; in the user's language too,
/// where the resources have a language file for it. The program keeps one; a test may make its
/// own.
class Bundled {
public:
    /// In the languages the environment names (platform::userLanguages), read at the first load.
    Bundled() = default;
    /// In `languages`, named as the environment names them, most preferred first.
    explicit Bundled(std::vector<std::string> languages) : languages_(std::move(languages)) {}

    /// Loaded on the first call, from any thread, and never again.
    const std::vector<EmojiEntry>& entries();

private:
    std::optional<std::vector<std::string>> languages_;
    std::once_flag loaded_;
    std::vector<EmojiEntry> entries_;
};

/// The program's bundled catalogue.
const std::vector<EmojiEntry>& entries();

/// The entries in a catalogue file; empty on any failure, never a partial list.
std::vector<EmojiEntry> load(const std::filesystem::path& path);

/// The language in a language file; nothing when it cannot be read or decoded.
std::optional<EmojiLanguage> loadLanguage(const std::filesystem::path& path);

/// The first of `userLanguages` (named as the environment names them) that the resources have a
/// good language file for; nothing for English and for languages CLDR does not annotate.
std::optional<EmojiLanguage> bundledLanguage(const std::vector<std::string>& userLanguages);

/// The entries of a catalogue text: a JSON array of objects that each hold "emoji", "name",
/// "category" (strings), "keywords" (an array of strings) and "supportsSkinTone" (a Boolean).
/// Nothing when the text is not such an array, or any one element breaks the rules.
std::optional<std::vector<EmojiEntry>> decode(std::string_view json);

}  // namespace EmojiDataStore
