// The picker on the main thread: one typed character (rebuild, relayout, painting what is in
// view), and a presentation up to its first painted frame. Painting is on Qt's offscreen
// platform, so the figures leave out the display server.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "OffscreenApplication.h"
#include "catalogue/EmojiDataStore.h"
#include "picker/DrawableEmoji.h"
#include "picker/PickerPanel.h"
#include "platform/fake/FakePlatform.h"
#include "prefs/PreferenceKeys.h"

namespace {

const std::vector<EmojiEntry>& catalogue() {
    static const std::vector<EmojiEntry> entries = EmojiDataStore::load(ZEMBRIL_CATALOGUE_PATH);
    return entries;
}

// A picker in daily use: recents stored, the catalogue loaded, the panel made.
struct PickerInUse {
    PickerInUse() {
        fake.defaults.setStringArray(prefs::keys::recentEmoji,
                                     {"😀", "❤️", "👍", "😂", "🎉", "🙏", "🔥", "😊", "🥲", "👋", "✨",
                                      "🐱", "🇫🇷", "☕", "🍕", "🚀", "💡", "✅"});
        fake.defaults.setInteger(prefs::keys::skinTone, 3);
    }
    platform::FakePlatform fake;
    PickerPanel panel{catalogue};
};

void press(PickerPanel& panel, std::uint16_t keyCode, std::optional<std::string> characters) {
    panel.controller().keyDown(platform::KeyEvent{keyCode, 0, std::move(characters)});
    panel.repaint();
}

void BM_PickerKeystroke(benchmark::State& state) {
    ensureOffscreenApplication();
    PickerInUse picker;
    picker.panel.present();
    picker.panel.repaint();
    // One keystroke an iteration, round the sequence "c", "ca", "cat", "ca", "c", "".
    int step = 0;
    for (auto _ : state) {
        if (step < 3) {
            press(picker.panel, 0, std::string(1, "cat"[step]));
        } else {
            press(picker.panel, platform::keyCode::deleteKey, std::nullopt);
        }
        step = (step + 1) % 6;
    }
}
BENCHMARK(BM_PickerKeystroke)->Unit(benchmark::kMillisecond);

void BM_PickerPresent(benchmark::State& state) {
    ensureOffscreenApplication();
    PickerInUse picker;
    picker.panel.present();
    picker.panel.repaint();
    for (auto _ : state) {
        picker.panel.dismiss();
        picker.panel.present();
        picker.panel.repaint();
    }
}
BENCHMARK(BM_PickerPresent)->Unit(benchmark::kMillisecond);

// The very first presentation of a process also reads and decodes the catalogue.
void BM_PickerFirstPresent(benchmark::State& state) {
    ensureOffscreenApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto fake = std::make_unique<platform::FakePlatform>();
        std::vector<EmojiEntry> loaded;
        bool isLoaded = false;
        auto panel = std::make_unique<PickerPanel>([&]() -> const std::vector<EmojiEntry>& {
            if (!isLoaded) {
                loaded = EmojiDataStore::load(ZEMBRIL_CATALOGUE_PATH);
                isLoaded = true;
            }
            return loaded;
        });
        state.ResumeTiming();
        panel->present();
        panel->repaint();
        state.PauseTiming();
        panel.reset();
        fake.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PickerFirstPresent)->Unit(benchmark::kMillisecond);

// The program's own first presentation for a German user: the catalogue with the German file
// beside it, less what the emoji font cannot draw, which a start after the first reads from its
// cache.
void BM_PickerFirstPresentInGerman(benchmark::State& state) {
    ensureOffscreenApplication();
    const QTemporaryDir cacheFolder;
    const std::filesystem::path fontCache = cacheFolder.path().toStdString() + "/emoji-font.json";
    for (auto _ : state) {
        state.PauseTiming();
        auto fake = std::make_unique<platform::FakePlatform>();
        fake->resources.folder = ZEMBRIL_RESOURCES_PATH;
        EmojiDataStore::Bundled bundled({"de_DE", "de"});
        std::vector<EmojiEntry> shown;
        bool isLoaded = false;
        auto panel = std::make_unique<PickerPanel>([&]() -> const std::vector<EmojiEntry>& {
            if (!isLoaded) {
                shown = DrawableEmoji::filtered(bundled.entries(), fontCache);
                isLoaded = true;
            }
            return shown;
        });
        state.ResumeTiming();
        panel->present();
        panel->repaint();
        state.PauseTiming();
        const bool loaded = !shown.empty();
        panel.reset();
        fake.reset();
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the catalogue did not load");
            break;
        }
    }
}
BENCHMARK(BM_PickerFirstPresentInGerman)->Unit(benchmark::kMillisecond);

}  // namespace
