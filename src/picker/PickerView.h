#pragma once

#include <string>

#include "catalogue/IndexPath.h"

// What the picker's logic asks of the panel that shows it.
class PickerView {
public:
    /// What the panel says where the grid has no emoji.
    enum class EmptyState {
        /// Nothing: the grid has emoji.
        none,
        /// "No results found": nothing matches the query.
        noResults,
        /// The catalogue could not be read, so there are no emoji at all.
        noCatalogue,
    };

    PickerView() = default;
    PickerView(const PickerView&) = delete;
    PickerView& operator=(const PickerView&) = delete;
    virtual ~PickerView() = default;

    /// Replaces the whole text of the query line; where `emoji` (when not empty) occurs in it,
    /// it is drawn in the colour emoji font.
    virtual void setQueryText(const std::string& text, const std::string& emoji) = 0;
    /// Replaces the name shown in the footer.
    virtual void setFooterName(const std::string& name) = 0;
    /// Reloads every cell from the controller's sections and scrolls the grid to its top.
    virtual void reloadGridAndScrollToTop() = 0;
    /// Shows the message for `state`, hiding the other.
    virtual void setEmptyState(EmptyState state) = 0;
    /// Marks the cell at `indexPath` chosen or not, if that cell currently exists.
    virtual void setCellChosen(IndexPath indexPath, bool chosen) = 0;
    /// Scrolls the grid by the least amount that shows the whole cell at `indexPath`.
    virtual void scrollCellIntoView(IndexPath indexPath) = 0;
    /// How many whole rows of cells the grid shows at once.
    virtual int rowsInView() const = 0;
    /// Places the panel on the screen under the pointer.
    virtual void centerOnActiveScreen() = 0;
    /// Recolours the views that follow the light or dark palette.
    virtual void refreshColors() = 0;
    /// Brings the panel to the front with the keyboard.
    virtual void showAndTakeKeyboard() = 0;
    /// Takes the panel off the screen.
    virtual void hideWindow() = 0;
};
