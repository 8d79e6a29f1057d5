#pragma once

#include "catalogue/EmojiDataStore.h"

/// Writes what went wrong with the catalogue to the program's log (as warnings in the category
/// "zembril.catalogue"): a file that could not be found, read or decoded, and the entries left
/// out. Writes nothing when all went well.
void logCatalogueReport(const EmojiDataStore::LoadReport& report);
