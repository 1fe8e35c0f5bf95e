/*
 * Compiles scripts of indented lines into the numbered, star-separated commands that the game's
 * interpreter reads, one file per script and language. ReadContext gathers the names that scripts
 * may use, and a ScriptWriter then compiles each script, building the text of every language side
 * by side. Branches become tests, go-tos and labels, and jumps lead only forwards. While it walks
 * the lines, the writer tracks whether each road has waited for something and whether it has
 * ended, and refuses scripts that break these rules.
 */
#include "content/scripts.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "content/translations.h"
#include "engine/base/text.h"
#include "islands/script_commands.h"

namespace squeeze::content {
namespace {

// The player may speak on any island without being placed there, and has the face on the right.
constexpr int kPlayer = 55;
// Portraits are numbered 0 to 61; 26 and 27 have no picture and 28 means none.
constexpr int kNoFace = 28;
constexpr int kLastFace = 61;
// 25 and 29 pass while 26, 27 and 28 do not, so that cast.txt cannot name the empty portrait;
// `face=none` on a talk line gives it instead.
bool IsPortrait(int iFace) { return iFace >= 0 && iFace <= kLastFace && (iFace < 26 || iFace > kNoFace); }
// Labels that the compiler makes for its own jumps lie above every scene that a caller names.
constexpr int kFirstOwnLabel = 10000;
// Scripts from this number on belong to an island, which becomes part of their file number.
constexpr int kIslandScripts = 4000;
// What the talk window holds: three rows of twenty wide characters (or forty narrow ones).
constexpr int kTalkWidth = 120;
// Direction codes: the talk window sits at the bottom (180 degrees); a face on the left (270) or right (90).
constexpr int kWindowBottom = 0;
constexpr int kFaceLeft = 2;
constexpr int kFaceRight = 1;

const std::vector<std::pair<std::string_view, int>> kQuestStates = {
    {"reset", 0},     {"accomplished", 1}, {"not-obtained", 2}, {"complete", 3}, {"proceeding", 4},
    {"activated", 5}, {"obtained", 6},     {"finished", 7},     {"none", 8}};

const std::vector<std::pair<std::string_view, int>> kServices = {
    {"fruit", 0},      {"library", 1}, {"ingredients", 2}, {"hospital", 4}, {"sugar", 5},
    {"item-shop", 6},  {"ice", 7},     {"adverts", 8},     {"dough", 9},    {"inn", 10},
    {"chocolate", 11}, {"cups", 12},   {"cream", 13},      {"port", 14},    {"cash-shop", 15}};

// The mini-games' first plays, and the scene each hands on at its end: the game starts only on that scene.
const std::map<int, int> kFirstPlays = {{1300, 484}, {1290, 483}, {1210, 334}, {1090, 29}, {3517, 643}};

// Popups whose yes is a CP offer: the answer test sets its flag from the CP held.
bool IsCpOffer(int iPopup) {
  return iPopup == 1 || iPopup == 9 || iPopup == 13 || iPopup == 22 || iPopup == 29;
}

// How wide a text is in the window: a Hangul, kana or Han character takes two.
int Width(std::string_view text) {
  int width = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = text[i];
    // The first byte of a UTF-8 character tells its length. Three and four bytes count as wide, so
    // "a가" has a width of 1 + 2 = 3, while a two-byte letter such as "é" counts 1.
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    width += length >= 3 ? 2 : 1;
    i += length;
  }
  return width;
}

// The marks in a text that show nothing.
std::string Shown(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    // A mark is "<" and the one byte after it: "a<nb" shows "ab". A "<" at the very end has
    // nothing to mark and counts as text.
    if (text[i] == '<' && i + 1 < text.size()) {
      ++i;
      continue;
    }
    shown += text[i];
  }
  return shown;
}

// The names known to every script, filled by ReadContext before any is compiled. CompileScripts
// sets `locale` afterwards, and it must be set before a talk line is compiled.
struct Context {
  std::map<std::string, int, std::less<>> cast;
  std::map<std::string, int, std::less<>> faces;  // the talk window's portraits by name
  std::map<int, std::set<int>> placed;            // island → characters
  std::map<std::string, int, std::less<>> quests;
  std::map<std::string, int, std::less<>> items;  // by key, the item's id
  const Translations* locale = nullptr;
};

