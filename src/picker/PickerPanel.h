#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "picker/EmojiGridView.h"
#include "picker/PickerController.h"
#include "picker/PickerView.h"
#include "ui/DynamicColorView.h"

// The floating picker: a frameless panel above other windows with the query line, the grid,
// the empty-state messages and the footer. Its logic is the PickerController it owns. Dragging
// its background (anywhere but a cell or the scroll bar) moves it.
class PickerPanel final : public QWidget, private PickerView {
    Q_DECLARE_TR_FUNCTIONS(PickerPanel)

public:
    static constexpr int panelWidth = 720;
    static constexpr int panelHeight = 640;
    static constexpr int headerHeight = 60;
    static constexpr int footerHeight = 32;

    explicit PickerPanel(PickerController::Catalogue catalogue = nullptr);
    ~PickerPanel() override;

    PickerController& controller() { return *controller_; }
    void present() { controller_->present(); }
    /// Does ahead of time, while hidden, what the next present() would otherwise do first: the
    /// grid for an empty query (the catalogue read, the cells in view made) and the native
    /// window.
    void prepare();
    void dismiss() { controller_->dismiss(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setQueryText(const std::string& text, const std::string& emoji) override;
    void setFooterName(const std::string& name) override;
    void reloadGridAndScrollToTop() override;
    void setEmptyState(EmptyState state) override;
    void setCellChosen(IndexPath indexPath, bool chosen) override;
    void scrollCellIntoView(IndexPath indexPath) override;
    int rowsInView() const override;
    void centerOnActiveScreen() override;
    void refreshColors() override;
    void showAndTakeKeyboard() override;
    void hideWindow() override;

    QLabel* makeLabel(const QString& text, int pixelSize, Qt::Alignment alignment);
    /// Keeps the open panel on a screen when the screens change under it.
    void followScreenChanges();
    void followChangesOf(QScreen* screen);
    void applyLabelColors();

    std::vector<DynamicColorView*> dynamicColorViews_;
    QLabel* queryLabel_ = nullptr;
    QLabel* footerNameLabel_ = nullptr;
    QLabel* footerHintLabel_ = nullptr;
    QLabel* emptyStateLabel_ = nullptr;
    QLabel* noCatalogueLabel_ = nullptr;
    EmojiGridView* collectionView_ = nullptr;
    // Where the pointer holds the panel while the panel follows it itself.
    std::optional<QPoint> dragOffset_;
    // Made last, once the views it drives exist.
    std::unique_ptr<PickerController> controller_;
};
