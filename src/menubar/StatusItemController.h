#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menubar/StatusMenu.h"

// The program's item in the system tray and its menu: the user's permanent way in. Without a
// tray on the desktop the item stays unseen and everything else goes on working.
class StatusItemController final : public QObject {
    Q_DECLARE_TR_FUNCTIONS(StatusItemController)

public:
    StatusItemController(const std::optional<std::string>& displayString,
                         std::function<void()> onOpenPicker, std::function<void()> onChangeShortcut,
                         std::function<void()> onOpenSettings,
                         std::function<void()> onAllowPasting);
    ~StatusItemController() override;

    /// Retitles the shortcut entry for the shortcut shown as `displayString`, or none.
    void updateShortcutTitle(const std::optional<std::string>& displayString);
    /// The entries chosen with a key (Settings…, Quit). Added to another window of ours, they
    /// answer their keys there too: the tray menu is never the active window.
    QList<QAction*> keyedActions() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addActions();
    void trigger(StatusMenuEntry::Kind kind);
    /// Shows the model's titles, visibility and checkmarks.
    void sync();
    void showAbout();

    StatusMenu model_;
    std::unique_ptr<QMenu> menu_;
    std::vector<QAction*> actions_;
    // Also the controller's child, so that it can be found by name; the pointer still deletes
    // it, before the menu that it shows.
    std::unique_ptr<QSystemTrayIcon> trayIcon_;
    QPointer<QMessageBox> aboutBox_;
};
