// zembril-picker: opens the picker alone on the current display, with the real catalogue and
// your own preferences, and prints every pick instead of pasting it; a copy (Ctrl+C) also goes
// to the clipboard, as in the application. Ends when the picker closes without a pick (Escape,
// or a click elsewhere).
#include <QApplication>
#include <QEvent>
#include <cstdio>

#include "catalogue/EmojiDataStore.h"
#include "picker/DrawableEmoji.h"
#include "picker/PickerPanel.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/UserFolders.h"

namespace {

// Ends the program when the picker hides, unless it hid because of a pick.
class QuitWhenHidden final : public QObject {
public:
    bool picked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            if (picked) {
                picked = false;
            } else {
                QApplication::quit();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::LinuxPlatform services;
    // What the application shows: the catalogue less what the emoji font cannot draw.
    const std::vector<EmojiEntry> catalogue = DrawableEmoji::filtered(
        EmojiDataStore::entries(), platform::userCacheFolder() / "zembril" / "emoji-font.json");
    PickerPanel panel{[&catalogue]() -> const std::vector<EmojiEntry>& { return catalogue; }};
    QuitWhenHidden quitWhenHidden;
    panel.installEventFilter(&quitWhenHidden);

    const auto deliver = [&](const char* how, bool toClipboard) {
        return [&, how, toClipboard](const std::string& text) {
            if (toClipboard) {
                platform::pasteboard().writeText(platform::Selection::clipboard, text, {});
            }
            std::printf("%s: %s\n", how, text.c_str());
            std::fflush(stdout);
            // As the application does: hide the picker on a pick. Here it comes straight back.
            quitWhenHidden.picked = true;
            panel.dismiss();
            panel.present();
        };
    };
    panel.controller().onPaste = deliver("paste", false);
    panel.controller().onCopy = deliver("copy", true);
    panel.present();
    return QApplication::exec();
}
