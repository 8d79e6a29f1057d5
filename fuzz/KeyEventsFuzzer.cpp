// Key presses in the picker: any run of presses on the keyboard the tests type on (US or
// German), with any modifiers, clicks, clipboard texts and passing time, read as the panel
// reads them and handled as the picker handles them. The query stays well-formed text, the
// selection always addresses a cell of the grid, and every pick hands on an emoji.
//
// Input: one byte of setup, then steps of four bytes [what, a, b, c]:
//   setup bit 0      the German layout instead of the US one
//   setup bits 1-3   the stored skin tone: 0 to 5, 6 none stored, 7 an out-of-range value
//   setup bit 4      recents stored
//   what % 9 = 0-4   a key press: X key code a, X state b (Shift 0x1, Caps Lock 0x2,
//                    Num Lock 0x10), Qt modifiers c (bit 0 Shift, 1 Ctrl, 2 Alt, 3 Super,
//                    4 keypad)
//            = 5     a click on the cell at section a, item b (each modulo the count)
//            = 6     a * 10 ms pass
//            = 7     the picker is shown again (a odd), hidden (a % 4 = 0), or hidden and
//                    prepared for its next showing, as at start (a % 4 = 2)
//            = 8     the clipboard holds the next a bytes as text, its owner answering
//                    b * 4 ms late, or never when b is 255
#include <QGuiApplication>
#include <QKeyEvent>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "catalogue/EmojiDataStore.h"
#include "catalogue/UnicodeText.h"
#include "picker/PickerController.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/PreferenceKeys.h"
#include "ui/KeyEventTranslation.h"

namespace {

using platform::FakeKeyboardLayout;

const std::vector<EmojiEntry>& catalogue() {
    static const std::vector<EmojiEntry> entries = EmojiDataStore::load(ZEMBRIL_CATALOGUE_PATH);
    return entries;
}

class SilentView final : public PickerView {
public:
    void setQueryText(const std::string& text, const std::string&) override { queryText = text; }
    void setFooterName(const std::string&) override {}
    void reloadGridAndScrollToTop() override {}
    void setEmptyState(EmptyState state) override { emptyState = state; }
    void setCellChosen(IndexPath, bool) override {}
    void scrollCellIntoView(IndexPath) override {}
    int rowsInView() const override { return 7; }
    void centerOnActiveScreen() override {}
    void refreshColors() override {}
    void showAndTakeKeyboard() override {}
    void hideWindow() override {}

    std::string queryText;
    EmptyState emptyState = EmptyState::none;
};

bool isWellFormed(std::string_view text) {
    return UnicodeText::utf8(UnicodeText::scalars(text)) == text;
}

Qt::KeyboardModifiers qtModifiers(std::uint8_t bits) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (bits & 0x1) != 0);
    modifiers.setFlag(Qt::ControlModifier, (bits & 0x2) != 0);
    modifiers.setFlag(Qt::AltModifier, (bits & 0x4) != 0);
    modifiers.setFlag(Qt::MetaModifier, (bits & 0x8) != 0);
    modifiers.setFlag(Qt::KeypadModifier, (bits & 0x10) != 0);
    return modifiers;
}

void store(platform::FakePlatform& services, std::uint8_t setup) {
    services.keyboardLayout.use((setup & 0x1) != 0 ? FakeKeyboardLayout::Layout::german
                                                   : FakeKeyboardLayout::Layout::us);
    const int tone = (setup >> 1) & 0x7;
    if (tone <= 5) {
        services.defaults.setInteger(prefs::keys::skinTone, tone);
    } else if (tone == 7) {
        services.defaults.setInteger(prefs::keys::skinTone, 9);
    }
    if ((setup & 0x10) != 0) {
        services.defaults.setStringArray(prefs::keys::recentEmoji, {"👍", "😀", "not an emoji"});
    }
}

void checkState(const PickerController& picker, const SilentView& view) {
    FUZZ_CHECK(isWellFormed(picker.query()));
    FUZZ_CHECK(isWellFormed(view.queryText));
    const bool hasCells = !picker.sections().empty();
    FUZZ_CHECK(picker.selectedIndexPath().has_value() == hasCells);
    // With a catalogue, an empty grid only ever means that nothing matches.
    FUZZ_CHECK(view.emptyState ==
               (hasCells ? PickerView::EmptyState::none : PickerView::EmptyState::noResults));
    if (hasCells) {
        FUZZ_CHECK(picker.entryAt(picker.selectedIndexPath()) != nullptr);
    }
    for (const GridSection& section : picker.sections()) {
        FUZZ_CHECK(!section.entries.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Key events belong to a GUI application, which owns the keyboard device they name. It
    // lives until the process ends: libFuzzer exits from inside its own loop.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static const QGuiApplication* const application = new QGuiApplication(*argc, *argv);
    FUZZ_CHECK(application != nullptr);
    FUZZ_CHECK(!catalogue().empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    platform::FakePlatform services;
    store(services, data[0]);
    std::string_view steps(reinterpret_cast<const char*>(data) + 1, size - 1);

    SilentView view;
    PickerController picker(view, []() -> const std::vector<EmojiEntry>& { return catalogue(); });
    std::vector<std::string> picks;
    picker.onPaste = [&picks](const std::string& text) { picks.push_back(text); };
    picker.onCopy = [&picks](const std::string& text) { picks.push_back(text); };
    picker.present();
    checkState(picker, view);

    while (steps.size() >= 4) {
        const auto byte = [&steps](std::size_t i) { return static_cast<std::uint8_t>(steps[i]); };
        const std::uint8_t what = byte(0) % 9;
        const std::uint8_t a = byte(1);
        const std::uint8_t b = byte(2);
        const std::uint8_t c = byte(3);
        steps.remove_prefix(4);
        if (what <= 4) {
            const QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, qtModifiers(c), a, 0, b);
            picker.keyDown(keyEventFrom(event));
        } else if (what == 5 && !picker.sections().empty()) {
            // The grid reports clicks on its cells only.
            const auto& sections = picker.sections();
            const std::size_t section = a % sections.size();
            const std::size_t item = b % sections[section].entries.size();
            picker.handleClick(IndexPath{static_cast<int>(section), static_cast<int>(item)});
        } else if (what == 6) {
            services.queue.advance(std::chrono::milliseconds(a * 10));
        } else if (what == 7) {
            if ((a & 1) != 0) {
                picker.present();
            } else {
                picker.dismiss();
                if ((a & 2) != 0) {
                    picker.prepare();
                }
            }
        } else {
            const std::string_view text = steps.substr(0, a);
            steps.remove_prefix(text.size());
            services.pasteboard.set(platform::Selection::clipboard,
                                    {{platform::FakePasteboard::textFormat, std::string(text)}});
            if (b == 255) {
                services.pasteboard.hang(platform::Selection::clipboard);
            } else {
                services.pasteboard.setAnswerDelay(platform::Selection::clipboard,
                                                   std::chrono::milliseconds(b * 4));
            }
        }
        checkState(picker, view);
    }
    for (const std::string& pick : picks) {
        FUZZ_CHECK(!pick.empty() && isWellFormed(pick));
    }
    return 0;
}
