#include "picker/PickerController.h"

#include <chrono>
#include <utility>

#include "catalogue/EmojiDataStore.h"
#include "catalogue/EmojiGrid.h"
#include "catalogue/RecentsStore.h"
#include "catalogue/SkinToneSettings.h"
#include "catalogue/UnicodeText.h"
#include "platform/Platform.h"

namespace {

constexpr std::string_view caret = "|";
constexpr std::chrono::milliseconds caretInterval{500};

bool hasControl(const platform::KeyEvent& event) {
    return (event.modifierFlags & platform::modifierFlag::control) != 0;
}

// The letter a Ctrl shortcut goes by: the one the key types in the current layout, or, where the
// layout types no Latin letter (Cyrillic, Greek), the one at that key's place on a Latin
// keyboard, so that Ctrl+C still copies there.
char shortcutLetter(const platform::KeyEvent& event) {
    if (const auto& characters = event.charactersIgnoringModifiers;
        characters && characters->size() == 1) {
        const char c = (*characters)[0];
        if (c >= 'a' && c <= 'z') {
            return c;
        }
        if (c >= 'A' && c <= 'Z') {
            return static_cast<char>(c - 'A' + 'a');
        }
    }
    switch (event.keyCode) {
        case platform::keyCode::a:
            return 'a';
        case platform::keyCode::c:
            return 'c';
        case platform::keyCode::v:
            return 'v';
        default:
            return 0;
    }
}

// Typed text is one user-perceived character that does not start with a control or format
// character (so Tab, Return and the like never reach the query).
bool isTypedText(const std::optional<std::string>& characters) {
    if (!characters || UnicodeText::graphemeCount(*characters) != 1) {
        return false;
    }
    const std::u32string scalars = UnicodeText::scalars(*characters);
    return !UnicodeText::isControlCharacter(scalars.front());
}

// What a one-line search field keeps of pasted text: its first line, without the control
// characters (tabs, escapes) that no key types into it.
std::string firstLineWithoutControls(std::string_view text) {
    std::u32string kept;
    for (const char32_t scalar : UnicodeText::scalars(text)) {
        if (scalar == U'\n' || scalar == U'\r' || scalar == U'\u2028' || scalar == U'\u2029') {
            break;
        }
        const bool control = scalar < 0x20 || (scalar >= 0x7F && scalar <= 0x9F);  // category Cc
        if (!control) {
            kept += scalar;
        }
    }
    return UnicodeText::utf8(kept);
}

}  // namespace

PickerController::PickerController(PickerView& view, Catalogue catalogue)
    : view_(view),
      catalogue_(catalogue ? std::move(catalogue) : Catalogue(&EmojiDataStore::entries)),
      self_(std::make_shared<PickerController*>(this)) {
    updateQueryLabel();
}

PickerController::~PickerController() = default;

const EmojiEntry* PickerController::entryAt(std::optional<IndexPath> indexPath) const {
    if (!indexPath || indexPath->section < 0 || indexPath->item < 0 ||
        indexPath->section >= static_cast<int>(sections_.size())) {
        return nullptr;
    }
    const auto& entries = sections_[static_cast<std::size_t>(indexPath->section)].entries;
    if (indexPath->item >= static_cast<int>(entries.size())) {
        return nullptr;
    }
    return &entries[static_cast<std::size_t>(indexPath->item)];
}

void PickerController::present() {
    forgetClipboardText();
    query_.clear();
    updateQueryLabel();
    pendingToneEntry_.reset();
    pendingToneAction_ = nullptr;
    rebuildGrid();
    view_.centerOnActiveScreen();
    view_.refreshColors();
    view_.showAndTakeKeyboard();
    startCaretBlink();
}

void PickerController::prepare() {
    query_.clear();
    updateQueryLabel();
    pendingToneEntry_.reset();
    pendingToneAction_ = nullptr;
    rebuildGrid();
}

void PickerController::dismiss() {
    forgetClipboardText();
    view_.hideWindow();
    stopCaretBlink();
}

void PickerController::rebuildGrid() {
    EmojiGrid::GridContents contents =
        EmojiGrid::contents(query_, RecentsStore::recent(), catalogue_());
    sections_ = std::move(contents.sections);
    const auto tone = SkinToneSettings::saved();
    if (tone && *tone != SkinTone::none) {
        for (auto& section : sections_) {
            for (auto& entry : section.entries) {
                if (entry.supportsSkinTone()) {
                    entry = entry.withEmoji(entry.glyph(*tone));
                }
            }
        }
    }
    // The best match, not merely the first cell of the first section: sections keep Unicode's
    // category order, so an exact match often sits in a later one.
    selectedIndexPath_ = contents.bestMatch;
    view_.reloadGridAndScrollToTop();
    if (selectedIndexPath_ && *selectedIndexPath_ != IndexPath{0, 0}) {
        view_.scrollCellIntoView(*selectedIndexPath_);
    }
    if (!sections_.empty()) {
        view_.setEmptyState(PickerView::EmptyState::none);
    } else {
        // Without a catalogue no query finds anything: the user has to know why.
        view_.setEmptyState(catalogue_().empty() ? PickerView::EmptyState::noCatalogue
                                                 : PickerView::EmptyState::noResults);
    }
    updateFooterName();
}

void PickerController::move(std::optional<IndexPath> target) {
    if (!target || target == selectedIndexPath_) {
        return;
    }
    if (selectedIndexPath_) {
        view_.setCellChosen(*selectedIndexPath_, false);
    }
    selectedIndexPath_ = target;
    view_.setCellChosen(*target, true);
    view_.scrollCellIntoView(*target);
    updateFooterName();
}

void PickerController::clearQuery() {
    if (query_.empty()) {
        return;
    }
    query_.clear();
    updateQueryLabel();
    rebuildGrid();
}

