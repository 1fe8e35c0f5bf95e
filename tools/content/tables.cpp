/*
 * Turns the line-based sources under content/tables into the game's star-separated scripts and
 * JSON files, returned as a map from product path to text. CompileTables runs the functions of
 * kTables in order over one shared Tables object, where CompileItems leaves the item numbers,
 * keys, types and ingredient prices that later functions check against. A typical compiler walks
 * its lines once to check them and again for each language to write the rows. Translations are
 * loaded once a topic and remembered, so after the last table the run can check that they were all
 * used and then write the lexicons.
 */
#include "content/tables.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "content/delivery_tables.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "islands/script_commands.h"

namespace squeeze::content {
namespace {

// One star table, with the checks that keep a line from breaking the lines after it.
class StarTable {
 public:
  // A written line break becomes the two characters that the game turns back into one.
  void Row(const std::vector<std::string>& fields, const Place& place, std::string_view forbidden = "*") {
    // Joins the fields with stars, so {"1", "a", "b"} becomes 1*a*b. A star inside a field would
    // shift the columns after it, which is why it is forbidden by default.
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
      std::string field = ReplaceAll(fields[i], "\n", "\\n");
      for (const char c : forbidden) {
        if (field.find(c) != std::string::npos) place.Fail("\"{}\" may not hold a \"{}\"", field, c);
      }
      // Line feeds were replaced above, so a carriage return is the line end that could still slip
      // through.
      if (field.find('\r') != std::string::npos) place.Fail("\"{}\" may not hold a line end", field);
      line += (i ? "*" : "") + field;
    }
    // Tested on the joined line, so a blank is refused at its two ends but allowed beside a star
    // in the middle.
    if (line != Trim(line)) place.Fail("a line of a table may not begin or end with a blank");
    _text += line + "\n";
  }

  // Quest lines are a head, targets and rewards, each already joined.
  void Line(const std::string& line) { _text += line + "\n"; }
  const std::string& Text() const { return _text; }

 private:
  // Finished lines, each closed by a line feed, the last one too.
  std::string _text;
};

std::string JsonTable(const char* arrayKey, Json rows) {
  Json table = Json::object();
  table[arrayKey] = std::move(rows);
  return WriteJson(table);
}

// Everything the tables know of each other while they compile.
struct Tables {
  // `content` is declared before `sprites` and so is initialised first. SpriteNames reads that
  // member, because the parameter has been moved from by then.
  explicit Tables(Path contentFolder) : content(std::move(contentFolder)), sprites(SpriteNames(content)) {}

  // Parses the file again at each call and hands the lines over by value. A caller that keeps
  // pointers to lines must keep the vector as well.
  std::vector<Line> Read(const std::string& table) const {
    return ReadSource(content / "tables" / (table + ".txt"));
  }
  // Read once a topic, so that what no table asked for can be found at the end.
  const Translations& Locale(const std::string& topic) {
    // Builds the translations only when the topic is new. References into a std::map stay valid as
    // others are added, so a compiler may hold two topics at once.
    return locales.try_emplace(topic, content / "locale", topic).first->second;
  }
  // Names are the folder and the path inside it without an extension, such as item/item_107001004.
  void NeedSprite(const std::string& name, const Place& place) const {
    if (!sprites.contains(name)) place.Fail("there is no sprite {} in content/sprites/", name);
  }
  // Pairs the key that a translation is found by with the English text and the place to blame for
  // errors.
  SourceText Text(const std::string& key, const Value& english) const { return {key, english.text, english}; }

  Path content;
  std::set<std::string> sprites;
  // An item's key to its number; quests and boxes name items by key.
  std::map<std::string, int> itemsByName;
  // The item numbers seen so far, for duplicates and for the cash shop's offers.
  std::set<int> items;
  // Each item's type and tier, and where it was written.
  struct ItemKind {
    int type, tier;
    Place place;
  };
  std::map<int, ItemKind> itemKinds;
  // Each ingredient's gold price and where it was written, for the discounts of the player stats.
  std::vector<std::pair<int, Place>> ingredientPrices;
  std::map<std::string, Translations> locales;
  // Moved out at the end of CompileTables, so a Tables object serves one run.
  Products products;
};

std::string ScriptPath(const TableLanguage& language, const std::string& table) {
  return language.scriptFolder + "/" + table + ".txt";
}

// The error code makes a missing scripts folder an empty list instead of an exception.
std::vector<Path> QuestScriptSources(const Path& contentFolder) {
  std::vector<Path> files;
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "scripts", missing))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  // A directory is listed in no fixed order. Sorting keeps the quest rows, which are appended file
  // by file, the same on every machine.
  std::ranges::sort(files);
  return files;
}

// A child line that carries one quoted text: `name "Slow Waffle Pan"`.
const Value& Child(const Line& line, const std::string& keyword) {
  // Uses the first child of that keyword and insists on exactly one word. A missing child fails,
  // so a bare call to this also serves as a check that the line is there.
  for (const Line& child : line.children) {
    if (child.keyword == keyword) {
      child.Expect(1, 1);
      return child.Word(0);
    }
  }
  line.Fail("{} needs a line `{} \"...\"` under it", line.keyword, keyword);
}

// Colour marks begin every item name and text: the text before the first mark is never shown.
std::string Marked(const std::string& text) { return text.starts_with('<') ? text : "<d" + text; }

// The result is dropped: the call is made for what ColourMarks checks on the way.
void CheckMarks(const Value& english) { ColourMarks(english.text, english); }

// Game texts and player stats.

void CompileGameTexts(Tables& tables) {
  const std::vector<Line> lines = tables.Read("gametext");
  const Translations& locale = tables.Locale("gametext");
  // Guards against a key written twice, which would put two rows with the same key into the
  // script.
  std::set<std::string> keys;
  for (const Line& line : lines) {
    if (line.keyword != "text") line.Fail("a game text is `text KEY \"English\"`");
    line.Expect(2, 2);
    const std::string& key = line.Word(0).text;
    if (!keys.insert(key).second) line.Fail("the text {} is written twice", key);
  }
  // The rows keep the order of the source in each language, and the key is the same in all of
  // them.
  for (const TableLanguage& language : kTableLanguages) {
    StarTable table;
    for (const Line& line : lines) {
      const std::string& key = line.Word(0).text;
      table.Row({key, locale.In(language.code, tables.Text(key, line.Word(1)))}, line);
    }
    tables.products[ScriptPath(language, "gametext")] = table.Text();
  }
}

// Needs the ingredient prices that CompileItems gathered, so the item table has to be compiled
// before this one.
void CompilePlayerStats(Tables& tables) {
  StarTable table;
  int tier = 0;
  for (const Line& line : tables.Read("playerstat")) {
    if (line.keyword != "tier") line.Fail("a player-stat row is `tier N juice= waffle= ...`");
    line.Expect(1, 1, {"juice", "waffle", "ingredient_discount", "item_discount", "customers", "popularity"});
    // The row number must equal its place, counted from 0, so a tier that is missing or out of
    // order is caught here.
    if (line.Word(0).Int() != tier) line.Fail("tiers count up from 0: this should be tier {}", tier);
    table.Row(
        {std::to_string(tier), "tier" + std::to_string(tier), line.Option("juice").text,
         line.Option("waffle").text, line.Option("ingredient_discount").text,
         line.Option("item_discount").text, line.Option("customers").text, line.Option("popularity").text},
        line);
    // The row above took the options as written; this makes sure that they are whole numbers. The
    // product is stored after the loop, once the rows have passed.
    for (const char* option :
         {"juice", "waffle", "ingredient_discount", "item_discount", "customers", "popularity"})
      line.Option(option).Int();
    // The ingredient shop rounds a discounted price to the nearest gold: no ingredient may become free.
    const int discount = line.Option("ingredient_discount").Int();
    // At a price of 1 gold, a discount of 50 leaves 0.5, which rounds up to 1 and passes. A
    // discount of 60 leaves 0.4, which rounds to 0 and is refused.
    for (const auto& [gold, place] : tables.ingredientPrices) {
      if (std::lround(static_cast<double>(gold) * (100 - discount) / 100) < 1)
        line.Option("ingredient_discount")
            .Fail("this discount makes the ingredient of {}:{} free", place.file, place.line);
    }
    ++tier;
  }
  // Stored once rather than for each language, as the rows hold no translated text.
  tables.products["Script/playerstat.txt"] = table.Text();
}