// One script being compiled, in every language at once.
class ScriptWriter {
 public:
  ScriptWriter(const Context& context, const Line& head) : _context(context), _head(head) {
    head.Expect(1, 1, {"island"});
    _number = head.Word(0).Int();
    if (const Value* island = head.Find("island")) _island = island->Int();
    // TalkNumber and FileNumber read the island of such a script without asking whether there is
    // one, so this check must come first.
    if (_number >= kIslandScripts && !_island)
      head.Fail("script {} is an island's: give it island=", _number);
    // Gives each language its entry now, since Emit and Talk append to the entries they find.
    for (const TableLanguage& language : kTableLanguages) _text[language.code];
  }

  // How the script's talk is named for translation: an island's own number is written once for each island
  // that has it, so off the home island the island goes with it ("4022/2").
  std::string TalkNumber() const {
    return _number >= kIslandScripts && *_island != 0 ? fmt::format("{}/{}", _number, *_island)
                                                      : std::to_string(_number);
  }

  // Script 4022 on island 2 becomes file 4022 + 200 + 100 = 4322, and on island 0 file 4122.
  int FileNumber() const { return _number >= kIslandScripts ? _number + 100 * *_island + 100 : _number; }

  // Works in passes: it collects the scenes, names the talk lines, writes the commands and last
  // checks the go-tos. The last check has to wait until all labels are written, because a go-to
  // names a label that lies further on.
  void Compile() {
    // The scenes first, so that a go-to knows them.
    for (const Line& line : _head.children) {
      if (line.keyword != "scene") continue;
      line.Expect(1, 1);
      const int scene = line.Word(0).Int();
      if (scene < 0 || scene >= kFirstOwnLabel)
        line.Fail("a scene is a number from 0 to {}", kFirstOwnLabel - 1);
      if (!_scenes.insert(scene).second) line.Fail("scene {} is given twice", scene);
    }
    // Talk looks up the key of its line, so the keys must exist before Block runs.
    NumberTalk(_head.children);
    bool waited = false;
    bool ended = false;
    Block(_head.children, waited, ended, true);
    if (!ended) _head.Fail("script {} does not end: its last line must be an end", _number);
    for (const auto& [label, place] : _goTos)
      if (!_labelsWritten.contains(label))
        place.Fail("the scene {} lies before this go-to, or nowhere", label);
  }

  std::string Text(const std::string& code) const { return _text.at(code); }

 private:
  // Writes a line that is the same in every language.
  void Emit(const std::string& line) {
    for (auto& [code, text] : _text) text += line + "\n";
    // Talk appends to the texts itself, so whatever passes through here ends a run of talk lines.
    _lastTalk = false;
  }
  void Emit(ScriptCommand command, std::initializer_list<std::string> fields = {}) {
    std::string line = std::to_string(static_cast<int>(command));
    for (const std::string& field : fields) line += "*" + field;
    Emit(line);
  }
  // Returns the label as a field and records it as written, which is what makes a later `go` back
  // to it fail. The check for two dialogs in a row starts afresh here.
  std::string Label(int label) {
    _labelsWritten.insert(label);
    _dialog = false;
    return std::to_string(label);
  }
  // Counts up from 10000 through the whole script, so that nested branches do not share a label.
  int OwnLabel() { return _nextLabel++; }
  // A dialog may hide itself after the script has gone on, and so hide the next one: two in a row need a talk
  // line or a delay between them.
  void Dialog(const Line& line) {
    if (_dialog)
      line.Fail("a dialog, popup or reward panel follows another: put a talk line or a delay between");
    _dialog = true;
  }

  // After a run of talk lines, a skip lands here.
  void CloseTalk() {
    // Emit clears _lastTalk, so a second call in a row adds no second marker.
    if (_lastTalk) Emit(ScriptCommand::SkipMarker);
  }

  // Gives the character's index, and on an island also requires that the character is placed
  // there. The lookup of the island relies on CompileScripts having checked that the island
  // exists.
  int Character(const Value& name) const {
    const auto found = _context.cast.find(name.text);
    if (found == _context.cast.end()) name.Fail("\"{}\" is no one of content/scripts/cast.txt", name.text);
    const int index = found->second;
    if (_island && index != kPlayer && !_context.placed.at(*_island).contains(index))
      name.Fail("{} ({}) is not placed on island {}", name.text, index, *_island);
    return index;
  }
  std::string CharacterField(const Value& name) const {
    return fmt::format("{}+{}", name.text, Character(name));
  }
  int Quest(const Value& name) const {
    const auto found = _context.quests.find(name.text);
    if (found == _context.quests.end())
      name.Fail("\"{}\" is no quest of content/tables/quest.txt", name.text);
    return found->second;
  }