void PickerController::updateQueryLabel() {
    if (pendingToneEntry_) {
        const std::string& emoji = pendingToneEntry_->emoji();
        view_.setQueryText(tr("Skin tone for %1").arg(QString::fromStdString(emoji)).toStdString(),
                           emoji);
        return;
    }
    std::string text = query_.empty() ? tr("Type to search…").toStdString() : query_;
    if (caretVisible_) {
        text += caret;
    }
    view_.setQueryText(text, std::string());
}

void PickerController::updateFooterName() {
    const EmojiEntry* selected = entryAt(selectedIndexPath_);
    view_.setFooterName(selected != nullptr ? selected->displayName() : std::string());
}

void PickerController::startCaretBlink() {
    stopCaretBlink();
    caretVisible_ = true;
    updateQueryLabel();
    std::weak_ptr<PickerController*> weak = self_;
    caretTimer_ = platform::mainQueue().scheduleRepeating(caretInterval, [weak] {
        if (const auto self = weak.lock()) {
            PickerController& controller = **self;
            controller.caretVisible_ = !controller.caretVisible_;
            controller.updateQueryLabel();
        }
    });
}

void PickerController::stopCaretBlink() {
    if (caretTimer_) {
        caretTimer_->invalidate();
        caretTimer_.reset();
    }
}

PickerController::Delivery PickerController::pasteDelivery() {
    std::weak_ptr<PickerController*> weak = self_;
    return [weak](const std::string& text) {
        if (const auto self = weak.lock(); self && (*self)->onPaste) {
            (*self)->onPaste(text);
        }
    };
}

PickerController::Delivery PickerController::copyDelivery() {
    std::weak_ptr<PickerController*> weak = self_;
    return [weak](const std::string& text) {
        if (const auto self = weak.lock(); self && (*self)->onCopy) {
            (*self)->onCopy(text);
        }
    };
}

void PickerController::pick(const EmojiEntry& entry, const Delivery& delivery) {
    const auto tone = SkinToneSettings::saved();
    if (entry.supportsSkinTone() && !tone) {
        presentToneChoice(entry, delivery);
        return;
    }
    delivery(entry.glyph(tone.value_or(SkinTone::none)));
}

void PickerController::handleClick(IndexPath indexPath) {
    move(indexPath);
    if (pendingToneEntry_) {
        chooseTone(indexPath.item);
        return;
    }
    if (const EmojiEntry* entry = entryAt(indexPath)) {
        pick(EmojiEntry(*entry), pasteDelivery());
    }
}

void PickerController::appendTyped(const std::string& text) {
    query_ += text;
    updateQueryLabel();
    rebuildGrid();
}

void PickerController::deleteLastCharacter() {
    query_ = UnicodeText::withoutLastCharacter(query_);
    updateQueryLabel();
    rebuildGrid();
}

bool PickerController::keyDown(const platform::KeyEvent& event) {
    if (awaitingClipboardText_) {
        keysAwaitingClipboard_.push_back(event);
        return true;
    }
    if (pendingToneEntry_) {
        handleToneChoiceKeyDown(event);
        return true;
    }
    if (hasControl(event) && handleControlKey(event)) {
        return true;
    }
    if (isNavigationKey(event.keyCode)) {
        move(navigationTarget(event.keyCode));
        return true;
    }
    switch (event.keyCode) {
        case platform::keyCode::returnKey:
        case platform::keyCode::keypadEnter:
            if (const EmojiEntry* selected = entryAt(selectedIndexPath_)) {
                pick(EmojiEntry(*selected), pasteDelivery());
            }
            return true;
        case platform::keyCode::deleteKey:
            if (query_.empty()) {
                return true;
            }
            if (hasControl(event)) {
                clearQuery();
            } else {
                deleteLastCharacter();
            }
            return true;
        case platform::keyCode::escape:
            dismiss();
            return true;
        default:
            // A key with Ctrl is a command, never typing, whether the picker knows it or not.
            if (hasControl(event) || !isTypedText(event.charactersIgnoringModifiers)) {
                return false;
            }
            appendTyped(*event.charactersIgnoringModifiers);
            return true;
    }
}

bool PickerController::handleControlKey(const platform::KeyEvent& event) {
    switch (shortcutLetter(event)) {
        case 'a':
            clearQuery();
            return true;
        case 'c':
            if (const EmojiEntry* selected = entryAt(selectedIndexPath_)) {
                pick(EmojiEntry(*selected), copyDelivery());
            }
            return true;
        case 'v':
            pasteClipboardText();
            return true;
        default:
            return false;
    }
}

void PickerController::pasteClipboardText() {
    awaitingClipboardText_ = true;
    std::weak_ptr<PickerController*> weak = self_;
    platform::pasteboard().readText(
        platform::Selection::clipboard,
        [weak, showing = showing_](const std::optional<std::string>& text) {
            if (const auto self = weak.lock(); self && (*self)->showing_ == showing) {
                (*self)->clipboardTextArrived(text);
            }
        });
}

void PickerController::clipboardTextArrived(const std::optional<std::string>& text) {
    awaitingClipboardText_ = false;
    const std::string line = text ? firstLineWithoutControls(*text) : std::string();
    if (!line.empty()) {
        appendTyped(line);
    }
    // A key among them may close the picker, or be another Ctrl+V that the rest then wait for.
    const std::vector<platform::KeyEvent> keys = std::exchange(keysAwaitingClipboard_, {});
    const std::uint64_t showing = showing_;
    for (const auto& key : keys) {
        if (showing_ != showing) {
            break;
        }
        keyDown(key);
    }
}

void PickerController::forgetClipboardText() {
    ++showing_;
    awaitingClipboardText_ = false;
    keysAwaitingClipboard_.clear();
}
