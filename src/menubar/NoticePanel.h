#pragma once

#include <QLabel>
#include <QPropertyAnimation>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "menubar/ClickableView.h"
#include "menubar/NoticeController.h"
#include "menubar/NoticeView.h"

/// Where a notice `size` large goes on a screen whose visible frame is `visibleFrame`: centred,
/// its top edge 16 points below the frame's top.
QPoint noticeOrigin(const QRect& visibleFrame, const QSize& size);

// A transient notice at the top centre of the screen under the pointer: a bold title over a quieter
// detail line. It floats above other windows but never takes the keyboard, so the window the user
// types in stays active underneath, and its first click counts.
class NoticePanel final : public QWidget, private NoticeView {
public:
    static constexpr int panelWidth = 360;
    /// A longer text (a translation, a long shortcut name) widens the notice up to this.
    static constexpr int maximumPanelWidth = 720;
    static constexpr int panelHeight = 56;
    static constexpr int cornerRadius = 12;

    NoticePanel();
    ~NoticePanel() override;

    /// Shows a notice for `duration`, replacing the one on screen; a click runs `onClick`.
    void show(const std::string& title, const std::string& detail,
              std::chrono::duration<double> duration, std::function<void()> onClick);

protected:
    void changeEvent(QEvent* event) override;

private:
    void setContent(const std::string& title, const std::string& detail,
                    bool showsPointingHand) override;
    void moveToTopOfPointerScreen() override;
    void orderFrontAtFullOpacity() override;
    void beginFadeOut(platform::Duration duration) override;
    void hideWindow() override;

    QLabel* makeLabel(int pixelSize, QFont::Weight weight);
    void applyLabelColors();
    /// Lays the notice out `width` points wide, its corners rounded.
    void layOut(int width);

    ClickableView* clickableView_ = nullptr;
    QWidget* background_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* detailLabel_ = nullptr;
    QPropertyAnimation fade_;
    // Made last, once the views it drives exist.
    std::unique_ptr<NoticeController> controller_;
};
