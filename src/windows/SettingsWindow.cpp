#include "windows/SettingsWindow.h"

#include <QCloseEvent>
#include <QPointer>
#include <algorithm>

#include "paste/PastePermissionMonitor.h"
#include "ui/CloseKeys.h"
#include "ui/DynamicColorView.h"
#include "ui/Frame.h"
#include "ui/SystemColors.h"
#include "ui/WindowLook.h"
#include "windows/SidebarRowView.h"

namespace {

constexpr int rowHeight = 30;
constexpr int rowSpacing = 4;
// By section, for tests to find the rows.
constexpr const char* rowNames[] = {"skinToneRow", "pastingRow", "shortcutRow"};

}  // namespace

SettingsWindow::SettingsWindow() {
    setWindowTitle(tr("Settings"));
    setFixedSize(windowWidth, windowHeight);
    fillWithWindowBackground(*this);

    setUpSidebar();

    contentContainer_ = new QWidget(this);
    contentContainer_->setObjectName("contentContainer");
    place(*contentContainer_,
          Frame{sidebarWidth + 1, 0, windowWidth - sidebarWidth - 1, windowHeight});

    for (const SettingsSection section : settingsSections::shown()) {
        QWidget* page = nullptr;
        switch (section) {
            case SettingsSection::skinTone:
                page = buildSkinToneView();
                break;
            case SettingsSection::pasting:
                page = buildPastingView();
                break;
            case SettingsSection::shortcut:
                page = buildShortcutView();
                break;
        }
        page->hide();
        sectionViews_[section] = page;
    }
    select(SettingsSection::skinTone);
    closeOnCloseKeys(*this);
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::setUpSidebar() {
    sidebar_ = new QWidget(this);
    sidebar_->setObjectName("sidebar");
    place(*sidebar_, Frame{0, 0, sidebarWidth, windowHeight});

    separator_ = new DynamicColorView(SystemColor::separator, std::nullopt, this);
    separator_->setObjectName("separator");
    place(*separator_, Frame{sidebarWidth, 0, 1, windowHeight});

    QPointer<SettingsWindow> window(this);
    int y = windowHeight - topInset - rowHeight;
    for (const SettingsSection section : settingsSections::shown()) {
        auto* row = new SidebarRowView(settingsSections::title(section),
                                       settingsSections::symbolName(section), sidebar_);
        row->setObjectName(rowNames[static_cast<int>(section)]);
        place(*row, Frame{10, y, sidebarWidth - 20, rowHeight});
        // A hidden window gets no resize events yet: the row is laid out for its frame now.
        row->layOutSubviews();
        row->onSelect = [window, section] {
            if (window) {
                window->select(section);
            }
        };
        sidebarRows_[section] = row;
        y -= rowHeight + rowSpacing;
    }
}

void SettingsWindow::select(SettingsSection section) {
    if (!sectionViews_.contains(section)) {
        return;
    }
    for (const auto& [key, row] : sidebarRows_) {
        row->isSelected = key == section;
        row->updateAppearance();
    }
    for (const auto& [key, page] : sectionViews_) {
        page->setVisible(key == section);
    }
}

void SettingsWindow::layOutPages() {
    int height = windowHeight;
    for (const std::optional<GrowingFrames>* frames :
         {&skinToneFrames_, &pastingFrames_, &shortcutFrames_}) {
        if (frames->has_value()) {
            height = std::max(height, (*frames)->place());
        }
    }
    setHeight(height);
}

void SettingsWindow::setHeight(int height) {
    // The views keep their places from the top: the window grows at its bottom.
    setFixedSize(windowWidth, height);
    for (QWidget* column : {sidebar_, separator_, contentContainer_}) {
        column->resize(column->width(), height);
    }
    for (QWidget* page : contentContainer_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        page->resize(page->width(), height);
    }
}

QWidget* SettingsWindow::makePage() {
    auto* page = new QWidget(contentContainer_);
    place(*page, Frame{0, 0, contentContainer_->width(), windowHeight});
    return page;
}

void SettingsWindow::center() {
    centerOnPrimaryScreen(*this);
}

void SettingsWindow::showAndActivate() {
    if (shortcutFrames_) {
        refreshShortcut();
    }
    bringToFront(*this);
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    pasteMonitor().stop();
    QWidget::closeEvent(event);
}
