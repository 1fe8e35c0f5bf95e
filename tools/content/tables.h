#pragma once

#include <set>

#include "content/build.h"
#include "content/translations.h"

// The game's read-only tables: content/tables/<table>.txt with the English in place, and their translations
// in content/locale/<language>/<table>.po. Each compiles into the star-separated or JSON resources that the
// game reads, in every language, after its references to other tables, texts and sprites have been checked.
namespace squeeze::content {

void AddTables(Build& build);

// What one run of the table compiler makes, for a content folder: for tests, and for the job.
Products CompileTables(const Path& contentFolder);

// Every sprite of the atlas: "item/item_107005001", from the SVGs and the emoji of each folder.
std::set<std::string> SpriteNames(const Path& contentFolder);

}  // namespace squeeze::content