  // An item by its key in the item table, as the script's number for it.
  std::string Item(const Value& name) const {
    const auto found = _context.items.find(name.text);
    if (found == _context.items.end())
      name.Fail("no item of content/tables/item.txt is called {}", name.text);
    // Scripts name an item by its position in kScriptItemIds, not by its id, so the order of that
    // list decides what is written here.
    const auto index = std::ranges::find(kScriptItemIds, found->second);
    if (index == kScriptItemIds.end()) name.Fail("scripts cannot name the item {}", name.text);
    return std::to_string(index - kScriptItemIds.begin());
  }

  // Each speaker's lines are numbered in the order they are written, whatever order they compile in.
  void NumberTalk(const std::vector<Line>& lines) {
    // Roads writes an else before the lines of its if, so counting during compilation would give
    // the else the lower number. This walk goes down the source instead: in script 12, a speaker's
    // first line under the if gets "12 NAME 1" and the one under the else "12 NAME 2". The keys
    // are held by the address of the line, so the tree of lines must not move until the script is
    // compiled.
    std::map<std::string, int> spoken;
    std::function<void(const std::vector<Line>&)> visit = [&](const std::vector<Line>& block) {
      for (const Line& line : block) {
        if (_context.cast.contains(line.keyword))
          _talkKeys[&line] = fmt::format("{} {} {}", TalkNumber(), line.keyword, ++spoken[line.keyword]);
        visit(line.children);
      }
    };
    visit(lines);
  }

