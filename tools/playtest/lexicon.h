#pragma once

#include <string>
#include <string_view>

// Scripts name what they look for in English; a run in another language reads each text of the screen also
// in the English that its translation was made from, by the lexicon that the content build writes.
namespace squeeze::playtest::lexicon {

// Reads the lexicon of the language from the game's resources; English needs none, and forgets the last.
void Use(const std::string& language);

// Whether the shown text says what the script wants: in its own words, or in the English of the table text
// or talk line it shows, with the placeholders of a filled-in text read back. A run of blanks and line
// breaks counts as one blank, and a part of the text is enough.
bool Says(const std::string& shown, std::string_view wanted);

}  // namespace squeeze::playtest::lexicon