// Items.

constexpr int kQuestGoodsType = 1;
constexpr int kSeaChartType = 30;
// Item numbers from here up are treated as ingredients, which have price rules of their own.
constexpr int kFirstIngredient = 117002001;

// The fields that the first pass has parsed, kept for the second. `line` points into the vector in
// CompileItems, which outlives the rows.
struct ItemRow {
  const Line* line;
  int id, type, tier, tab, limit;
};

// Besides writing the item scripts, this fills `items`, `itemsByName`, `itemKinds` and
// `ingredientPrices`, which later compilers rely on.
void CompileItems(Tables& tables) {
  const std::vector<Line> lines = tables.Read("item");
  const Translations& locale = tables.Locale("item");
  static const std::vector<std::string_view> kOptions = {"type", "tier", "function", "ability", "gold",
                                                         "cp",   "sell", "tab",      "limit",   "order"};
  std::vector<ItemRow> rows;
  // Type and tier of the items on tab 1, to find doubles and gaps in a line of upgrades.
  std::map<std::pair<int, int>, const Line*> tiers;
  for (const Line& line : lines) {
    if (line.keyword != "item")
      line.Fail("an item is `item ID NAME type= tier= ...` with its name and text below");
    line.Expect(2, 2, kOptions);
    const int id = line.Word(0).Int();
    const std::string& name = line.Word(1).text;
    if (!tables.items.insert(id).second) line.Fail("the item {} is written twice", id);
    if (name.find(' ') != std::string::npos) line.Fail("the item's key \"{}\" may not hold a blank", name);
    // The key must be unique because quests and boxes look items up by it.
    if (!tables.itemsByName.emplace(name, id).second) line.Fail("the item key {} is used twice", name);
    const ItemRow row{&line,
                      id,
                      line.Option("type").Int(),
                      line.Option("tier").Int(),
                      line.Get("tab", 4),
                      line.Get("limit", 1)};
    tables.itemKinds.emplace(id, Tables::ItemKind{row.type, row.tier, line});
    // The test of the tab comes first, so items on other tabs are never entered and may share a
    // type and tier.
    if (row.tab == 1 && !tiers.emplace(std::pair(row.type, row.tier), &line).second)
      line.Fail("type {} has two items of tier {}", row.type, row.tier);
    // The icon is found by the item's number, so a new item needs a picture of that name before it
    // compiles.
    tables.NeedSprite(fmt::format("item/item_{}", id), line);
    // The shops sell an item for gold, CP or both, as many as its limit allows; they never buy back the goods
    // that quests ask for, nor the charts of the sea.
    const int gold = line.Get("gold", 0), cp = line.Get("cp", 0);
    // A price left out is 0 and means not for sale in that currency. The limit defaults to 1, so
    // this fails only where a smaller one was written.
    if ((gold > 0 || cp > 0) && row.limit < 1) line.Fail("an item with a price needs limit= of at least 1");
    if (line.Get("sell", 0) > 0 && (row.type == kQuestGoodsType || row.type == kSeaChartType))
      line.Fail("quest goods and sea charts cannot be sold: leave out sell=");
    if (id >= kFirstIngredient) {
      if (gold <= 0 || cp > 0) line.Fail("an ingredient is sold for gold alone: it needs gold=");
      // The price is kept with its place, so that a discount that is too high can name the
      // ingredient it makes free.
      tables.ingredientPrices.emplace_back(gold, line);
    }
    // Child also fails when the name or the text is missing, so the second pass can count on both.
    CheckMarks(Child(line, "name"));
    CheckMarks(Child(line, "text"));
    rows.push_back(row);
  }
  // Buying a tier unlocks the next, so a gap would end the line of upgrades.
  for (const auto& [typeTier, line] : tiers) {
    // With tiers 1 and 3, tier 3 fails because 2 is absent. Tier 1 needs nothing before it.
    if (typeTier.second > 1 && !tiers.contains({typeTier.first, typeTier.second - 1}))
      line->Fail("type {} has a tier {} but no tier {}", typeTier.first, typeTier.second,
                 typeTier.second - 1);
  }
  for (const TableLanguage& language : kTableLanguages) {
    StarTable table;
    for (const ItemRow& row : rows) {
      const Line& line = *row.line;
      const std::string key = fmt::format("item {}", row.id);
      // These keys are shared: the pirate drops and the contest look names up in the same way, so
      // a change here must be made there too.
      const std::string name = locale.In(language.code, tables.Text(key + " name", Child(line, "name")));
      const std::string text = locale.In(language.code, tables.Text(key + " text", Child(line, "text")));
      const int gold = line.Get("gold", 0), cp = line.Get("cp", 0), sell = line.Get("sell", 0);
      // An ability other than "0" is written with the word "price" in the column before it;
      // without one both columns are "0".
      const std::string ability = line.Get("ability", std::string("0"));
      // Columns are told apart by position alone, so none may be left out or moved. Prices go in
      // as a currency mark and an amount, with -1 as the mark when there is none: 1 for gold, 2
      // for CP. The order falls back to the last six digits of the number, so 107001004 sorts as
      // 1004. The tab and the tier each appear twice.
      table.Row({std::to_string(row.id),
                 line.Word(1).text,
                 Marked(name),
                 std::to_string(row.type),
                 std::to_string(row.tier),
                 line.Get("function", std::string("0")),
                 Marked(text),
                 ability == "0" ? "0" : "price",
                 ability,
                 "0",
                 std::to_string(row.tab),
                 std::to_string(line.Get("order", row.id % 1000000)),
                 gold > 0 ? "1" : "-1",
                 "0",
                 std::to_string(gold),
                 cp > 0 ? "2" : "-1",
                 "0",
                 std::to_string(cp),
                 sell > 0 ? "1" : "0",
                 "1",
                 "0",
                 std::to_string(sell),
                 std::to_string(row.tab),
                 row.limit == 1 ? "1" : "0",
                 std::to_string(row.limit),
                 std::to_string(row.tier)},
                line);
    }
    tables.products[ScriptPath(language, "item")] = table.Text();
  }
}

// Quests.

const std::vector<std::pair<std::string, int>> kRewardKinds = {
    {"cp", 1},           {"xp", 2},         {"gold", 3},
    {"customers", 4},    {"item", 5},       {"item_discount", 6},
    {"waffle_price", 7}, {"popularity", 8}, {"ingredient_discount", 10},
    {"juice_price", 11}};

// Target kinds whose first value names an item, and those that name an island.
const std::set<int> kItemTargets = {14, 18};
// A target of one of these kinds must name an island from the list below, spelled exactly as it is
// there.
const std::set<int> kIslandTargets = {12, 13, 17};
const std::set<std::string> kIslandNames = {"후르츠섬",   "프라이스섬", "와플와플섬", "팩토리섬", "포운섬",
                                            "스핑크스섬", "리치섬",     "해적섬",     "마천루섬"};

// Quest lines use all three as separators: the star between fields, "#" between targets or
// rewards, and "=" between the parts. StarTable::Line does no checks, so the quest's texts have to
// pass here.
void CheckQuestField(const std::string& text, const Place& place) {
  for (const char c : std::string_view("*=#")) {
    if (text.find(c) != std::string::npos) place.Fail("\"{}\" may not hold a \"{}\"", text, c);
  }
}

