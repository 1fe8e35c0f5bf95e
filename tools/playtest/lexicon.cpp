#include "playtest/lexicon.h"

#include <algorithm>
#include <regex>
#include <unordered_map>
#include <vector>

#include "engine/base/text.h"
#include "engine/platform/resources.h"
#include "engine/ui/text.h"

namespace squeeze::playtest::lexicon {
namespace {

// A text filled in at run time ("{0} gold"): its translation as a pattern, and the English to fill in
// again with what the pattern caught.
struct Template {
  // Two readings of where each filled-in part ends, the shortest and the longest, as a name may hold a blank.
  std::regex shortest, longest;
  std::vector<int> placeholders;  // the number of each caught part, in the order of the pattern
  std::string english;
};

struct Lexicon {
  std::unordered_multimap<std::string, std::string> exact;  // translation to English, both bare
  std::vector<std::pair<std::string, std::string>> words;   // the same, for texts within longer ones
  std::vector<Template> templates;
  std::unordered_map<std::string, std::vector<std::string>> read;  // each shown text's English, once read
};

Lexicon& Current() {
  static Lexicon lexicon;
  return lexicon;
}

// Blanks and line breaks as one blank, which layout and languages place differently.
std::string Bare(std::string_view text) {
  std::string bare;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      blank = !bare.empty();
      continue;
    }
    if (blank) bare += ' ';
    blank = false;
    bare += c;
  }
  return bare;
}

std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
  }
  return out;
}

// Without colour marks ("<r" ... "<>") and codes, as a label shows a text, and bare.
std::string Plain(std::string_view text) {
  static constexpr std::string_view kMarkLetters = ">bcdgnruy";
  std::string unmarked;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<' && i + 1 < text.size() && kMarkLetters.find(text[i + 1]) != std::string_view::npos)
      ++i;
    else
      unmarked += text[i];
  }
  return Bare(ui::Text::StripCodes(unmarked));
}

std::string AsShown(std::string_view text) { return Plain(Unescape(text)); }

const std::regex kPlaceholder(R"(\{(\d+)\})");

std::string EscapeForPattern(std::string_view text) {
  static const std::string kSpecial = R"(\^$.|?*+()[]{})";
  std::string out;
  for (const char c : text) {
    if (kSpecial.find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

void AddTemplate(Lexicon& lexicon, const std::string& shown, const std::string& english) {
  Template entry{.english = english};
  std::string pattern, greedy;
  auto at = shown.cbegin();
  for (std::sregex_iterator it(shown.begin(), shown.end(), kPlaceholder), end; it != end; ++it) {
    const std::string before = EscapeForPattern(std::string_view(at, shown.cbegin() + it->position()));
    pattern += before + "(.*?)";
    greedy += before + "(.*)";
    entry.placeholders.push_back(std::stoi((*it)[1]));
    at = shown.cbegin() + it->position() + it->length();
  }
  const std::string after = EscapeForPattern(std::string_view(at, shown.cend()));
  entry.shortest = std::regex(pattern + after);
  entry.longest = std::regex(greedy + after);
  lexicon.templates.push_back(std::move(entry));
}

// What was filled in is read in English too when it is a text of its own, such as an item's name.
std::string Fill(const Lexicon& lexicon, const Template& entry, const std::smatch& caught) {
  std::string filled = entry.english;
  for (size_t i = 0; i < entry.placeholders.size(); ++i) {
    const auto part = lexicon.exact.find(caught[i + 1].str());
    filled = ReplaceAll(filled, fmt::format("{{{}}}", entry.placeholders[i]),
                        part == lexicon.exact.end() ? caught[i + 1].str() : part->second);
  }
  return filled;
}

const std::vector<std::string>& EnglishOf(const std::string& shown) {
  Lexicon& lexicon = Current();
  if (const auto known = lexicon.read.find(shown); known != lexicon.read.end()) return known->second;
  std::vector<std::string> english;
  const auto [first, last] = lexicon.exact.equal_range(shown);
  for (auto it = first; it != last; ++it) english.push_back(it->second);
  std::smatch caught;
  for (const Template& entry : lexicon.templates)
    for (const std::regex* pattern : {&entry.shortest, &entry.longest})
      if (std::regex_match(shown, caught, *pattern)) english.push_back(Fill(lexicon, entry, caught));
  // A name or a word set into a longer text of its own, such as a title over a count.
  for (const auto& [words, meaning] : lexicon.words)
    if (shown.find(words) != std::string::npos) english.push_back(meaning);
  return lexicon.read.emplace(shown, std::move(english)).first->second;
}

}  // namespace

void Use(const std::string& language) {
  Lexicon& lexicon = Current();
  lexicon = {};
  if (language == "en") return;
  for (const char* topic : {"tables", "scripts"}) {
    const std::string name = fmt::format("Lexicon/{}/{}", language, topic);
    if (!Resources::Exists(name)) continue;
    for (const std::string& line : Resources::Lines(name)) {
      const size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const std::string shown = AsShown(std::string_view(line).substr(0, tab));
      const std::string english = AsShown(std::string_view(line).substr(tab + 1));
      if (shown.empty()) continue;
      if (std::regex_search(shown, kPlaceholder)) {
        AddTemplate(lexicon, shown, english);
        continue;
      }
      lexicon.exact.emplace(shown, english);
      // Two CJK characters or a short word at least, so that a single letter never reads as a meaning.
      if (shown.size() >= 6) lexicon.words.emplace_back(shown, english);
    }
  }
}

bool Says(const std::string& shown, std::string_view wanted) {
  const std::string bareShown = Plain(shown);
  const std::string bareWanted = Bare(wanted);
  if (bareShown.find(bareWanted) != std::string::npos) return true;
  if (Current().exact.empty() && Current().templates.empty()) return false;
  return std::ranges::any_of(EnglishOf(bareShown), [&](const std::string& english) {
    return english.find(bareWanted) != std::string::npos;
  });
}

}  // namespace squeeze::playtest::lexicon
