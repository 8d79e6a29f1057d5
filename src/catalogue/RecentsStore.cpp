#include "catalogue/RecentsStore.h"

#include <algorithm>
#include <string>

#include "catalogue/SkinTone.h"
#include "catalogue/UnicodeText.h"
#include "prefs/StoredPreferences.h"

namespace RecentsStore {
namespace {

std::string withoutTrailingSkinTone(std::string_view emoji) {
    std::u32string scalars = UnicodeText::scalars(emoji);
    if (scalars.empty() || !isSkinToneModifier(scalars.back())) {
        return std::string(emoji);
    }
    scalars.pop_back();
    return UnicodeText::utf8(scalars);
}

}  // namespace

std::vector<std::string> recent() {
    // The stored list may have been edited by hand: only its first `capacity` distinct entries
    // count, however long it is.
    std::vector<std::string> recents;
    std::vector<std::string> keys;
    for (std::string& stored : prefs::recentEmoji()) {
        std::string key = UnicodeText::decomposed(stored);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            continue;
        }
        keys.push_back(std::move(key));
        recents.push_back(std::move(stored));
        if (recents.size() == capacity) {
            break;
        }
    }
    return recents;
}

void record(std::string_view emoji) {
    const std::string picked = withoutTrailingSkinTone(emoji);
    const std::string pickedKey = UnicodeText::decomposed(picked);
    std::vector<std::string> recents = recent();
    std::erase_if(recents, [&](const std::string& stored) {
        return UnicodeText::decomposed(stored) == pickedKey;
    });
    recents.insert(recents.begin(), picked);
    if (recents.size() > capacity) {
        recents.resize(capacity);
    }
    prefs::setRecentEmoji(recents);
}

}  // namespace RecentsStore