void CompileQuests(Tables& tables) {
  // Not const, because rows from the scripts are appended. That is finished before the loops below
  // refer to the lines.
  std::vector<Line> lines = tables.Read("quest");
  // A quest's row may stand instead in the script file of the scenes that use it.
  for (const Path& file : QuestScriptSources(tables.content))
    for (Line& line : ReadSource(file))
      if (line.keyword == "quest") lines.push_back(std::move(line));
  const Translations& locale = tables.Locale("quest");
  std::set<std::string> keys;
  for (const Line& line : lines) {
    if (line.keyword != "quest") line.Fail("a quest is `quest NUMBER KEY main|sub days= ...`");
    line.Expect(3, 3, {"days", "giver", "hint", "rewarder", "id"});
    const std::string& key = line.Word(1).text;
    CheckQuestField(key, line);
    if (key.find(' ') != std::string::npos) line.Fail("the quest key \"{}\" may not hold a blank", key);
    if (!keys.insert(key).second) line.Fail("the quest {} is written twice", key);
    // The source leaves out the prefix that the game's list of quests carries, so it is put back
    // for the search.
    const auto known = std::ranges::find(kScriptQuests, "퀘스트_" + key);
    if (known == kScriptQuests.end()) line.Word(1).Fail("\"{}\" is none of the game's quests", key);
    // A quest's number is its place in that list, counted from 0. The source has to repeat it
    // correctly, so a wrong number is reported and not silently replaced.
    const int number = static_cast<int>(known - kScriptQuests.begin());
    if (line.Word(0).Int() != number) line.Word(0).Fail("the quest {} is number {}", key, number);
    // Called for its check alone; the second pass compares the word itself.
    line.Word(2).OneOf(std::vector<std::pair<std::string, int>>{{"main", 1}, {"sub", 2}});
    for (const Line& child : line.children) {
      if (child.keyword == "target") {
        child.Expect(3, 3, {"shown"});
        // A target is a kind, a value and a count. What the value must be depends on the kind: an
        // item's key, an island's name, or something that is not looked up here.
        const int kind = child.Word(0).Int();
        const std::string& value = child.Word(1).text;
        // The number is not used here; reading it makes a count that is no whole number fail.
        child.Word(2).Int();
        if (kItemTargets.contains(kind) && !tables.itemsByName.contains(value))
          child.Fail("no item is called {}", value);
        if (kIslandTargets.contains(kind) && !kIslandNames.contains(value))
          child.Fail("no island is called {}", value);
        // Checks the English text. Its translations are checked when they are written, since a
        // separator could appear in any one language.
        if (const Value* shown = child.Find("shown")) CheckQuestField(shown->text, *shown);
      } else if (child.keyword == "reward") {
        child.Expect(1, 3);
        const int kind = child.Word(0).OneOf(kRewardKinds);
        // 5 is the number of `item` in kRewardKinds, the one kind whose next word has to be an
        // item's key.
        if (kind == 5 && !tables.itemsByName.contains(child.Word(1).text))
          child.Fail("no item is called {}", child.Word(1).text);
      } else if (child.keyword != "title" && child.keyword != "text") {
        child.Fail("under a quest stand its title, text, targets and rewards");
      }
    }
  }
  for (const TableLanguage& language : kTableLanguages) {
    StarTable table;
    for (const Line& line : lines) {
      const std::string& key = line.Word(1).text;
      const std::string title =
          locale.In(language.code, tables.Text("quest " + key + " title", Child(line, "title")));
      const std::string text =
          locale.In(language.code, tables.Text("quest " + key + " text", Child(line, "text")));
      // The title and text are checked once per language, after translation, with the quest's own
      // line as the place of the error.
      CheckQuestField(title, line);
      CheckQuestField(text, line);
      const std::string number = line.Word(0).text;
      // The number stands in for a missing id, and "0+0" for a giver, hint or rewarder that is not
      // given. Line breaks in the text are replaced here, because this line does not go through
      // StarTable::Row.
      std::vector<std::string> head = {number,
                                       line.Get("id", number),
                                       line.Word(2).text == "main" ? "1" : "2",
                                       key,
                                       Marked(title),
                                       Marked(ReplaceAll(text, "\n", "\\n")),
                                       line.Get("giver", std::string("0+0")),
                                       line.Get("hint", std::string("0+0")),
                                       line.Get("rewarder", std::string("0+0")),
                                       std::to_string(line.Get("days", 0))};
      std::string targets, rewards;
      int targetCount = 0, rewardCount = 0;
      for (const Line& child : line.children) {
        if (child.keyword == "target") {
          // Targets are numbered from 1 within the quest, and the number is also part of the
          // translation key. Reordering targets therefore gives their shown texts different keys.
          ++targetCount;
          std::string shown;
          if (const Value* english = child.Find("shown")) {
            shown = locale.In(language.code,
                              tables.Text(fmt::format("quest {} target {}", key, targetCount), *english));
            CheckQuestField(shown, *english);
          }
          // Quest 4 with a first target of kind 14, value pan, count 3 and no shown text gives
          // 4*1*14*pan*3*<d. A second target follows after a "#".
          targets += fmt::format("{}{}*{}*{}*{}*{}*{}", targetCount > 1 ? "#" : "", number, targetCount,
                                 child.Word(0).text, child.Word(1).text, child.Word(2).text, Marked(shown));
        } else if (child.keyword == "reward") {
          ++rewardCount;
          const int kind = child.Word(0).OneOf(kRewardKinds);
          // A single word after the kind is the count: `reward gold 500` gives value 0 and count
          // 500. With two words the first is the value, so `reward item pan 2` gives pan and 2. A
          // bare kind counts 1.
          const std::string value = child.words.size() > 2 ? child.Word(1).text : "0";
          const std::string count = child.words.size() > 2   ? child.Word(2).text
                                    : child.words.size() > 1 ? child.Word(1).text
                                                             : "1";
          rewards += fmt::format("{}{}*{}*{}*{}*{}", rewardCount > 1 ? "#" : "", number, rewardCount, kind,
                                 value, count);
        }
      }
      std::string joined;
      for (size_t i = 0; i < head.size(); ++i) joined += (i ? "*" : "") + head[i];
      // Both "=" are written even when a quest has no targets or rewards, so the three parts keep
      // their places.
      table.Line(joined + "=" + targets + "=" + rewards);
    }
    tables.products[ScriptPath(language, "quest")] = table.Text();
  }
}

// Hospital, boards, library, boxes.

void CompileHospital(Tables& tables) {
  // One source fills two scripts. Heal and upgrade rows may stand in any mixture, as each kind
  // keeps its own table and its own count.
  StarTable heal, upgrade;
  int heals = 0, upgrades = 0;
  for (const Line& line : tables.Read("hospital")) {
    const bool isUpgrade = line.keyword == "upgrade";
    if (!isUpgrade && line.keyword != "heal")
      line.Fail("the hospital has `heal N cp=` and `upgrade N cp= hp=`");
    line.Expect(1, 1,
                isUpgrade ? std::vector<std::string_view>{"cp", "hp"} : std::vector<std::string_view>{"cp"});
    // A reference, so that the increment below lands in the counter of the right kind.
    int& count = isUpgrade ? upgrades : heals;
    if (line.Word(0).Int() != ++count) line.Fail("these rows count up from 1: this should be {}", count);
    // The number goes in twice, followed by the currency and the price. An upgrade has one more
    // column, its hp.
    std::vector<std::string> fields = {std::to_string(count), std::to_string(count), "CP",
                                       std::to_string(line.Option("cp").Int())};
    if (isUpgrade) fields.push_back(std::to_string(line.Option("hp").Int()));
    (isUpgrade ? upgrade : heal).Row(fields, line);
  }
  tables.products["Script/hospital_heal.txt"] = heal.Text();
  tables.products["Script/hospital_upgrade.txt"] = upgrade.Text();
}

void CompileBoards(Tables& tables) {
  const std::vector<Line> lines = tables.Read("informationboard");
  const Translations& locale = tables.Locale("informationboard");
  std::set<int> boards;
  for (const Line& line : lines) {
    if (line.keyword != "board") line.Fail("a board is `board INDEX \"English\" island=`");
    line.Expect(2, 2, {"island"});
    // Indexes may come in any order and leave gaps, but none may repeat. The index is part of the
    // translation key, so a double would share one text.
    if (!boards.insert(line.Word(0).Int()).second)
      line.Fail("the board {} is written twice", line.Word(0).text);
    CheckMarks(line.Word(1));
  }
  for (const TableLanguage& language : kTableLanguages) {
    StarTable table;
    int number = 0;
    for (const Line& line : lines) {
      const std::string& index = line.Word(0).text;
      ++number;
      // The running number and the board's index are both written twice. The second board, with
      // index 12 on island 3, gives 2*12*TEXT*0*0*3*2*12; without island= the island is 0.
      table.Row({std::to_string(number), index,
                 locale.In(language.code, tables.Text("board " + index, line.Word(1))), "0", "0",
                 std::to_string(line.Get("island", 0)), std::to_string(number), index},
                line);
    }
    tables.products[ScriptPath(language, "informationboard")] = table.Text();
  }
}

