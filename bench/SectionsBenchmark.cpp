// The grid's sections are rebuilt on the main thread after every keystroke that changes the
// query, with the stored recents of a picker in daily use: in English, with shortcodes and
// emoticons, and with the user's language loaded beside English.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/EmojiDataStore.h"
#include "catalogue/EmojiGrid.h"

namespace {

constexpr std::size_t recentCount = 18;
const std::string resources = ZEMBRIL_RESOURCES_PATH;

const std::vector<EmojiEntry>& catalogueIn(const std::string& language) {
    static std::map<std::string, std::vector<EmojiEntry>> catalogues;
    auto found = catalogues.find(language);
    if (found == catalogues.end()) {
        std::vector<EmojiEntry> entries = EmojiDataStore::load(resources + "/emoji.json");
        if (!language.empty()) {
            auto annotations =
                EmojiDataStore::loadLanguage(resources + "/languages/" + language + ".json");
            entries = annotations ? EmojiLanguages::localized(entries, std::move(*annotations))
                                  : std::vector<EmojiEntry>{};
        }
        found = catalogues.emplace(language, std::move(entries)).first;
    }
    return found->second;
}

// Spread through the whole catalogue, so that resolving them does not stop early.
std::vector<std::string> recentEmoji(const std::vector<EmojiEntry>& entries) {
    std::vector<std::string> recents;
    for (std::size_t i = 0; i < recentCount; ++i) {
        recents.push_back(entries[(2 * i + 1) * entries.size() / (2 * recentCount)].emoji());
    }
    return recents;
}

// What the picker computes per keystroke: the sections and the best match among them.
void sections(benchmark::State& state, const std::string& language, const std::string& query) {
    const std::vector<EmojiEntry>& entries = catalogueIn(language);
    if (entries.empty()) {
        state.SkipWithError("the catalogue did not load");
        return;
    }
    const std::vector<std::string> recents = recentEmoji(entries);
    for (auto _ : state) {
        EmojiGrid::GridContents result = EmojiGrid::contents(query, recents, entries);
        benchmark::DoNotOptimize(result);
    }
}

[[maybe_unused]] const bool registered = [] {
    const std::vector<std::pair<std::string, std::vector<std::string>>> runs = {
        {"", {"", "c", "cat", "face", "smiling cat", "\u00FC", ":", ":joy", ":+1:", ":)"}},
        {"de", {"", "k", "katze", "gesicht", "cat", "\u00FC", ":joy", "rotes herz"}},
        {"ja", {"\u306D", "\u306D\u3053", "\u732B", "cat"}},
    };
    for (const auto& [language, queries] : runs) {
        // Loaded before any benchmark runs, as the program loads its catalogue at start. Loaded
        // after the picker benchmarks have churned the heap, the entries would lie scattered
        // through it, as in no running program, and a search would mostly wait on memory.
        catalogueIn(language);
        for (const std::string& query : queries) {
            const std::string name =
                "BM_Sections/" + (language.empty() ? std::string() : language + "/") + query;
            benchmark::RegisterBenchmark(name.c_str(), sections, language, query)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
