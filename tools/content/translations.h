#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/source.h"

namespace squeeze::content {

// A language that the tables are compiled into: its PO folder under content/locale/, the folder of its star
// tables and the suffix of its JSON tables.
struct TableLanguage {
  std::string code;
  std::string scriptFolder;
  std::string jsonSuffix;
};

// Korean first: the star tables and scripts of "Script/" are Korean, and so are the tables of every language.
extern const std::vector<TableLanguage> kTableLanguages;

// A text that a player reads, with its English written in a table's source.
struct SourceText {
  std::string key;  // unique in its topic: "item 107005001 name"
  std::string english;
  Place place;
};

// The translations of one topic, content/locale/<code>/<topic>.po for every language but English. A PO
// message names its text by its context (the key); its msgid is the English it was made from, so that a
// changed English text asks for a new translation.
class Translations {
 public:
  Translations(const Path& localeFolder, const std::string& topic);

  // The text in that language. Fails with the source's place when there is no translation, and with the PO
  // file's place when the translation's placeholders or colour marks differ from the English.
  std::string In(const std::string& code, const SourceText& text) const;

  // Fails at the first message that no text asked for: its key has gone from the table, or was misspelt.
  void ExpectAllUsed() const;

  // Each translation served in that language beside the English it was made from, a "text<TAB>English" line
  // each, with line breaks, tabs and backslashes written as \n, \t and \\. The playtests read it to find
  // what they name in English on a screen in any language.
  std::string Lexicon(const std::string& code) const;

 private:
  struct Message {
    std::string english;
    std::string text;
    Place place;
  };

  std::string _topic;
  Path _localeFolder;
  std::map<std::string, std::map<std::string, Message>> _messages;  // by language, then key
  mutable std::set<std::pair<std::string, std::string>> _used;      // language and key
};

// Every mark of the game's colour mark-up: "<" and one of the letters that the converters know. Fails at the
// place for a "<" that is followed by anything else.
std::vector<std::string> ColourMarks(const std::string& text, const Place& place);
// "{0}", "{1}"..., sorted.
std::vector<std::string> Placeholders(const std::string& text);

}  // namespace squeeze::content