void CompileLibrary(Tables& tables) {
  const std::vector<Line> lines = tables.Read("library");
  const Translations& locale = tables.Locale("library");
  int count = 0;
  for (const Line& line : lines) {
    if (line.keyword != "book") line.Fail("a book is `book N TIP [unlocked]` with its title and text below");
    line.Expect(2, 3);
    // Books are numbered by their place from 1. Taking one out of the middle means renumbering the
    // rest, along with their translation keys.
    if (line.Word(0).Int() != ++count) line.Fail("books count up from 1: this should be {}", count);
    CheckMarks(Child(line, "title"));
    CheckMarks(Child(line, "text"));
  }
  for (const TableLanguage& language : kTableLanguages) {
    StarTable table;
    for (const Line& line : lines) {
      const std::string key = "book " + line.Word(0).text;
      const std::string title = locale.In(language.code, tables.Text(key + " title", Child(line, "title")));
      const std::string text = locale.In(language.code, tables.Text(key + " text", Child(line, "text")));
      // The second word is written as it stands. The last column is 1 for a book with the word
      // `unlocked` and 0 for the others.
      table.Row({line.Word(0).text, line.Word(1).text, Marked(title), Marked(text),
                 line.HasWord("unlocked") ? "1" : "0"},
                line);
    }
    tables.products[ScriptPath(language, "library")] = table.Text();
  }
}

// CompileMapBoxes adds these numbers to 106000, so sugar is written as 106003.
const std::vector<std::pair<std::string, int>> kIngredients = {
    {"fruit", 1}, {"ice", 2}, {"sugar", 3}, {"cup", 4}, {"batter", 5}, {"cream", 6}, {"chocolate", 7}};

// Needs the item table compiled before it, because boxes name their items by key.
void CompileMapBoxes(Tables& tables) {
  StarTable table;
  std::set<int> boxes;
  int number = 0;
  for (const Line& line : tables.Read("mapbox")) {
    if (line.keyword != "box") line.Fail("a box is `box INDEX gold|cp|ingredient|item ...` island=");
    // A first rough count, so that the words read below are there. Each kind then narrows it to
    // its exact number.
    line.Expect(3, 4, {"island"});
    const int index = line.Word(0).Int();
    if (!boxes.insert(index).second) line.Fail("the box {} is written twice", index);
    const std::string& kind = line.Word(1).text;
    // What a kind does not set stays 0 or empty: gold and CP boxes have no `what`, and only an
    // item box has a name.
    int type = 0, what = 0, amount = 0;
    std::string itemName;
    if (kind == "gold" || kind == "cp") {
      line.Expect(3, 3, {"island"});
      type = kind == "gold" ? 102 : 104;
      amount = line.Word(2).Int();
    } else if (kind == "ingredient") {
      line.Expect(4, 4, {"island"});
      type = 106;
      what = 106000 + line.Word(2).OneOf(kIngredients);
      amount = line.Word(3).Int();
    } else if (kind == "item") {
      line.Expect(3, 3, {"island"});
      type = 107;
      itemName = line.Word(2).text;
      // The source names the item by key, while the script carries both the number and the key.
      const auto item = tables.itemsByName.find(itemName);
      if (item == tables.itemsByName.end()) line.Word(2).Fail("no item is called {}", itemName);
      what = item->second;
      amount = 1;
    } else {
      line.Word(1).Fail("a box gives gold, cp, an ingredient or an item, not \"{}\"", kind);
    }
    ++number;
    // If `box 7 ingredient sugar 5` comes first it gives 1*7*106*106003*5*0*0*1*7* with an empty
    // last column. The running number and the index are each written twice.
    table.Row({std::to_string(number), std::to_string(index), std::to_string(type), std::to_string(what),
               std::to_string(amount), "0", std::to_string(line.Get("island", 0)), std::to_string(number),
               std::to_string(index), itemName},
              line);
  }
  tables.products["Script/mapbox.txt"] = table.Text();
}

// What a stamp counts, by the number the game's stamp book knows it by.
const std::vector<std::pair<std::string, int>> kStampCounters = {
    {"level", 1},       {"day", 2},          {"quests", 3},      {"boxes", 4},        {"pirates", 5},
    {"juice_sales", 6}, {"waffle_sales", 7}, {"juice_combo", 8}, {"waffle_combo", 9}, {"branches", 10}};

void CompileStamps(Tables& tables) {
  const std::vector<Line> lines = tables.Read("stamp");
  const Translations& locale = tables.Locale("stamp");
  int count = 0;
  for (const Line& line : lines) {
    if (line.keyword != "stamp") line.Fail("a stamp is `stamp N \"Name\" counter= goal=`");
    line.Expect(2, 2, {"counter", "goal"});
    // Stamps are numbered by place from 1, and the number picks both the picture and the
    // translation keys.
    if (line.Word(0).Int() != ++count) line.Fail("stamps count up from 1: this should be {}", count);
    line.Option("counter").OneOf(kStampCounters);
    // A goal that is left out reads as 0 and fails here as well.
    if (line.Get("goal", 0) < 1) line.Fail("a stamp's goal is at least 1");
    // The book shows stamp 7 as "icon_stamp_07".
    tables.NeedSprite(fmt::format("stamp/icon_stamp_{:02}", count), line);
    for (const char* child : {"how", "earned"}) CheckMarks(Child(line, child));
  }
  for (const TableLanguage& language : kTableLanguages) {
    StarTable table;
    for (const Line& line : lines) {
      const std::string key = "stamp " + line.Word(0).text;
      // Builds the key from the stamp's key and a part such as " how". It refers to the `key` and
      // `language` of this round of the loops, so it must not outlive it.
      const auto text = [&](const std::string& part, const Value& english) {
        return locale.In(language.code, tables.Text(key + part, english));
      };
      // A stamp gives nothing: its effect and the effect's text stay empty.
      table.Row(
          {line.Word(0).text, text(" name", line.Word(1)),
           std::to_string(line.Option("counter").OneOf(kStampCounters)), std::to_string(line.Get("goal", 0)),
           "0", "0", text(" how", Child(line, "how")), text(" earned", Child(line, "earned")), ""},
          line);
    }
    tables.products[ScriptPath(language, "stamp")] = table.Text();
  }
}

// The reminders left on the device: one JSON table a language.

void CompileReminders(Tables& tables) {
  const std::vector<Line> lines = tables.Read("push");
  const Translations& locale = tables.Locale("push");
  std::set<int> keys;
  for (const Line& line : lines) {
    if (line.keyword != "reminder")
      line.Fail("a reminder is `reminder KEY seconds=` with its title and text");
    line.Expect(1, 1, {"seconds"});
    const int key = line.Word(0).Int();
    // Together with the test for doubles below, this allows three reminders at most.
    if (key < 1 || key > 3) line.Word(0).Fail("a reminder's key is 1, 2 or 3");
    if (!keys.insert(key).second) line.Word(0).Fail("the reminder {} is written twice", key);
    // A missing seconds= reads as 0 and is refused too.
    if (line.Get("seconds", 0) < 1) line.Fail("a reminder comes at least a second later");
    // Called only to make sure that both lines are there, before any language is written.
    for (const char* child : {"title", "text"}) Child(line, child);
  }
  for (const TableLanguage& language : kTableLanguages) {
    Json rows = Json::array();
    for (const Line& line : lines) {
      const std::string key = "reminder " + line.Word(0).text;
      Json row = Json::object();
      // The key and the delay are repeated in the file of each language; the title and text are
      // what differs.
      row["Key"] = line.Word(0).Int();
      row["Seconds"] = line.Get("seconds", 0);
      row["Title"] = locale.In(language.code, tables.Text(key + " title", Child(line, "title")));
      row["Text"] = locale.In(language.code, tables.Text(key + " text", Child(line, "text")));
      rows.push_back(std::move(row));
    }
    tables.products["Json/PushData" + language.jsonSuffix + ".json"] = JsonTable("PushData", rows);
  }
}

