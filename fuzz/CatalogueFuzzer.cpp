// The catalogue file: whatever it holds, loading gives a list of the good entries (the bad ones
// left out and named) or nothing, exactly as the format's rules read from the parsed document
// say; and the entries it gives can be shown in every skin tone, stepped through, and found by
// each of their names, keywords and shortcodes.
//
// Input: the bytes of emoji.json.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "GridChecks.h"
#include "catalogue/EmojiDataStore.h"
#include "catalogue/EmojiGrid.h"
#include "catalogue/SkinTone.h"

namespace {

using Json = nlohmann::json;

// One element as the format's rules take it.
struct Element {
    std::string emoji;
    std::string name;
    std::vector<std::string> keywords;
    std::string category;
    bool supportsSkinTone = false;
    std::vector<std::string> shortcodes;
};

std::optional<std::vector<std::string>> strings(const Json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> result;
    for (const Json& item : value) {
        if (!item.is_string()) {
            return std::nullopt;
        }
        result.push_back(item.get<std::string>());
    }
    return result;
}

// The rules, read from the whole document: an object with the three strings, the keywords and
// the Boolean, and shortcodes, when present, as strings. The reader meets the text piece by
// piece instead, and must come to the same.
std::optional<Element> elementFrom(const Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    const auto text = [&json](const char* key) -> std::optional<std::string> {
        const auto found = json.find(key);
        if (found == json.end() || !found->is_string()) {
            return std::nullopt;
        }
        return found->get<std::string>();
    };
    auto emoji = text("emoji");
    auto name = text("name");
    auto category = text("category");
    const auto keywords = json.find("keywords");
    const auto tone = json.find("supportsSkinTone");
    const auto shortcodes = json.find("shortcodes");
    if (!emoji || !name || !category || keywords == json.end() || !strings(*keywords) ||
        tone == json.end() || !tone->is_boolean() ||
        (shortcodes != json.end() && !strings(*shortcodes))) {
        return std::nullopt;
    }
    return Element{std::move(*emoji),
                   std::move(*name),
                   *strings(*keywords),
                   std::move(*category),
                   tone->get<bool>(),
                   shortcodes != json.end() ? *strings(*shortcodes) : std::vector<std::string>{}};
}

bool same(const EmojiEntry& entry, const Element& element) {
    return entry.emoji() == element.emoji && entry.name() == element.name &&
           entry.keywords() == element.keywords && entry.category() == element.category &&
           entry.supportsSkinTone() == element.supportsSkinTone &&
           entry.shortcodes() == element.shortcodes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::size_t> skipped;
    const auto entries = EmojiDataStore::decode(text, &skipped);

    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    FUZZ_CHECK(entries.has_value() == document.is_array());
    if (!entries) {
        return 0;
    }
    std::vector<std::size_t> expectedSkipped;
    std::size_t next = 0;
    for (std::size_t index = 0; index < document.size(); ++index) {
        if (const auto element = elementFrom(document[index])) {
            FUZZ_CHECK(next < entries->size() && same((*entries)[next], *element));
            ++next;
        } else {
            expectedSkipped.push_back(index);
        }
    }
    FUZZ_CHECK(next == entries->size() && skipped == expectedSkipped);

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
    FUZZ_CHECK(checkContents(EmojiGrid::contents("", recents, *entries)) >= entries->size());
    for (const EmojiEntry& entry : *entries) {
        std::vector<std::string> texts{entry.name()};
        texts.insert(texts.end(), entry.keywords().begin(), entry.keywords().end());
        texts.insert(texts.end(), entry.shortcodes().begin(), entry.shortcodes().end());
        checkFoundBy(entry, texts, *entries);
        // A name's first character alone finds only what begins with it.
        checkContents(EmojiGrid::contents(entry.name().substr(0, 1), {}, *entries));
    }
    return 0;
}