  // A block of statements. `waited` says whether every road to here has waited for something; `ended`
  // whether every road has ended.
  void Block(const std::vector<Line>& lines, bool& waited, bool& ended, bool top) {
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      // After an end, a go or a hand-over, nothing but a scene can be reached.
      if (ended && line.keyword != "scene") line.Fail("this line can never run: the lines above have ended");
      if (line.keyword == "scene") {
        if (!top) line.Fail("a scene begins only at the top of a script");
        // Lines do not run on into a scene; it is entered by a go-to or by its number. As `ended`
        // starts false, a script cannot open with a scene line.
        if (!ended) line.Fail("the lines above a scene must end before it");
        CloseTalk();
        Emit(ScriptCommand::Label, {Label(line.Word(0).Int())});
        // Whoever jumps here may not have waited yet, so a scene must do its own waiting before
        // its end.
        waited = false;
        ended = false;
        Block(line.children, waited, ended, false);
        if (!ended) line.Fail("scene {} does not end", line.Word(0).text);
        continue;
      }
      if (line.keyword == "else") line.Fail("an else follows an if");
      // The mini-game takes the field over as the event ends, so nothing may come between.
      if (line.keyword == "minigame" && (i + 1 == lines.size() || lines[i + 1].keyword != "end"))
        line.Fail("a minigame line is followed by the end line");
      // Takes the else along with its if and steps past it, so that an else met by the loop itself
      // is one without a partner.
      const Line* otherwise = i + 1 < lines.size() && lines[i + 1].keyword == "else" ? &lines[++i] : nullptr;
      Statement(line, otherwise, waited, ended);
    }
  }

  // Writes one talk line into each language, the same but for the spoken text. It does not go
  // through Emit, because the texts differ.
  void Talk(const Line& line, int speaker) {
    line.Expect(1, 1, {"face", "keep"});
    int face = kNoFace;
    if (const Value* value = line.Find("face"); value && value->text != "none") {
      const auto found = _context.faces.find(value->text);
      if (found == _context.faces.end())
        value->Fail("\"{}\" is no face of content/scripts/cast.txt", value->text);
      face = found->second;
    }
    const bool keep = line.Get("keep", 0) == 1;
    const std::string& key = _talkKeys.at(&line);
    const Value& english = line.Word(0);
    const std::string prefix = fmt::format(
        "{}*{}*{}*{}*{}*<d<c{}<>*", static_cast<int>(keep ? ScriptCommand::TalkKeep : ScriptCommand::Talk),
        kWindowBottom, face, speaker == kPlayer ? kFaceRight : kFaceLeft,
        fmt::format("{}+{}", line.keyword, speaker), speaker);
    for (auto& [code, text] : _text) {
      const std::string said = _context.locale->In(code, {key, english.text, english});
      // A "*" separates fields, so one within the text would split it.
      for (const char forbidden : {'*', '['})
        if (said.find(forbidden) != std::string::npos)
          english.Fail("the {} text of \"{}\" may not hold a \"{}\"", code, key, forbidden);
      // Measured without marks: 60 Hangul characters are 120 wide and fit, 61 do not. A line break
      // is still a single character here and counts 1.
      if (Width(Shown(said)) > kTalkWidth)
        english.Fail("the {} text of \"{}\" is too long for the talk window ({} of {})", code, key,
                     Width(Shown(said)), kTalkWidth);
      // Each command is one line of the file, so a line break in the text becomes the mark "<n".
      text += prefix + "<d" + ReplaceAll(said, "\n", "<n") + "\n";
    }
    // A kept line does not call for a skip marker after it.
    _lastTalk = !keep;
    _dialog = false;
  }

  // `if`: the test, a go-to for the true road, and a branch end where a false test lands.
  void If(const Line& line, const Line* otherwise, bool& waited, bool& ended) {
    const Value& kind = line.Word(0);
    if (kind.text == "quest") {
      line.Expect(3, 3);
      Emit(ScriptCommand::QuestTest,
           {"3", std::to_string(Quest(line.Word(1))), std::to_string(line.Word(2).OneOf(kQuestStates))});
    } else if (kind.text == "cp") {
      line.Expect(2, 2);
      Emit(ScriptCommand::Test, {"2", std::to_string(line.Word(1).Int())});
    } else if (kind.text == "item") {
      line.Expect(2, 2, {"exactly"});
      Emit(ScriptCommand::Test, {"0", "0", Item(line.Word(1)), std::to_string(line.Get("exactly", 1))});
    } else {
      kind.Fail("an if tests a quest, cp or an item");
    }
    // When the test holds, the next line runs and jumps to `yes`; when it fails, the script goes
    // on after the branch end. With the first own labels the order is: test, go to 10000, branch
    // end, the else lines, go to 10001, label 10000, the if lines, label 10001.
    const int yes = OwnLabel();
    const int after = OwnLabel();
    Emit(ScriptCommand::GoTo, {std::to_string(yes)});
    Emit(ScriptCommand::BranchEnd);
    Roads(otherwise ? &otherwise->children : nullptr, &line.children, yes, after, waited, ended);
  }

  // `pay N`: its lines run once the purse has paid, its else when the purse held less and paid nothing.
  void Pay(const Line& line, const Line* otherwise, bool& waited, bool& ended) {
    line.Expect(1, 1);
    const int amount = line.Word(0).Int();
    if (amount < 1) line.Word(0).Fail("pay takes an amount of gold above 0");
    // The payment is its own test: the go-to that follows runs when it went through, and otherwise
    // the script lands after the branch end, as in If.
    Emit(ScriptCommand::Pay, {std::to_string(amount)});
    const int paid = OwnLabel();
    const int after = OwnLabel();
    Emit(ScriptCommand::GoTo, {std::to_string(paid)});
    Emit(ScriptCommand::BranchEnd);
    Roads(otherwise ? &otherwise->children : nullptr, &line.children, paid, after, waited, ended);
  }

  // The false road where the test lands, then the true road after its label; both meet after `after`.
  void Roads(const std::vector<Line>* first, const std::vector<Line>* second, int secondLabel, int after,
             bool& waited, bool& ended) {
    // Both roads start from the same `waited`, and each keeps its own copy, so that waiting on one
    // does not count for the other. A missing road is empty and runs straight on to `after`.
    bool waitedFirst = waited, endedFirst = false;
    if (first) Block(*first, waitedFirst, endedFirst, false);
    // The marker must stand on the road whose talk it closes, so it comes before the jump and the
    // label.
    CloseTalk();
    // Without this jump the first road would run on into the second. A road that has ended needs
    // none.
    if (!endedFirst) Emit(ScriptCommand::GoTo, {std::to_string(after)}), _goTos.emplace_back(after, _head);
    Emit(ScriptCommand::Label, {Label(secondLabel)});
    bool waitedSecond = waited, endedSecond = false;
    if (second) Block(*second, waitedSecond, endedSecond, false);
    CloseTalk();
    Emit(ScriptCommand::Label, {Label(after)});
    ended = endedFirst && endedSecond;
    // A road that has ended does not reach the lines below and so has no say. With a talk line
    // under the if and no else, the false road has not waited, and `waited` stays as it was before
    // the if.
    waited = (endedFirst || waitedFirst) && (endedSecond || waitedSecond);
  }

  const std::vector<Line>* Answer(const Line& ask, std::string_view name) {
    for (const Line& child : ask.children) {
      if (child.keyword == name) return &child.children;
      if (child.keyword != "yes" && child.keyword != "no" && child.keyword != "poor")
        child.Fail("an ask has yes, no and, for a CP offer, poor");
    }
    // No such answer: its road is empty and goes on to where the answers meet.
    return nullptr;
  }

  void Ask(const Line& line, bool& waited, bool& ended) {
    line.Expect(1, 1);
    const int popup = line.Word(0).Int();
    Dialog(line);
    Emit(ScriptCommand::Popup, {"0", std::to_string(popup)});
    // Set before the answers are compiled, so that each of them may end at once: the popup itself
    // has been waited for.
    waited = true;
    Emit(ScriptCommand::Test, {"4"});
    if (!IsCpOffer(popup)) {
      // Asking for "poor" first also runs over all the children of an ask without it, and so finds
      // any answer with an unknown name.
      if (Answer(line, "poor")) line.Fail("only a CP offer's ask has poor");
      const int yes = OwnLabel();
      const int after = OwnLabel();
      Emit(ScriptCommand::GoTo, {std::to_string(yes)});
      Emit(ScriptCommand::BranchEnd);
      return Roads(Answer(line, "no"), Answer(line, "yes"), yes, after, waited, ended);
    }
    // Yes with 100 CP pays and runs yes; yes without runs poor; no runs no. The script takes the CP.
    const int poor = OwnLabel(), pay = OwnLabel(), after = OwnLabel();
    Emit(ScriptCommand::Else);
    Emit(ScriptCommand::GoTo, {std::to_string(poor)});
    Emit(ScriptCommand::Test, {"2", "100"});
    Emit(ScriptCommand::GoTo, {std::to_string(pay)});
    Emit(ScriptCommand::BranchEnd);
    bool endedAll = true, waitedAll = true;
    // Compiles one answer and folds its outcome into the totals: the ask has ended only if all
    // three roads have, and has waited only if each has waited or ended. The last road needs no
    // jump, as the label `after` comes right behind it.
    const auto road = [&](const std::vector<Line>* lines, bool last) {
      bool w = waited, e = false;
      if (lines) Block(*lines, w, e, false);
      CloseTalk();
      if (!e && !last) Emit(ScriptCommand::GoTo, {std::to_string(after)});
      endedAll = endedAll && e;
      waitedAll = waitedAll && (e || w);
    };
    road(Answer(line, "no"), false);
    Emit(ScriptCommand::Label, {Label(poor)});
    road(Answer(line, "poor"), false);
    Emit(ScriptCommand::Label, {Label(pay)});
    // Taken on this road alone, before the lines of the yes, so those must not take it again.
    Emit(ScriptCommand::Cp, {"-100"});
    road(Answer(line, "yes"), true);
    Emit(ScriptCommand::Label, {Label(after)});
    ended = endedAll;
    waited = waitedAll;
  }

  void QuestLine(const Line& line, bool& waited) {
    line.Expect(2, 2);
    const std::string quest = std::to_string(Quest(line.Word(1)));
    const std::string& what = line.Word(0).text;
    if (what == "offer") {
      Dialog(line);
      // A quest without a record is in no state at all: it is made offered first.
      Emit(ScriptCommand::Quest, {"5", quest});
      Emit(ScriptCommand::Quest, {"6", quest});
      // The offer waits but `complete` below does not count as waiting, because a quest that is
      // not accomplished skips its completion.
      waited = true;
    } else if (what == "accomplish") {
      Emit(ScriptCommand::Quest, {"1", quest});
    } else if (what == "activate") {
      Emit(ScriptCommand::Quest, {"5", quest});
    } else if (what == "complete") {
      Dialog(line);
      // Completion pays each time it runs: only an accomplished quest is completed.
      const int yes = OwnLabel(), after = OwnLabel();
      // State 1 is "accomplished" in kQuestStates. In any other state the script lands after the
      // branch end and jumps over the completion.
      Emit(ScriptCommand::QuestTest, {"3", quest, "1"});
      Emit(ScriptCommand::GoTo, {std::to_string(yes)});
      Emit(ScriptCommand::BranchEnd);
      Emit(ScriptCommand::GoTo, {std::to_string(after)});
      Emit(ScriptCommand::Label, {Label(yes)});
      Emit(ScriptCommand::Quest, {"3", quest});
      Emit(ScriptCommand::Label, {Label(after)});
    } else {
      line.Word(0).Fail("a quest is offered, activated, accomplished or completed");
    }
  }

  // Any command by its word, its fields as written; a cast name stands for its character field.
  void Command(const Line& line, const ScriptCommandInfo& info, bool& waited, bool& ended) {
    // The command's own number is field 0, so `op(1)` below is the first word after the command.
    // info.fields counts this number too, which is why the message takes one off.
    std::vector<std::string> fields = {std::to_string(static_cast<int>(info.command))};
    for (const Value& word : line.words)
      fields.push_back(_context.cast.contains(word.text) ? CharacterField(word) : word.text);
    if (static_cast<int>(fields.size()) < info.fields)
      line.Fail("{} needs {} fields after it", info.word, info.fields - 1);
    for (const std::string& field : fields)
      if (field.find_first_of("*\n") != std::string::npos) line.Fail("a field may not hold a \"*\"");
    // A field that was not written reads as empty, and so matches none of the values tested below.
    const auto op = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    switch (info.command) {
      // Written by hand, these would pass by the records of labels, go-tos and ended roads on
      // which the checks in Compile and Block rest.
      case ScriptCommand::Label:
      case ScriptCommand::BranchEnd:
      case ScriptCommand::SkipMarker:
      case ScriptCommand::Else:
      case ScriptCommand::Test:
      case ScriptCommand::QuestTest:
      case ScriptCommand::GoTo:
      case ScriptCommand::End:
        line.Fail("{} is the compiler's: write if, ask, go, end and scene", info.word);
      case ScriptCommand::Hint:
      case ScriptCommand::Delay:
      case ScriptCommand::Input:
      case ScriptCommand::Popup:
      case ScriptCommand::Area:
      case ScriptCommand::Effect:
      case ScriptCommand::Service:
        // These count as waiting whatever their fields are; the cases below depend on the fields.
        waited = true;
        break;
      case ScriptCommand::Item:
        waited = waited || op(1) == "2" || op(1) == "3";
        break;
      case ScriptCommand::Emoticon:
        waited = waited || op(1) == "i";
        break;
      case ScriptCommand::Tutorial:
        // These settings never report back, so the event would wait for ever.
        if (op(1) == "1" && (op(2) == "36" || line.Word(1).Int() > 62))
          line.Word(1).Fail("setting {} never lets the script go on", line.Word(1).text);
        waited = waited || op(1) == "2" || (op(1) == "1" && op(2) != "37");
        break;
      case ScriptCommand::Cast:
        waited = waited || op(1) == "0" || op(1) == "8";
        break;
      case ScriptCommand::Quest:
        line.Fail("write quest offer, activate, accomplish or complete");
      case ScriptCommand::HandOver: {
        // The word is a file index, and the list pairs it with the script number it leads to; that
        // number is compared with this script's own.
        const auto target =
            std::ranges::find(kScriptFileIndex, line.Word(0).Int(), &std::pair<int, int>::first);
        if (target == kScriptFileIndex.end())
          line.Word(0).Fail("there is no file index {}", line.Word(0).text);
        if (target->second == _number) line.Word(0).Fail("a script cannot hand over to itself");
        // The other script takes over, so no line after this one can run.
        ended = true;
        break;
      }
      default:
        break;
    }
    // A delay gives an earlier dialog time to hide. The check for a new dialog comes after it and
    // before the command is written.
    if (info.command == ScriptCommand::Delay) _dialog = false;
    if (info.command == ScriptCommand::Input || info.command == ScriptCommand::Popup ||
        (info.command == ScriptCommand::Item && (op(1) == "2" || op(1) == "3")))
      Dialog(line);
    std::string text = fields[0];
    for (size_t i = 1; i < fields.size(); ++i) text += "*" + fields[i];
    Emit(text);
  }

  void Statement(const Line& line, const Line* otherwise, bool& waited, bool& ended) {
    if (otherwise && line.keyword != "if" && line.keyword != "pay")
      otherwise->Fail("an else follows an if or a pay");
    // Cast names are tried before the keywords, so a cast name that equals a keyword would hide
    // it.
    if (_context.cast.contains(line.keyword)) {
      const int speaker = Character(Value{{line.file, line.line}, line.keyword});
      Talk(line, speaker);
      waited = true;
      return;
    }
    // Talk lines return above this, so a run of them shares one marker, written just before the
    // first other statement.
    CloseTalk();
    if (line.keyword == "if") return If(line, otherwise, waited, ended);
    if (line.keyword == "ask") return Ask(line, waited, ended);
    if (line.keyword == "quest") return QuestLine(line, waited);
    if (line.keyword == "go") {
      line.Expect(1, 1);
      const int scene = line.Word(0).Int();
      if (!_scenes.contains(scene)) line.Word(0).Fail("script {} has no scene {}", _number, scene);
      // The interpreter looks for a scene only in the lines still to come.
      if (_labelsWritten.contains(scene))
        line.Word(0).Fail("scene {} lies before this go-to: a go-to only leads on", scene);
      // The scene exists but is not written yet; Compile checks at the end that it was written
      // after all.
      _goTos.emplace_back(scene, line);
      Emit(ScriptCommand::GoTo, {std::to_string(scene)});
      ended = true;
      return;
    }
    if (line.keyword == "end") {
      line.Expect(0, 1);
      if (!waited) line.Fail("this road ends without waiting for anything, so the HUD would stay hidden");
      // A bare `end` writes -1, for no scene.
      const int scene = line.words.empty() ? -1 : line.Word(0).Int();
      // Script 1300, for example, must end with 484 on every road; a bare end counts as -1 and is
      // refused too.
      if (const auto firstPlay = kFirstPlays.find(_number);
          firstPlay != kFirstPlays.end() && scene != firstPlay->second)
        line.Fail(
            "script {} is a mini-game's first play, whose every road ends with end {}, or the game never "
            "starts",
            _number, firstPlay->second);
      Emit(ScriptCommand::End, {std::to_string(scene)});
      ended = true;
      return;
    }
    if (line.keyword == "pay") return Pay(line, otherwise, waited, ended);
    if (line.keyword == "cp") {
      line.Expect(1, 1);
      Emit(ScriptCommand::Cp, {std::to_string(line.Word(0).Int())});
      return;
    }
    if (line.keyword == "give" || line.keyword == "take") {
      line.Expect(2, 2);
      const std::string item = Item(line.Word(0));
      const std::string count = std::to_string(line.Word(1).Int());
      if (line.keyword == "give") {
        Dialog(line);
        // The room check first: with a full bag the event ends there.
        Emit(ScriptCommand::Item, {"0"});
        // The giving shows a panel, so it counts as a dialog and as waiting. Taking an item does
        // neither.
        Emit(ScriptCommand::Item, {"3", "0", item, count});
        waited = true;
      } else {
        Emit(ScriptCommand::Item, {"1", "0", item, count});
      }
      return;
    }
    if (line.keyword == "open") {
      line.Expect(1, 1);
      Emit(ScriptCommand::Service, {std::to_string(line.Word(0).OneOf(kServices))});
      waited = true;
      return;
    }
    if (line.keyword == "stock") {
      // The item joins the item shop's shelves, and its panel shows.
      line.Expect(1, 1);
      Dialog(line);
      Emit(ScriptCommand::Item, {"2", "0", Item(line.Word(0))});
      waited = true;
      return;
    }
    if (line.keyword == "minigame") {
      line.Expect(1, 1);
      Emit(ScriptCommand::Minigame, {std::to_string(line.Word(0).Int())});
      // Lets the end line that must follow pass its check for waiting.
      waited = true;
      return;
    }
    // Whatever is left is looked up as a plain command by its word.
    const auto info = std::ranges::find(kScriptCommands, line.keyword, &ScriptCommandInfo::word);
    if (info == kScriptCommands.end()) line.Fail("\"{}\" is no line of a script", line.keyword);
    Command(line, *info, waited, ended);
  }

  // Both are references, so the context and the script's lines must outlive the writer.
  const Context& _context;
  const Line& _head;
  int _number = 0;
  std::optional<int> _island;
  std::map<std::string, std::string> _text;  // by language
  std::set<int> _scenes;
  std::set<int> _labelsWritten;
  // Jumps to check once all labels are written, each with the place to blame. The jumps that Roads
  // makes to its own `after` blame the script's head.
  std::vector<std::pair<int, Place>> _goTos;
  std::map<const Line*, std::string> _talkKeys;
  int _nextLabel = kFirstOwnLabel;
  bool _lastTalk = false;
  bool _dialog = false;
};

