#pragma once

#include <cstddef>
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

/// What went wrong when a catalogue was loaded, for the log and the picker.
struct LoadReport {
    enum class Failure {
        none,
        /// The program has no catalogue among its resources.
        notFound,
        /// The file could not be read.
        unreadable,
        /// The file is not a JSON array.
        notACatalogue,
    };
    Failure failure = Failure::none;
    /// The file, when one was found.
    std::filesystem::path path;
    /// Why the file could not be read: an errno value, 0 when it is no regular file or too large.
    int error = 0;
    /// The positions in the array of the elements that broke the rules and were left out.
    std::vector<std::size_t> skipped;
};

/// The catalogue the program ships, read once: every good entry of the resource "emoji.json",
/// in file order, or none when it cannot be found, read or decoded; in the user's language too,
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
    /// What went wrong with that load; loads first when needed.
    const LoadReport& report();

private:
    void load();

    std::optional<std::vector<std::string>> languages_;
    std::once_flag loaded_;
    std::vector<EmojiEntry> entries_;
    LoadReport report_;
};

/// The program's bundled catalogue.
const std::vector<EmojiEntry>& entries();
/// What went wrong with loading the program's bundled catalogue.
const LoadReport& report();

/// The good entries in a catalogue file; none when it cannot be read or decoded. What went
/// wrong goes to `report` when given.
std::vector<EmojiEntry> load(const std::filesystem::path& path, LoadReport* report = nullptr);

/// The language in a language file; nothing when it cannot be read or decoded.
std::optional<EmojiLanguage> loadLanguage(const std::filesystem::path& path);

/// The first of `userLanguages` (named as the environment names them) that the resources have a
/// good language file for; nothing for English and for languages CLDR does not annotate.
std::optional<EmojiLanguage> bundledLanguage(const std::vector<std::string>& userLanguages);

/// The entries of a catalogue text: a JSON array of objects that each hold "emoji", "name",
/// "category" (strings), "keywords" (an array of strings) and "supportsSkinTone" (a Boolean).
/// An element that breaks these rules is left out, and its position added to `skipped` when
/// given. Nothing when the text is not a JSON array.
std::optional<std::vector<EmojiEntry>> decode(std::string_view json,
                                              std::vector<std::size_t>* skipped = nullptr);

}  // namespace EmojiDataStore
