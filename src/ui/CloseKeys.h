#pragma once

class QWidget;

/// Lets Escape and Ctrl+W close `window` while it is the active window, as they close dialogs
/// and windows across Linux desktops. A view that takes every key itself (a shortcut field
/// while it records) keeps them.
void closeOnCloseKeys(QWidget& window);
