// The catalogue file: whatever it holds, loading gives a list of the good entries (the bad ones
// left out and named) or nothing, and the entries it gives can be searched, shown in every skin
// tone and stepped through.
//
// Input: the bytes of emoji.json.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "GridChecks.h"
#include "catalogue/EmojiDataStore.h"
#include "catalogue/EmojiGrid.h"
#include "catalogue/SkinTone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::size_t> skipped;
    const auto entries = EmojiDataStore::decode(
        std::string_view(reinterpret_cast<const char*>(data), size), &skipped);
    if (!entries) {
        return 0;
    }
    for (const EmojiEntry& entry : *entries) {
        FUZZ_CHECK(entry.glyph(SkinTone::none) == entry.emoji());
        for (const SkinTone tone : SkinTone::allCases) {
            const std::string glyph = entry.glyph(tone);
            FUZZ_CHECK(entry.supportsSkinTone() || glyph == entry.emoji());
        }
        (void)entry.emojiKey();
        (void)entry.categoryKey();
    }
    std::vector<std::string> recents;
    for (const EmojiEntry& entry : *entries) {
        if (recents.size() < 3) {
            recents.push_back(entry.emoji());
        }
    }
    const auto all = EmojiGrid::sections("", recents, *entries);
    FUZZ_CHECK(checkGrid(all) >= entries->size());
    // Each entry's name as the query, and its first character alone.
    for (const EmojiEntry& entry : *entries) {
        checkGrid(EmojiGrid::sections(entry.name(), {}, *entries));
        checkGrid(EmojiGrid::sections(entry.name().substr(0, 1), {}, *entries));
    }
    return 0;
}
