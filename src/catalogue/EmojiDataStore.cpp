#include "catalogue/EmojiDataStore.h"

#include <nlohmann/json.hpp>

#include "platform/FileReading.h"
#include "platform/Platform.h"
#include "platform/UserLanguages.h"

namespace EmojiDataStore {
namespace {

using Json = nlohmann::json;

// Far beyond any catalogue (today's is under 1 MB): a file this large is not one.
constexpr off_t maximumFileSize = 64 * 1024 * 1024;

// One field of an element as the parser met it; a key given twice counts as given last.
template <typename Value>
struct Field {
    enum class State { missing, wrongType, given };
    State state = State::missing;
    Value value{};

    void give(Value given) {
        state = State::given;
        value = std::move(given);
    }
    void refuse() {
        state = State::wrongType;
        value = Value{};
    }
    bool given() const { return state == State::given; }
};

// Reads the catalogue as the parser meets it, without building the document first: the
// catalogue is read while the picker first opens, and a document of it would cost three times
// as much. Each element is checked when it closes, by the key table; one that breaks it is left
// out, and its position noted in `skipped` when given.
class CatalogueReader final : public nlohmann::json_sax<Json> {
public:
    explicit CatalogueReader(std::vector<std::size_t>* skipped) : skipped_(skipped) {}

    std::optional<std::vector<EmojiEntry>> take() {
        if (!done_) {
            return std::nullopt;
        }
        return std::move(entries_);
    }

    bool start_array(std::size_t) override {
        if (skipping_ > 0) {
            ++skipping_;
            return true;
        }
        switch (place_) {
            case Place::outside:
                place_ = Place::catalogue;
                return true;
            case Place::catalogue:
                skipElement();  // an array, not an object
                ++skipping_;
                return true;
            case Place::value:
                if (key_ == Key::keywords || key_ == Key::shortcodes) {
                    place_ = Place::strings;
                    strings_.clear();
                    stringsValid_ = true;
                    return true;
                }
                skipValue();
                ++skipping_;
                return true;
            case Place::strings:
                stringsValid_ = false;
                ++skipping_;
                return true;
            default:
                return false;
        }
    }
    bool end_array() override {
        if (skipping_ > 0) {
            return endSkipped();
        }
        if (place_ == Place::strings) {
            Field<std::vector<std::string>>& field =
                key_ == Key::keywords ? element_.keywords : element_.shortcodes;
            if (stringsValid_) {
                field.give(std::move(strings_));
            } else {
                field.refuse();
            }
            strings_ = {};
            place_ = Place::element;
            return true;
        }
        if (place_ == Place::catalogue) {
            place_ = Place::outside;
            done_ = true;
            return true;
        }
        return false;
    }
    bool start_object(std::size_t) override {
        if (skipping_ > 0) {
            ++skipping_;
            return true;
        }
        switch (place_) {
            case Place::catalogue:
                place_ = Place::element;
                element_ = {};
                return true;
            case Place::value:
                skipValue();
                ++skipping_;
                return true;
            case Place::strings:
                stringsValid_ = false;
                ++skipping_;
                return true;
            default:
                return false;  // a top level that is not an array
        }
    }
    bool key(string_t& name) override {
        if (skipping_ == 0) {
            key_ = keyNamed(name);
            place_ = Place::value;
        }
        return true;
    }
    bool end_object() override {
        if (skipping_ > 0) {
            return endSkipped();
        }
        if (place_ != Place::element) {
            return false;
        }
        place_ = Place::catalogue;
        if (!element_.complete()) {
            skipElement();
            return true;
        }
        ++index_;
        entries_.emplace_back(std::move(element_.emoji.value), std::move(element_.name.value),
                              std::move(element_.keywords.value),
                              std::move(element_.category.value), element_.supportsSkinTone.value,
                              std::move(element_.shortcodes.value));
        return true;
    }
    bool string(string_t& value) override {
        if (skipping_ > 0) {
            return true;
        }
        if (place_ == Place::strings) {
            strings_.push_back(std::move(value));
            return true;
        }
        if (place_ == Place::catalogue) {
            skipElement();
            return true;
        }
        if (place_ != Place::value) {
            return false;
        }
        switch (key_) {
            case Key::emoji:
                element_.emoji.give(std::move(value));
                break;
            case Key::name:
                element_.name.give(std::move(value));
                break;
            case Key::category:
                element_.category.give(std::move(value));
                break;
            default:
                skipValue();
                break;
        }
        place_ = Place::element;
        return true;
    }
    bool boolean(bool value) override {
        if (skipping_ > 0) {
            return true;
        }
        if (place_ == Place::value && key_ == Key::supportsSkinTone) {
            element_.supportsSkinTone.give(value);
            place_ = Place::element;
            return true;
        }
        return scalar();
    }
    bool null() override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    enum class Place { outside, catalogue, element, value, strings };
    enum class Key { emoji, name, keywords, category, supportsSkinTone, shortcodes, other };

    struct Element {
        Field<std::string> emoji;
        Field<std::string> name;
        Field<std::vector<std::string>> keywords;
        Field<std::string> category;
        Field<bool> supportsSkinTone;
        // Shortcodes came later: a catalogue without them is whole, one with others than
        // strings is not.
        Field<std::vector<std::string>> shortcodes;

