// The shortcut page of the settings window, on desktops that bind global shortcuts themselves
// (sway): the shortcut, and the line to add to the desktop's settings with a button that copies
// it.
#include <QLabel>

#include "shortcut/HotkeyBinding.h"
#include "shortcut/HotkeySettings.h"
#include "ui/CopyableLineView.h"
#include "ui/Frame.h"
#include "ui/WindowLook.h"
#include "windows/SettingsWindow.h"

QWidget* SettingsWindow::buildShortcutView() {
    QWidget* page = makePage();
    page->setObjectName("shortcutPage");
    const int width = page->width();
    shortcutFrames_.emplace(page->height());

    auto* heading = makeLabel(tr("Shortcut"), systemFont(15, QFont::Bold), Qt::AlignLeft, page);
    heading->setObjectName("heading");
    shortcutFrames_->add(*heading, Frame{24, 244, width - 48, 20});

    shortcutName_ = makeLabel(QString(), systemFont(16, QFont::Bold), Qt::AlignLeft, page);
    shortcutName_->setObjectName("shortcutName");
    shortcutFrames_->add(*shortcutName_, Frame{24, 208, width - 48, 22});

    shortcutInstruction_ = makeWrappingLabel(QString(), systemFont(12), Qt::AlignLeft, page);
    shortcutInstruction_->setObjectName("shortcutInstruction");
    shortcutFrames_->addWrapping(*shortcutInstruction_, Frame{24, 154, width - 48, 44});
    addSecondaryText(*shortcutInstruction_);

    shortcutLine_ = new CopyableLineView(page);
    shortcutLine_->setObjectName("shortcutLine");
    shortcutFrames_->add(*shortcutLine_, Frame{24, 80, width - 48, CopyableLineView::height});

    refreshShortcut();
    return page;
}

void SettingsWindow::refreshShortcut() {
    const std::optional<Hotkey> hotkey = HotkeySettings::saved();
    const std::optional<HotkeyBinding> binding =
        hotkey ? HotkeyBinding::forHotkey(*hotkey) : std::nullopt;
    shortcutName_->setText(hotkey ? QString::fromStdString(hotkey->name) : tr("No shortcut yet"));
    shortcutInstruction_->setText(
        binding ? binding->instruction
                : tr("Choose one with “Set Shortcut…” in Zembril’s tray menu."));
    shortcutLine_->setVisible(binding.has_value());
    if (binding) {
        shortcutLine_->setText(binding->text);
    }
    layOutPages();
}
