// The catalogue is read and decoded on the main thread when the picker first opens, with the
// user's language when the resources have it, and filtered by what the emoji font draws.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "OffscreenApplication.h"
#include "catalogue/EmojiDataStore.h"
#include "picker/DrawableEmoji.h"

namespace {

const std::string resources = ZEMBRIL_RESOURCES_PATH;

std::vector<EmojiEntry> loadIn(const std::string& language) {
    std::vector<EmojiEntry> entries = EmojiDataStore::load(resources + "/emoji.json");
    if (language.empty()) {
        return entries;
    }
    auto annotations = EmojiDataStore::loadLanguage(resources + "/languages/" + language + ".json");
    return annotations ? EmojiLanguages::localized(entries, std::move(*annotations))
                       : std::vector<EmojiEntry>{};
}

void catalogueLoad(benchmark::State& state, const std::string& language) {
    for (auto _ : state) {
        std::vector<EmojiEntry> entries = loadIn(language);
        if (entries.empty()) {
            state.SkipWithError("the catalogue did not load");
            return;
        }
        // The program keeps its catalogue for good: freeing it is no part of the cost.
        state.PauseTiming();
        entries = {};
        state.ResumeTiming();
    }
}

// What the emoji font draws: asked of the font once per font, read from the cache after that.
void drawableEmoji(benchmark::State& state, bool cached) {
    ensureOffscreenApplication();
    const std::vector<EmojiEntry> entries = loadIn("de");
    const QTemporaryDir folder;
    const std::filesystem::path cache = folder.path().toStdString() + "/emoji-font.json";
    DrawableEmoji::filtered(entries, cache);
    for (auto _ : state) {
        auto shown = DrawableEmoji::filtered(entries, cached ? std::optional(cache) : std::nullopt);
        benchmark::DoNotOptimize(shown);
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const std::string language : {"", "de", "ja"}) {
        benchmark::RegisterBenchmark(
            (language.empty() ? std::string("BM_CatalogueLoad") : "BM_CatalogueLoad/" + language)
                .c_str(),
            catalogueLoad, language)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_DrawableEmoji/asked", drawableEmoji, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DrawableEmoji/cached", drawableEmoji, true)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
