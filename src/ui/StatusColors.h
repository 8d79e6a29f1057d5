#pragma once

#include <QColor>

// The signal colours of the permission status, the same in light and dark colour schemes.
inline const QColor statusGreen{0x34, 0xC7, 0x59};
inline const QColor statusOrange{0xFF, 0x95, 0x00};
// A refusal the user must act on, such as a shortcut that cannot be used.
inline const QColor statusRed{0xFF, 0x3B, 0x30};