// Ships.

// A ship option, the key of its JSON column, and whether the game reads it as a whole number.
struct ShipColumn {
  std::string_view option;
  const char* key;
  bool whole;
};

// These lists drive the accepted options, the checks and the JSON columns alike. Adding an entry
// is all it takes for a new column, but the option is then required on every line of that kind.
const std::vector<ShipColumn> kShipColumns = {{"hp", "HP", true},
                                              {"attack", "Attack", true},
                                              {"speed", "Move Speed", false},
                                              {"turn", "Rotation Speed", false},
                                              {"cooldown", "Cool Time", false},
                                              {"shot_speed", "Cannon Speed", false},
                                              {"range", "Attack Range", false}};
// Added to the shared columns on `ship` lines.
const std::vector<ShipColumn> kPlayerShipColumns = {{"upgrade", "Upgrade Cost", true},
                                                    {"repair", "Repair Cost", true},
                                                    {"shot_price", "Cannon Cost", true},
                                                    {"sunk_cp", "Sink CP Cost", true}};
// Added to the shared columns on `pirate` lines.
const std::vector<ShipColumn> kPirateColumns = {{"respawn", "Regen Time", true},
                                                {"limit", "Regen Limit Count", true},
                                                {"patrol", "Patrol Range", false},
                                                {"gold", "Gold Reward", true},
                                                {"cp", "CP Reward", true}};

void CompileShips(Tables& tables) {
  const std::vector<Line> lines = tables.Read("ship");
  const Translations& locale = tables.Locale("ship");
  int ships = 0, pirates = 0;
  for (const Line& line : lines) {
    const bool pirate = line.keyword == "pirate";
    if (!pirate && line.keyword != "ship")
      line.Fail("the ship table has `ship LEVEL \"Name\" ...` and `pirate`");
    // The views point at string literals, so they stay valid although the loop below goes over
    // temporary copies of the column lists.
    std::vector<std::string_view> names;
    for (const auto& columns : {kShipColumns, pirate ? kPirateColumns : kPlayerShipColumns}) {
      for (const ShipColumn& column : columns) names.push_back(column.option);
    }
    // Allowed but not required, and so kept out of the column lists.
    if (pirate) names.push_back("enabled");
    line.Expect(2, 2, names);
    // The player's ship counts its upgrades from 0; pirates are written from level 1, one above their place.
    const int expected = pirate ? ++pirates : ships++;
    if (line.Word(0).Int() != expected) line.Fail("this should be level {}", expected);
    for (const auto& columns : {kShipColumns, pirate ? kPirateColumns : kPlayerShipColumns}) {
      for (const ShipColumn& column : columns) {
        // Option and not Get: no column has a default, so a ship that lacks one fails here.
        const Value& value = line.Option(std::string(column.option));
        // The value is thrown away. Reading it in the column's own type reports a bad number
        // before any file is written.
        column.whole ? value.Int() : value.Float();
      }
    }
  }
  for (const TableLanguage& language : kTableLanguages) {
    Json player = Json::array(), pirate = Json::array();
    for (const Line& line : lines) {
      const bool isPirate = line.keyword == "pirate";
      Json row = Json::object();
      row["Level"] = line.Word(0).Int();
      // The keyword is part of the translation key, which keeps "ship 1" apart from "pirate 1".
      row["Name"] = locale.In(
          language.code, tables.Text(fmt::format("{} {}", line.keyword, line.Word(0).text), line.Word(1)));
      for (const auto& columns : {kShipColumns, isPirate ? kPirateColumns : kPlayerShipColumns}) {
        for (const ShipColumn& column : columns) {
          const Value& value = line.Option(std::string(column.option));
          // Whole columns are written as JSON integers and the others through JsonFloat, in step
          // with the check above.
          if (column.whole) {
            row[column.key] = value.Int();
          } else {
            row[column.key] = JsonFloat(value.Float());
          }
        }
      }
      // Written as the words "True" and "False", not as JSON booleans. A pirate without enabled=
      // is on, and any value but 1 turns it off.
      if (isPirate) row["Enable"] = line.Get("enabled", 1) == 1 ? "True" : "False";
      (isPirate ? pirate : player).push_back(std::move(row));
    }
    // Both kinds come from one source, but each goes into its own file.
    tables.products["Json/PlayerShipData" + language.jsonSuffix + ".json"] = JsonTable("PlayerShip", player);
    tables.products["Json/PirateShipData" + language.jsonSuffix + ".json"] = JsonTable("PirateShip", pirate);
  }
}

// What sunk pirates drop for quests: the item's name in each language, for the toasts.
void CompilePirateDrops(Tables& tables) {
  // Reads the item and ship sources itself, so it does not depend on what the other compilers left
  // in Tables.
  const std::vector<Line> lines = tables.Read("piratedrop");
  std::map<int, const Line*> items;
  // The map above points into this vector, so it has to live until the last language is written.
  const std::vector<Line> itemLines = tables.Read("item");
  for (const Line& line : itemLines)
    if (line.keyword == "item" && !line.words.empty()) items.emplace(line.Word(0).Int(), &line);
  const Translations& locale = tables.Locale("item");
  int pirates = 0;
  // CompileShips numbers pirates from 1 without gaps, so their count is also the highest level a
  // drop may name.
  for (const Line& line : tables.Read("ship")) pirates += line.keyword == "pirate" ? 1 : 0;
  for (const Line& line : lines) {
    if (line.keyword != "drop") line.Fail("a pirate drop is `drop ITEM quest= pirate= max=`");
    line.Expect(1, 1, {"quest", "pirate", "max"});
    // Also makes the lookup in the second pass certain to succeed.
    if (!items.contains(line.Word(0).Int())) line.Word(0).Fail("there is no item {}", line.Word(0).text);
    const int pirate = line.Option("pirate").Int();
    if (pirate != -1 && (pirate < 1 || pirate > pirates))
      line.Option("pirate").Fail("a pirate is a level 1 to {} of the ship table, or -1 for any", pirates);
    if (line.Option("max").Int() < 1) line.Option("max").Fail("a drop stops at 1 or more");
    // Read for the check of the number alone.
    line.Option("quest").Int();
  }
  for (const TableLanguage& language : kTableLanguages) {
    Json rows = Json::array();
    for (const Line& line : lines) {
      const Line& item = *items.at(line.Word(0).Int());
      // Uses the key of the item table, so the toast shows the same translation and needs no entry
      // of its own.
      std::string name =
          locale.In(language.code, tables.Text("item " + item.Word(0).text + " name", Child(item, "name")));
      // The toasts mark their own spans: the colour mark that begins an item name is left out.
      if (name.size() > 1 && name[0] == '<' && name[1] != 'y') name = name.substr(2);
      Json row = Json::object();
      row["QuestName"] = line.Option("quest").Int();
      row["PirateNum"] = line.Option("pirate").Int();
      row["ItemNum"] = line.Word(0).Int();
      row["Max"] = line.Option("max").Int();
      row["ItemName"] = name;
      rows.push_back(std::move(row));
    }
    tables.products["Json/ItemDropPirate" + language.jsonSuffix + ".json"] =
        JsonTable("ItemDropPirate", rows);
  }
}

// Touch hints: one row a hint key, in the order the game numbers them.

// The game reads highlighted spans as "<y>" and "</y>"; sources mark them as every table does.
std::string HintMarks(const std::string& text, const Place& place) {
  // Turns "Tap <yhere<>!" into "Tap <y>here</y>!". A "<" followed by anything but "y" or ">" is
  // copied as it is.
  std::string out;
  bool open = false;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '<' && at + 1 < text.size() && (text[at + 1] == 'y' || text[at + 1] == '>')) {
      const bool opening = text[at + 1] == 'y';
      // One test for two mistakes: opening a highlight inside an open one, and closing one when
      // none is open.
      if (opening == open) place.Fail("\"{}\" must open a highlight with <y and close it with <>", text);
      out += opening ? "<y>" : "</y>";
      open = opening;
      // Skips the second character of the mark; the loop itself steps over the first.
      ++at;
      continue;
    }
    out += text[at];
  }
  // A highlight has to end within its own text.
  if (open) place.Fail("\"{}\" leaves a highlight open", text);
  return out;
}

