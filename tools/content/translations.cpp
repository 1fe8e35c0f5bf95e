/*
 * Loads the PO messages of one topic for each non-English language and hands out a text in a
 * requested language only once it still fits its English. The constructor fills a map by language
 * and key, and In() looks texts up there, checks them and records each one it finds as used.
 * Lexicon() and ExpectAllUsed() both read that record, so they mean something only after the In()
 * calls for the languages concerned. Problems in the PO syntax surface in the constructor, and
 * problems in a single translation surface in In().
 */
#include "content/translations.h"

#include <algorithm>
#include <mutex>
#include <regex>

#include <gettext-po.h>

#include "engine/base/text.h"

namespace squeeze::content {

const std::vector<TableLanguage> kTableLanguages = {
    {"ko", "Script", ""},
    {"ja", "Script_jp", "_jp"},
    {"en", "Script_en", "_en"},
    {"zh-hans", "Script_ch-simp", "_ch-simp"},
    {"zh-hant", "Script_ch-trad", "_ch-trad"},
};

namespace {

// The reader reports through plain functions, so the first problem waits here until the read returns.
thread_local std::string gPoProblem;

// Warnings are dropped, and later errors too, so the report names the first cause and not what
// followed from it. A line of size_t(-1) means that the reader knows no line, and becomes 1.
void OnPoError(int severity, po_message_t, const char* file, size_t line, size_t, int, const char* text) {
  if (severity == PO_SEVERITY_WARNING || !gPoProblem.empty()) return;
  gPoProblem = file ? fmt::format("{}:{}: {}", file, line == size_t(-1) ? 1 : line, text) : std::string(text);
  if (severity == PO_SEVERITY_FATAL_ERROR) throw SourceError(gPoProblem);
}

void OnPoError2(int severity, po_message_t message, const char* file, size_t line, size_t column,
                int multiline, const char* text, po_message_t, const char*, size_t, size_t, int,
                const char*) {
  OnPoError(severity, message, file, line, column, multiline, text);
}

// The line of each message's context, which the reader does not give.
std::map<std::string, int> ContextLines(const std::string& text) {
  std::map<std::string, int> lines;
  const List<std::string> all = SplitLines(text);
  for (int i = 0; i < all.Count(); ++i) {
    const std::string_view line = Trim(all[i]);
    if (!line.starts_with("msgctxt \"") || !line.ends_with('"')) continue;
    // The 9 skips msgctxt, the space and the opening quote; the 10 also leaves out the closing
    // quote. A line of 21 characters, msgctxt "item 1 name", gives the 11 characters of the key.
    lines[ReplaceAll(line.substr(9, line.size() - 10), "\\\"", "\"")] = i + 1;
  }
  return lines;
}

constexpr std::string_view kMarkLetters = ">bcdgnruy";

}  // namespace

// Sorted with repeats kept, so that two texts compare equal when they hold the same marks in any
// order. "<rHi<n<>" gives "<>" and "<r".
std::vector<std::string> ColourMarks(const std::string& text, const Place& place) {
  std::vector<std::string> marks;
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    if (at + 1 >= text.size() || kMarkLetters.find(text[at + 1]) == std::string_view::npos) {
      place.Fail("\"{}\" has a \"<\" that is no colour mark: marks are \"<\" and one of {}", text,
                 kMarkLetters);
    }
    // Line breaks fall where each language needs them.
    if (text[at + 1] != 'n') marks.push_back(text.substr(at, 2));
  }
  std::ranges::sort(marks);
  return marks;
}

// Repeats count but order does not: "{1} of {0}" matches "{0} of {1}". Only digits between braces
// are recognised, so "{name}" passes as plain text.
std::vector<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{\d+\})");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator();
       ++it)
    found.push_back(it->str());
  std::ranges::sort(found);
  return found;
}