// Collects names from the cast, islands, items and quests before any script is read. A name given
// twice in cast.txt is an error, whereas for items and quests the first one stands.
Context ReadContext(const Path& contentFolder) {
  Context context;
  for (const Line& line : ReadSource(contentFolder / "scripts" / "cast.txt")) {
    if (line.keyword != "cast" && line.keyword != "face")
      line.Fail("cast.txt has cast and face lines: cast NAME INDEX, face NAME NUMBER");
    line.Expect(2, 2);
    const bool face = line.keyword == "face";
    const int number = line.Word(1).Int();
    if (face && !IsPortrait(number)) line.Word(1).Fail("there is no portrait {}", number);
    if (!(face ? context.faces : context.cast).emplace(line.Word(0).text, number).second)
      line.Fail("{} is in cast.txt twice", line.Word(0).text);
  }
  // With an error code, a missing folder gives an empty walk instead of an exception.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "islands", missing)) {
    if (entry.path().extension() != ".txt") continue;
    std::optional<int> area;
    std::set<int> placed;
    for (const Line& line : ReadSource(entry.path())) {
      if (line.keyword == "area") area = line.Word(0).Int();
      if (line.keyword == "character") placed.insert(line.Word(0).Int());
    }
    // An island file without an area line is left out, and scripts cannot name it as their island.
    if (area) context.placed[*area] = std::move(placed);
  }
  if (std::filesystem::exists(contentFolder / "tables" / "item.txt"))
    for (const Line& line : ReadSource(contentFolder / "tables" / "item.txt"))
      if (line.keyword == "item") context.items.emplace(line.Word(1).text, line.Word(0).Int());
  std::vector<Path> questSources;
  if (std::filesystem::exists(contentFolder / "tables" / "quest.txt"))
    questSources.push_back(contentFolder / "tables" / "quest.txt");
  // Quest rows may stand beside the scenes, so the script files are searched for them as well,
  // before any script is compiled.
  for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "scripts", missing))
    if (entry.path().extension() == ".txt") questSources.push_back(entry.path());
  for (const Path& file : questSources)
    for (const Line& line : ReadSource(file))
      if (line.keyword == "quest") context.quests.emplace(line.Word(1).text, line.Word(0).Int());
  return context;
}

}  // namespace