Json HintVector(const Vec3& value) {
  Json vector = Json::object();
  vector["x"] = JsonFloat(value.x);
  vector["y"] = JsonFloat(value.y);
  vector["z"] = JsonFloat(value.z);
  return vector;
}

void CompileHints(Tables& tables) {
  const std::vector<Line> lines = tables.Read("hint");
  const Translations& locale = tables.Locale("hint");
  std::set<std::string> keys;
  for (const Line& line : lines) {
    if (line.keyword != "hint") line.Fail("a hint is `hint KEY arrow= at= turn= size= box= [pinned]`");
    line.Expect(1, 2, {"arrow", "at", "turn", "size", "box"});
    if (!keys.insert(line.Word(0).text).second) line.Fail("the hint {} is written twice", line.Word(0).text);
    // The converted text is dropped here. This reports bad marks in the English before any
    // language is written; translations are converted, and so checked, in the second pass.
    HintMarks(Child(line, "text").text, line);
    CheckMarks(Child(line, "text"));
  }
  for (const TableLanguage& language : kTableLanguages) {
    Json rows = Json::array();
    for (const Line& line : lines) {
      const std::string& key = line.Word(0).text;
      Json row = Json::object();
      row["ScriptIndexName"] = key;
      row["Focus"] = "";
      // Every option of a hint may be left out. The arrow is then 0, positions are at the origin,
      // there is no turn, and the size is 72 by 96.
      row["ArrowNum"] = line.Get("arrow", 0);
      row["ArrowPos"] = HintVector(line.Get("at", Vec3(0)));
      // The source gives one angle, which becomes the turn about z.
      row["ArrowRot"] = HintVector(Vec3(0, 0, line.Get("turn", 0.0f)));
      const Vec2 size = line.Get("size", Vec2(72, 96));
      row["ArrowSizeY"] = HintVector(Vec3(size, 0));
      row["TextPos"] = HintVector(line.Get("box", Vec3(0)));
      row["Text"] =
          HintMarks(locale.In(language.code, tables.Text("hint " + key, Child(line, "text"))), line);
      // The word `pinned` is what makes Default false.
      row["Default"] = !line.HasWord("pinned");
      rows.push_back(std::move(row));
    }
    tables.products["Json/RTH" + language.jsonSuffix + ".json"] = JsonTable("RTH", rows);
  }
}

// Localisation.

// The tables that hold all languages side by side, by the keyword of their section in the source.
const std::vector<std::tuple<std::string, std::string, std::string>> kLocalizations = {
    {"text", "LocalizationData_Text", "Localization"},
    {"sprite", "LocalizationData_Sprite", "Localization"},
    {"island", "MapNameData", "MapName"},
    {"character", "CharacterNameData", "CharacterName"},
    {"function", "GameFuncData", "GameFunc"},
    {"ingredient", "IngredientNameData", "IngredientName"},
    {"server_error", "ServerErrorLogData", "ServerErrorLog"},
    {"sign_in_error", "GoogleErrorLogData", "GoogleErrorLog"},
    {"cloud_error", "GoogleCloudErrorLogData", "GoogleCloudErrorLog"},
};

// The first of each pair is both the option of a `sprite` line and the language code for
// translations; the second is the JSON column.
const std::vector<std::pair<std::string, std::string>> kLocalizationColumns = {
    {"ko", "Ko"}, {"ja", "Jp"}, {"en", "En"}, {"zh-hans", "Ch Simp"}, {"zh-hant", "Ch Trad"}};

// Unlike the other translated tables, these hold all languages in one row, so there is a single
// pass and one file for each section.
void CompileLocalization(Tables& tables) {
  const std::vector<Line> lines = tables.Read("localization");
  const Translations& locale = tables.Locale("localization");
  std::map<std::string, Json> rows;
  // Gives each section an array from the start. A section with no lines still gets its file, and
  // the same map tells which keywords are known.
  for (const auto& [keyword, resource, arrayKey] : kLocalizations) rows[keyword] = Json::array();
  std::set<std::pair<std::string, std::string>> keys;
  for (const Line& line : lines) {
    if (!rows.contains(line.keyword)) {
      line.Fail(
          "\"{}\" is none of the localisation tables: text, sprite, island, character, function, "
          "ingredient, server_error, sign_in_error, cloud_error",
          line.keyword);
    }
    const std::string& key = line.Word(0).text;
    // Keys are unique within a section, so a `text` and an `island` may share one.
    if (!keys.emplace(line.keyword, key).second) line.Fail("{} {} is written twice", line.keyword, key);
    Json row = Json::object();
    row["Key"] = key;
    if (line.keyword == "sprite") {
      // A picture for each language, drawn with its words in them.
      line.Expect(1, 1, {"ko", "ja", "en", "zh-hans", "zh-hant"});
      for (const auto& [code, column] : kLocalizationColumns) {
        // Each language needs its own option, and each picture named must exist, even where two
        // languages use the same one.
        const Value& sprite = line.Option(code);
        tables.NeedSprite(sprite.text, sprite);
        row[column] = sprite.text;
      }
    } else {
      line.Expect(2, 2);
      CheckMarks(line.Word(1));
      for (const auto& [code, column] : kLocalizationColumns) {
        // The section is part of the translation key, so equal keys in two sections are translated
        // apart.
        row[column] = locale.In(code, tables.Text(line.keyword + " " + key, line.Word(1)));
      }
    }
    rows[line.keyword].push_back(std::move(row));
  }
  for (const auto& [keyword, resource, arrayKey] : kLocalizations) {
    tables.products["Json/" + resource + ".json"] = JsonTable(arrayKey.c_str(), rows[keyword]);
  }
}

// Cash shop.

