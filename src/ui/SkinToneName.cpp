#include "ui/SkinToneName.h"

#include <QCoreApplication>
#include <array>

QString skinToneName(SkinTone tone) {
    // The catalogue's names, in raw-value order, where lupdate finds them: the catalogue has no
    // Qt.
    static constexpr std::array<const char*, SkinTone::allCases.size()> names = {
        QT_TRANSLATE_NOOP("SkinTone", "Default"),      QT_TRANSLATE_NOOP("SkinTone", "Light"),
        QT_TRANSLATE_NOOP("SkinTone", "Medium-Light"), QT_TRANSLATE_NOOP("SkinTone", "Medium"),
        QT_TRANSLATE_NOOP("SkinTone", "Medium-Dark"),  QT_TRANSLATE_NOOP("SkinTone", "Dark"),
    };
    return QCoreApplication::translate("SkinTone",
                                       names.at(static_cast<std::size_t>(tone.rawValue())));
}