Products CompileScripts(const Path& contentFolder) {
  Context context = ReadContext(contentFolder);
  const Translations locale(contentFolder / "locale", "scripts");
  context.locale = &locale;
  Products products;
  std::set<int> files;
  std::error_code missing;
  std::vector<Path> sources;
  for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "scripts", missing))
    if (entry.path().extension() == ".txt" && entry.path().filename() != "cast.txt")
      sources.push_back(entry.path());
  // A folder is listed in no fixed order; sorting makes the order of compiling, and so the first
  // error reported, the same on each run.
  std::ranges::sort(sources);
  for (const Path& source : sources) {
    for (const Line& head : ReadSource(source)) {
      // Quest rows beside their scenes belong to the quest table.
      if (head.keyword == "quest") continue;
      if (head.keyword != "script") head.Fail("a script file holds scripts and quests: script NUMBER");
      ScriptWriter script(context, head);
      // Compares file numbers rather than script numbers, as different scripts can meet in one
      // file: 4022 on island 2 and 4222 on island 0 both become 4322. The same number on two
      // islands is allowed.
      if (script.FileNumber() >= 0 && !files.insert(script.FileNumber()).second)
        head.Fail("script {} is written twice", head.Word(0).text);
      // Before Compile, because Character looks the island up and counts on finding it.
      if (head.Find("island") && !context.placed.contains(head.Option("island").Int()))
        head.Option("island").Fail("there is no island {}", head.Option("island").text);
      script.Compile();
      for (const TableLanguage& language : kTableLanguages)
        products[fmt::format("{}/{}s.txt", language.scriptFolder, script.FileNumber())] =
            script.Text(language.code);
    }
  }
  // After the loop, when every script has looked up its talk.
  locale.ExpectAllUsed();
  // English is the language the scripts are written in, so it gets no lexicon.
  for (const TableLanguage& language : kTableLanguages)
    if (language.code != "en")
      products[fmt::format("Lexicon/{}/scripts.txt", language.code)] = locale.Lexicon(language.code);
  return products;
}

void AddScripts(Build& build) {
  Fingerprint inputs;
  inputs.AddFiles(build.Sources("scripts", ".txt"));
  inputs.AddFiles(build.Sources("islands", ".txt"));
  inputs.AddFiles({build.ContentFolder() / "tables" / "quest.txt"});
  for (const TableLanguage& language : kTableLanguages)
    if (const Path po = build.ContentFolder() / "locale" / language.code / "scripts.po";
        std::filesystem::exists(po))
      inputs.AddFiles({po});
  // The job holds the folder itself, not the build, and so can run after this function has
  // returned.
  build.Add("Scripts", inputs, [folder = build.ContentFolder()] { return CompileScripts(folder); });
}

}  // namespace squeeze::content