void CompileCashShop(Tables& tables) {
  const std::vector<Line> lines = tables.Read("cashshop");
  const Translations& locale = tables.Locale("cashshop");
  static const std::vector<std::string_view> kOptions = {"tab",   "order",   "once", "hours",    "item",
                                                         "count", "gold",    "cp",   "price_cp", "regular",
                                                         "after", "picture", "pack"};
  std::set<int> products;
  for (const Line& line : lines) {
    if (line.keyword != "product")
      line.Fail("a product is `product NUMBER NAME tab= ...` with its banner below");
    line.Expect(2, 2, kOptions);
    if (!products.insert(line.Word(0).Int()).second)
      line.Fail("the product {} is written twice", line.Word(0).text);
    if (const Value* item = line.Find("item"); item && !tables.items.contains(item->Int()))
      item->Fail("there is no item {}", item->text);
    tables.NeedSprite(line.Option("picture").text, line.Option("picture"));
    // The shop charges CP only for an item that is not owned for good; the rest are bought with money.
    const bool regular = line.Get("regular", 0) == 1;
    if (line.Find("item") && !regular && !line.Find("price_cp"))
      line.Fail("an offer of an item is sold for CP: it needs price_cp=");
    // The two tests leave one rule: an item that is not regular must have price_cp=, and any other
    // product must not.
    if ((regular || !line.Find("item")) && line.Find("price_cp"))
      line.Fail("only an offer of an item is sold for CP");
    // Makes sure that the title is there before the banners are written.
    Child(line, "title");
  }
  // A loop of its own, because after= may name a product that stands further down.
  for (const Line& line : lines) {
    if (const Value* after = line.Find("after"); after && !products.contains(after->Int()))
      after->Fail("there is no product {}", after->text);
  }
  Json catalogue = Json::array();
  for (const Line& line : lines) {
    Json row = Json::object();
    const Value* item = line.Find("item");
    row["Product No"] = line.Word(0).Int();
    row["Product Name"] = line.Word(1).text;
    row["Category"] = line.Option("tab").Int();
    row["Order"] = line.Get("order", 0);
    row["One Purchase"] = line.Get("once", 0);
    row["Limit Time"] = line.Get("hours", -1);
    // Products owned for good go through the item purchase, which also turns the ads off for 109018.
    row["Reward Type"] = item || line.Get("regular", 0) == 1 ? 107
                         : line.Find("gold")                 ? 101
                         : line.Find("cp")                   ? 104
                                                             : 108;
    row["Reward No"] = item ? item->Int() : 0;
    // An item counts 1 unless count= says otherwise. Without an item the quantity is the gold, or
    // else the CP, or else 0: `cp=20` alone gives 20.
    row["Reward Qty"] = item ? line.Get("count", 1) : line.Get("gold", line.Get("cp", 0));
    // Type 2 is a price in CP. For the others the type is 1 and the quantity below is -1.
    row["Price Type"] = line.Find("price_cp") ? 2 : 1;
    row["Price Qty"] = line.Get("price_cp", -1);
    row["Banner Image"] = line.Option("picture").text;
    row["Regular Product"] = line.Get("regular", 0);
    // -1 where no other product has to come first.
    row["Previous Product No"] = line.Get("after", -1);
    catalogue.push_back(std::move(row));
  }
  tables.products["Json/CashShopData.json"] = JsonTable("CashShopProduct", catalogue);
  for (const TableLanguage& language : kTableLanguages) {
    Json banners = Json::array();
    for (const Line& line : lines) {
      const std::string key = "product " + line.Word(0).text;
      Json row = Json::object();
      row["No"] = line.Word(0).Int();
      row["Title"] = locale.In(language.code, tables.Text(key + " title", Child(line, "title")));
      const char* columns[] = {"Text", "Text_2", "Text_3"};
      int n = 0;
      for (const Line& child : line.children) {
        // The title and any other children are passed over, so they do not use up a column.
        if (child.keyword != "line") continue;
        child.Expect(1, 1);
        // Must come before the assignment below, which would otherwise read past the three column
        // names.
        if (n == 3) child.Fail("a banner has three lines at most");
        row[columns[n]] =
            locale.In(language.code, tables.Text(fmt::format("{} line {}", key, n + 1), child.Word(0)));
        ++n;
      }
      // Fills the columns that have no line with empty text, so each row has the same keys.
      for (; n < 3; ++n) row[columns[n]] = "";
      banners.push_back(std::move(row));
    }
    tables.products["Json/ShopProductBannerTextData" + language.jsonSuffix + ".json"] =
        JsonTable("ShopProductBannerText", banners);
  }
}

// The terms of service and the privacy policy: each a list of pages, joined by the viewer's page break.

void CompileAgreements(Tables& tables) {
  const std::vector<Line> lines = tables.Read("agree");
  const Translations& locale = tables.Locale("agree");
  std::map<std::string, int> pages;
  for (const Line& line : lines) {
    if (line.keyword != "page" || (line.Word(0).text != "agree1" && line.Word(0).text != "agree2"))
      line.Fail("a page is `page agree1|agree2 \"English\"`");
    line.Expect(2, 2);
    // Counts the pages of each text; below, it matters only whether there are any.
    ++pages[line.Word(0).text];
  }
  for (const char* text : {"agree1", "agree2"}) {
    // An empty source passes without complaint, since there is no line to point at, and then
    // writes no files.
    if (!pages.contains(text) && !lines.empty()) lines.front().Fail("{} has no page", text);
  }
  for (const TableLanguage& language : kTableLanguages) {
    std::map<std::string, std::string> joined;
    // Counted anew for each language, so the keys "agree1 page 1", "agree1 page 2" come out the
    // same each time, even when the pages of the two texts are mixed.
    std::map<std::string, int> numbers;
    for (const Line& line : lines) {
      const std::string& text = line.Word(0).text;
      const std::string key = fmt::format("{} page {}", text, ++numbers[text]);
      std::string& whole = joined[text];
      // The break goes between pages, so there is none before the first or after the last.
      if (numbers[text] > 1) whole += "<%>";
      whole += locale.In(language.code, tables.Text(key, line.Word(1)));
    }
    for (const auto& [text, whole] : joined)
      tables.products["Json/agree/" + text + language.jsonSuffix + ".txt"] = whole;
  }
}

// The stands' upgrades: what each item of a kind that the stands ask about does in a stand game, "ItemData".

const std::set<int> kStandUpgradeTypes = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14,
                                          15, 16, 17, 22, 23, 25, 26, 27, 28, 31, 32};

// Relies on the item kinds from CompileItems, and so has to run after it.
void CompileStandUpgrades(Tables& tables) {
  const std::vector<Line> lines = tables.Read("itemdata");
  Json rows = Json::array();
  std::set<int> given;
  for (const Line& line : lines) {
    if (line.keyword != "upgrade") line.Fail("an upgrade is `upgrade ITEM_ID func=VALUE`");
    line.Expect(1, 1, {"func"});
    const int id = line.Word(0).Int();
    const auto kind = tables.itemKinds.find(id);
    if (kind == tables.itemKinds.end()) line.Fail("there is no item {}", id);
    // A row for any other kind is refused, since it would have no effect in a stand.
    if (!kStandUpgradeTypes.contains(kind->second.type))
      line.Fail("the item {} is of type {}, which no stand asks about", id, kind->second.type);
    if (!given.insert(id).second) line.Fail("the upgrade {} is written twice", id);
    Json row = Json::object();
    row["ItemID"] = id;
    // Taken from the item table, so the source does not repeat the tier and the two cannot
    // disagree.
    row["ItemTier"] = kind->second.tier;
    row["ItemFunc"] = JsonFloat(line.Option("func").Float());
    rows.push_back(std::move(row));
  }
  // An upgrade without a row would work as if it were not owned.
  for (const auto& [id, kind] : tables.itemKinds) {
    // Looks from the items' side for an upgrade without a row. The error points at the item's own
    // line, as there is no line in itemdata.txt to blame.
    if (kStandUpgradeTypes.contains(kind.type) && !given.contains(id))
      kind.place.Fail("the stand upgrade {} needs its line `upgrade {} func=...` in tables/itemdata.txt", id,
                      id);
  }
  tables.products["Json/ItemData.json"] = JsonTable("ItemData", std::move(rows));
}

// The products come from CompileDeliveryTable. They are moved out of its result, which lives until
// the loop ends.
void CompileDelivery(Tables& tables) {
  for (auto& [name, text] : CompileDeliveryTable(tables.Read("delivery"), tables.content))
    tables.products[name] = std::move(text);
}

// The juice contest's rounds, in order. The championship is named after its cup, as the item table names it
// in each language.
const std::vector<std::pair<std::string_view, const char*>> kContestColumns = {{"time", "LimitTime"},
                                                                               {"cup_every", "CupCreateTime"},
                                                                               {"belt", "CupMoveSpeed"},
                                                                               {"mix", "MixJuicePercent"}};

