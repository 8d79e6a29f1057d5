#pragma once

#include <QString>

#include "catalogue/SkinTone.h"

/// The name of `tone` as the user reads it: the catalogue's English name, translated.
QString skinToneName(SkinTone tone);