Translations::Translations(const Path& localeFolder, const std::string& topic)
    : _topic(topic), _localeFolder(localeFolder) {
  static const po_xerror_handler kHandler = {OnPoError, OnPoError2};
  // The PO reader keeps state of its own, so the jobs that read translations take turns.
  static std::mutex reading;
  const std::lock_guard lock(reading);
  for (const TableLanguage& language : kTableLanguages) {
    if (language.code == "en") continue;
    const Path file = localeFolder / language.code / (topic + ".po");
    // Made before the file is looked for, so a language without a file has an empty map. In() then
    // reports a missing translation at the text's place, where at() would otherwise throw.
    std::map<std::string, Message>& messages = _messages[language.code];
    if (!std::filesystem::exists(file)) continue;
    const std::map<std::string, int> lines = ContextLines(ReadText(file));
    // A failed read earlier on this thread may have left its problem behind.
    gPoProblem.clear();
    po_file_t po = po_file_read(file.c_str(), &kHandler);
    if (!gPoProblem.empty() || !po) {
      if (po) po_file_free(po);
      throw SourceError(gPoProblem.empty() ? file.string() + ":1: this is not a PO file" : gPoProblem);
    }
    po_message_iterator_t iterator = po_message_iterator(po, nullptr);
    while (po_message_t message = po_next_message(iterator)) {
      const char* context = po_message_msgctxt(message);
      // The PO header has no context. A fuzzy message counts as no translation, so In() fails for
      // its key until the mark is removed.
      if (!context || po_message_is_obsolete(message) || po_message_is_fuzzy(message)) continue;
      const auto line = lines.find(context);
      messages[context] = {po_message_msgid(message), po_message_msgstr(message),
                           Place{file.string(), line == lines.end() ? 1 : line->second}};
    }
    po_message_iterator_free(iterator);
    po_file_free(po);
  }
}

std::string Translations::In(const std::string& code, const SourceText& text) const {
  // Comes before the return for English, so a bad mark in the English fails whichever language is
  // asked for.
  const std::vector<std::string> englishMarks = ColourMarks(text.english, text.place);
  if (code == "en") return text.english;
  const Path file = _localeFolder / code / (_topic + ".po");
  const auto& messages = _messages.at(code);
  const auto found = messages.find(text.key);
  if (found == messages.end() || found->second.text.empty()) {
    text.place.Fail("\"{}\" has no {} translation in {}", text.key, code, file.string());
  }
  const Message& message = found->second;
  // Written from a const method without a lock, so threads must not share one object while calling
  // this.
  _used.emplace(code, text.key);
  if (message.english != text.english) {
    text.place.Fail("the {} translation of \"{}\" in {}:{} was made for another English text, \"{}\"", code,
                    text.key, file.string(), message.place.line, message.english);
  }
  if (Placeholders(message.text) != Placeholders(text.english)) {
    message.place.Fail("\"{}\" has other placeholders than the English \"{}\"", message.text, text.english);
  }
  if (ColourMarks(message.text, message.place) != englishMarks) {
    message.place.Fail("\"{}\" has other colour marks than the English \"{}\"", message.text, text.english);
  }
  return message.text;
}

namespace {

// Keeps tabs and line breaks free to separate the lexicon's fields and lines.
std::string EscapeLexicon(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

}  // namespace

// Empty for English, which has no messages here.
std::string Translations::Lexicon(const std::string& code) const {
  std::string lexicon;
  const auto messages = _messages.find(code);
  if (messages == _messages.end()) return lexicon;
  for (const auto& [key, message] : messages->second)
    if (_used.contains({code, key}))
      lexicon += EscapeLexicon(message.text) + '\t' + EscapeLexicon(message.english) + '\n';
  return lexicon;
}

// Use is counted per language: a key served in Korean but not in Japanese still fails for
// Japanese.
void Translations::ExpectAllUsed() const {
  for (const auto& [language, messages] : _messages) {
    for (const auto& [key, message] : messages) {
      if (!_used.contains({language, key})) {
        message.place.Fail("no text of content/tables/{}.txt has the key \"{}\"", _topic, key);
      }
    }
  }
}

}  // namespace squeeze::content