// Builds one row for each round and language. The cup's name is translated under the item topic,
// the rest under the contest's own.
void CompileContest(Tables& tables) {
  const std::vector<Line> lines = tables.Read("juicepour");
  const Translations& locale = tables.Locale("juicepour");
  const Translations& itemLocale = tables.Locale("item");
  std::map<int, const Line*> items;
  // Must outlive the map, which points into it.
  const std::vector<Line> itemLines = tables.Read("item");
  for (const Line& line : itemLines)
    if (line.keyword == "item" && !line.words.empty()) items.emplace(line.Word(0).Int(), &line);
  constexpr int kRounds = 8;
  int round = 0;
  for (const Line& line : lines) {
    if (line.keyword != "round") line.Fail("a contest round is `round N cup= time= ...`");
    line.Expect(1, 1,
                {"cup", "time", "cup_every", "belt", "mix", "prize", "per_point", "rival_record", "bonus",
                 "quest", "portrait"});
    // Rounds are numbered by place from 1, so a gap or a swap is caught at the first line that is
    // wrong.
    if (line.Word(0).Int() != ++round) line.Word(0).Fail("this should be round {}", round);
    if (!items.contains(line.Option("cup").Int()))
      line.Option("cup").Fail("there is no item {}", line.Option("cup").text);
    tables.NeedSprite(fmt::format("item/item_{}", line.Option("cup").Int()), line.Option("cup"));
    tables.NeedSprite(line.Option("portrait").text, line.Option("portrait"));
    // A round shorter than a second, or a belt that no cup crosses, cannot be played.
    if (line.Option("time").Float() < 15) line.Option("time").Fail("a round lasts 15 or more (a second)");
    // Both need to be strictly positive: at 0 no cup would be made, or none would move.
    for (const char* positive : {"cup_every", "belt"})
      if (line.Option(positive).Float() <= 0) line.Option(positive).Fail("this must be above 0");
    const float mix = line.Option("mix").Float();
    if (mix < 0 || mix > 100) line.Option("mix").Fail("a chance in percent, 0 to 100");
    if (line.Option("rival_record").Int() < 0) line.Option("rival_record").Fail("a rival scores 0 or more");
    // Reads the numbers for their check alone; the second pass writes them.
    for (const char* whole : {"prize", "per_point", "bonus", "quest"}) line.Option(whole).Int();
    Child(line, "rival");
    int unlocks = 0;
    for (const Line& child : line.children) {
      if (child.keyword == "unlock")
        ++unlocks, child.Expect(1, 1);
      else if (child.keyword != "rival")
        child.Fail("a round has a `rival \"Name\"` and one to three `unlock \"...\"`");
    }
    if (unlocks < 1 || unlocks > 3) line.Fail("a round has one to three unlock lines");
  }
  if (round != kRounds)
    Place{(tables.content / "tables" / "juicepour.txt").string(), lines.empty() ? 1 : lines.back().line}.Fail(
        "the contest has {} rounds, one line each", kRounds);
  for (const TableLanguage& language : kTableLanguages) {
    Json rows = Json::array();
    for (const Line& line : lines) {
      const int n = line.Word(0).Int();
      const Line& cup = *items.at(line.Option("cup").Int());
      // Uses the key of the item table, so the championship follows any change of the cup's name
      // or translation.
      std::string name =
          itemLocale.In(language.code, tables.Text("item " + cup.Word(0).text + " name", Child(cup, "name")));
      // Cuts the two bytes of the mark that begins an item name, as "<d" in "<dCup". A "<y" opens
      // a highlight and is kept.
      if (name.size() > 1 && name[0] == '<' && name[1] != 'y') name = name.substr(2);
      Json row = Json::object();
      row["Round"] = n;
      row["ChampionshipName"] = name;
      for (const auto& [option, key] : kContestColumns)
        row[key] = JsonFloat(line.Option(std::string(option)).Float());
      row["NormalPrize"] = line.Option("prize").Int();
      row["OnePrize"] = line.Option("per_point").Int();
      // The cup is also the prize: one option gives the item won, the championship's name and the
      // icon that is checked above.
      row["FirstWinReward"] = line.Option("cup").Int();
      row["NPCName"] =
          locale.In(language.code, tables.Text(fmt::format("round {} rival", n), Child(line, "rival")));
      row["NPCImage"] = line.Option("portrait").text;
      row["NPCRecord"] = line.Option("rival_record").Int();
      row["PerfectBonus"] = line.Option("bonus").Int();
      row["UnlockQuest"] = line.Option("quest").Int();
      Json unlocks = Json::array();
      // Counts unlock lines only, so a rival line between them does not shift their translation
      // keys.
      int i = 0;
      for (const Line& child : line.children)
        if (child.keyword == "unlock")
          unlocks.push_back(locale.In(language.code,
                                      tables.Text(fmt::format("round {} unlock {}", n, ++i), child.Word(0))));
      row["UnlockDesc"] = std::move(unlocks);
      rows.push_back(std::move(row));
    }
    tables.products["Json/MiniGame/JuicePour/JuicePour" + language.jsonSuffix + ".json"] =
        JsonTable("JuicePour", rows);
  }
}

// Items come first: quests, boxes, the shop and the stands' upgrades name them.
const std::vector<std::pair<const char*, void (*)(Tables&)>> kTables = {{"item", CompileItems},
                                                                        {"itemdata", CompileStandUpgrades},
                                                                        {"gametext", CompileGameTexts},
                                                                        {"playerstat", CompilePlayerStats},
                                                                        {"quest", CompileQuests},
                                                                        {"hospital", CompileHospital},
                                                                        {"informationboard", CompileBoards},
                                                                        {"library", CompileLibrary},
                                                                        {"mapbox", CompileMapBoxes},
                                                                        {"ship", CompileShips},
                                                                        {"piratedrop", CompilePirateDrops},
                                                                        {"hint", CompileHints},
                                                                        {"localization", CompileLocalization},
                                                                        {"cashshop", CompileCashShop},
                                                                        {"stamp", CompileStamps},
                                                                        {"push", CompileReminders},
                                                                        {"agree", CompileAgreements},
                                                                        {"delivery", CompileDelivery},
                                                                        {"juicepour", CompileContest}};

}  // namespace

// Lists what a table may name as a picture, without drawing anything. A missing sprites folder
// gives an empty set, and files directly in sprites/ are passed over because a page is a folder.
std::set<std::string> SpriteNames(const Path& contentFolder) {
  std::set<std::string> names;
  const Path sprites = contentFolder / "sprites";
  std::error_code missing;
  for (const auto& folder : std::filesystem::directory_iterator(sprites, missing)) {
    if (!folder.is_directory()) continue;
    const std::string page = folder.path().filename().string();
    // Goes into subfolders and keeps their path in the name: icons/small/star.svg becomes
    // icons/small/star, where `icons` is the page.
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (file.path().extension() == ".svg")
        names.insert(page + "/" + file.path().lexically_relative(folder.path()).replace_extension().string());
    }
    // The sheet is optional. It is read for its `emoji` lines, as such pictures have no file of
    // their own to be found above.
    if (!std::filesystem::exists(folder.path() / "sprites.txt")) continue;
    for (const Line& line : ReadSource(folder.path() / "sprites.txt")) {
      if (line.keyword == "emoji" && !line.words.empty()) names.insert(page + "/" + line.Word(0).text);
    }
  }
  return names;
}

// Runs the compilers in the order of kTables, then finishes what needs them all.
Products CompileTables(const Path& contentFolder) {
  Tables tables(contentFolder);
  for (const auto& [name, compile] : kTables) {
    // A source that is absent is skipped together with its products, so a small content folder
    // compiles as well.
    if (std::filesystem::exists(contentFolder / "tables" / (std::string(name) + ".txt"))) compile(tables);
  }
  // Has to wait for the last compiler: a text counts as used once a table has asked for it. Topics
  // that no table opened are not looked at.
  for (const auto& [topic, locale] : tables.locales) locale.ExpectAllUsed();
  for (const TableLanguage& language : kTableLanguages) {
    // English is the source language and gets no lexicon.
    if (language.code == "en") continue;
    // A reference into the products, so each topic's entries are appended in place. The topics
    // come in the sorted order of the map, which keeps the text repeatable.
    std::string& lexicon = tables.products[fmt::format("Lexicon/{}/tables.txt", language.code)];
    for (const auto& [topic, locale] : tables.locales) lexicon += locale.Lexicon(language.code);
  }
  return std::move(tables.products);
}

// Registers the job with a fingerprint of what CompileTables reads. A new kind of input has to be
// added here too, or a change to it would not be noticed.
void AddTables(Build& build) {
  Fingerprint inputs;
  inputs.AddFiles(build.Sources("tables", ".txt"));
  // Quest rows may stand in the scripts, so these are inputs of the tables as well.
  inputs.AddFiles(build.Sources("scripts", ".txt"));
  inputs.AddFiles(build.Sources("locale", ".po"));
  // Items check their icons, so a new or removed sprite is a change too.
  inputs.AddFiles(build.Sources("sprites", ".txt"));
  // Adds the path and not the contents: the tables ask whether a picture exists, so redrawing one
  // leaves the fingerprint as it was.
  for (const Path& svg : build.Sources("sprites", ".svg")) inputs.Add(svg.string());
  // The folder is copied into the job, which may then run without referring to `build`.
  build.Add("Tables", inputs, [folder = build.ContentFolder()] { return CompileTables(folder); });
}

}  // namespace squeeze::content