        bool complete() const {
            return emoji.given() && name.given() && keywords.given() && category.given() &&
                   supportsSkinTone.given() &&
                   shortcodes.state != Field<std::vector<std::string>>::State::wrongType;
        }
    };

    static Key keyNamed(const std::string& name) {
        if (name == "emoji") {
            return Key::emoji;
        }
        if (name == "name") {
            return Key::name;
        }
        if (name == "keywords") {
            return Key::keywords;
        }
        if (name == "category") {
            return Key::category;
        }
        if (name == "supportsSkinTone") {
            return Key::supportsSkinTone;
        }
        return name == "shortcodes" ? Key::shortcodes : Key::other;
    }

    // The value of the current key is not what that key takes (or the key is not ours).
    void skipValue() {
        switch (key_) {
            case Key::emoji:
                element_.emoji.refuse();
                break;
            case Key::name:
                element_.name.refuse();
                break;
            case Key::keywords:
                element_.keywords.refuse();
                break;
            case Key::category:
                element_.category.refuse();
                break;
            case Key::supportsSkinTone:
                element_.supportsSkinTone.refuse();
                break;
            case Key::shortcodes:
                element_.shortcodes.refuse();
                break;
            case Key::other:
                break;
        }
        place_ = Place::element;
    }
    bool scalar() {
        if (skipping_ > 0) {
            return true;
        }
        if (place_ == Place::strings) {
            stringsValid_ = false;
            return true;
        }
        if (place_ == Place::catalogue) {
            skipElement();
            return true;
        }
        if (place_ != Place::value) {
            return false;
        }
        skipValue();
        return true;
    }
    // The element at `index_` is no entry.
    void skipElement() {
        if (skipped_ != nullptr) {
            skipped_->push_back(index_);
        }
        ++index_;
    }
    bool endSkipped() {
        --skipping_;
        return true;
    }

    Place place_ = Place::outside;
    Key key_ = Key::other;
    int skipping_ = 0;
    Element element_;
    std::vector<std::string> strings_;
    bool stringsValid_ = true;
    bool done_ = false;
    std::vector<EmojiEntry> entries_;
    std::size_t index_ = 0;
    std::vector<std::size_t>* skipped_;
};

}  // namespace

std::optional<std::vector<EmojiEntry>> decode(std::string_view json,
                                              std::vector<std::size_t>* skipped) {
    std::vector<std::size_t> found;
    CatalogueReader reader(&found);
    if (!Json::sax_parse(json, &reader)) {
        return std::nullopt;
    }
    auto entries = reader.take();
    if (entries && skipped != nullptr) {
        skipped->insert(skipped->end(), found.begin(), found.end());
    }
    return entries;
}

std::vector<EmojiEntry> load(const std::filesystem::path& path, LoadReport* report) {
    LoadReport found;
    found.path = path;
    const platform::FileRead contents = platform::readFile(path, std::nullopt, maximumFileSize);
    std::optional<std::vector<EmojiEntry>> entries;
    if (contents.status != platform::FileRead::Status::read) {
        found.failure = LoadReport::Failure::unreadable;
        found.error = contents.error;
    } else {
        entries = decode(contents.bytes, &found.skipped);
        if (!entries) {
            found.failure = LoadReport::Failure::notACatalogue;
        }
    }
    if (report != nullptr) {
        *report = std::move(found);
    }
    return entries ? std::move(*entries) : std::vector<EmojiEntry>{};
}

std::optional<EmojiLanguage> loadLanguage(const std::filesystem::path& path) {
    const platform::FileRead contents = platform::readFile(path, std::nullopt, maximumFileSize);
    if (contents.status != platform::FileRead::Status::read) {
        return std::nullopt;
    }
    return EmojiLanguages::decode(contents.bytes);
}

std::optional<EmojiLanguage> bundledLanguage(const std::vector<std::string>& userLanguages) {
    for (const std::string& id : EmojiLanguages::candidates(userLanguages)) {
        if (const auto path = platform::resources().pathForResource("languages/" + id, "json")) {
            // A broken file costs its language, not the next one the user reads.
            if (auto language = loadLanguage(*path)) {
                return language;
            }
        }
    }
    return std::nullopt;
}

void Bundled::load() {
    // Threads that race to the first call wait for the one that loads and share its list.
    std::call_once(loaded_, [this] {
        const auto path = platform::resources().pathForResource("emoji", "json");
        if (!path) {
            report_.failure = LoadReport::Failure::notFound;
            return;
        }
        entries_ = EmojiDataStore::load(*path, &report_);
        if (entries_.empty()) {
            return;
        }
        auto language = bundledLanguage(languages_ ? *languages_ : platform::userLanguages());
        if (language) {
            entries_ = EmojiLanguages::localized(entries_, std::move(*language));
        }
    });
}

const std::vector<EmojiEntry>& Bundled::entries() {
    load();
    return entries_;
}

const LoadReport& Bundled::report() {
    load();
    return report_;
}

namespace {

Bundled& bundled() {
    static Bundled catalogue;
    return catalogue;
}

}  // namespace

const std::vector<EmojiEntry>& entries() {
    return bundled().entries();
}

const LoadReport& report() {
    return bundled().report();
}

}  // namespace EmojiDataStore
