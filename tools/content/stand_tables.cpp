/*
 * Builds the JSON tables of the juice and waffle stands from stand.txt, with the item names and
 * texts taken from item.txt. StandTables reads both sources when constructed, and Compile hands
 * the lines one by one to Difficulty, Orders or Drop, which check them and gather rows. Checks
 * that need the whole file, and the writing of the products, come after that loop. The gathered
 * lists hold pointers into the two line vectors, so those stay unchanged for the object's life.
 * Random orders come from a seed in the source, so the sequence of draws is part of the result.
 */
#include "content/stand_tables.h"

#include <nlohmann/json.hpp>

#include "content/source.h"
#include "content/translations.h"
#include "engine/base/dice.h"
#include "engine/base/json.h"

namespace squeeze::content {
namespace {

// Every order list is this many orders a pattern.
constexpr int kOrdersPerPattern = 200;
// The special customers each stand knows.
const std::vector<int> kJuiceSpecials = {1, 2, 3, 5};
// Special picks from these lists by index, so inserting or reordering an entry changes the
// customers that an existing seed draws.
const std::vector<int> kWaffleSpecials = {1, 2, 4, 6};
// Juices by their colour code: red, yellow and blue, 2 for a colour that is in.
const std::vector<int> kSingleColours = {211, 121, 112};
// The three pairs: 221 is red with yellow, 212 red with blue, 122 yellow with blue.
const std::vector<int> kMixedColours = {221, 212, 122};
constexpr int kRainbow = 222;
// The people a stand's own helpers are: never in a queue.
const std::vector<int> kNeverCustomers = {10, 16, 34, 39, 43, 55};
// One digit of the topping code for each kind. The 11111 and the list of kinds in Orders, and the
// error text there, spell this number out too and must change with it.
constexpr int kToppingKinds = 5;
constexpr int kShapes = 3;
// The rare drops own a day slot each, in this order.
const std::vector<int> kNormalDropItems = {107001004, 107001005, 107001006, 107001007, 107001047};

// Wraps the rows as one array under a single key, for example {"JuiceOrder": [...]}.
std::string Table(const char* key, Json rows) {
  Json table = Json::object();
  table[key] = std::move(rows);
  return WriteJson(table);
}

// The name doubles as the key of the per-stand maps below, so it must be a word that StandOf
// accepts.
struct Stand {
  const char* name;
  const char* resource;
  const char* pattern;
};
const Stand kStands[] = {{"juice", "Json/JuiceTradeDifficulty.json", "juicePatternNo"},
                         {"waffle", "Json/WaffleTradeDifficulty.json", "wafflePatternNo"}};

// An item's name and text without the colour mark that begins them in the item table.
std::string Unmarked(const std::string& text) {
  // Cuts the two bytes of a leading mark: "<dPan" becomes "Pan". A leading "<y" stays, and so does
  // a text that is just "<", which the size test keeps away from the second character.
  return text.size() > 1 && text[0] == '<' && text[1] != 'y' ? text.substr(2) : text;
}

// Takes the first child with the keyword and at least one word. Fail stands where a return would,
// so it has to leave the function.
const Value& Child(const Line& line, const std::string& keyword) {
  for (const Line& child : line.children)
    if (child.keyword == keyword && !child.words.empty()) return child.Word(0);
  line.Fail("{} needs a line `{} \"...\"` under it", line.keyword, keyword);
}

// Good for one run: Compile moves the products out at its end.
class StandTables {
 public:
  // Indexes the item lines by number for the drops. Where a number is repeated, emplace keeps the
  // first line.
  explicit StandTables(const Path& content)
      : _lines(ReadSource(content / "tables" / "stand.txt")),
        _itemLines(ReadSource(content / "tables" / "item.txt")),
        _itemLocale(content / "locale", "item") {
    for (const Line& line : _itemLines)
      if (line.keyword == "item" && !line.words.empty()) _items.emplace(line.Word(0).Int(), &line);
  }

  // Gathers first and checks across lines afterwards, so that a difficulty row may stand above the
  // order pattern it names.
  Products Compile() {
    for (const Line& line : _lines) {
      if (line.keyword == "difficulty")
        Difficulty(line);
      else if (line.keyword == "orders")
        Orders(line);
      else if (line.keyword == "drop")
        Drop(line);
      else
        line.Fail("a stand table line is `difficulty`, `orders` or `drop`");
    }
    for (const Stand& stand : kStands) {
      // Indexing the map makes an empty list for a stand that the source left out, which the next
      // test then catches.
      const std::vector<Json>& rows = _difficulty[stand.name];
      if (rows.empty()) File().Fail("the {} has no difficulty rows", stand.name);
      // Orders accepts patterns only as 1, 2, 3 and so on, so their count is also the highest
      // valid number.
      const int patterns = static_cast<int>(_orders[stand.name].size());
      for (const auto& [pattern, line] : _patternLines[stand.name])
        if (pattern < 1 || pattern > patterns)
          line->Fail("there is no order pattern {} for the {}", pattern, stand.name);
      _products[stand.resource] = Table("TradeDifficulty", Json(rows));
    }
    _products["Json/JuiceOrder.json"] = Table("JuiceOrder", Flatten("juice"));
    _products["Json/WaffleCustomerInfo.json"] = Table("WaffleCustomerInfo", Flatten("waffle"));
    // Drop has already checked each normal drop against its slot, so comparing the counts is
    // enough to prove the list complete.
    if (_normal.size() != kNormalDropItems.size())
      File().Fail("there must be one normal drop for each of the {} rare items", kNormalDropItems.size());
    // The rows are made again for each language because they carry the item's name and text; their
    // numbers stay the same.
    for (const TableLanguage& language : kTableLanguages) {
      Json normal = Json::array(), quest = Json::array();
      for (const Line* line : _normal) normal.push_back(DropRow(*line, language, false));
      for (const Line* line : _quest) quest.push_back(DropRow(*line, language, true));
      _products["Json/NormalItemDrop" + language.jsonSuffix + ".json"] = Table("NormalItemDrop", normal);
      _products["Json/ItemDrop" + language.jsonSuffix + ".json"] = Table("ItemDrop", quest);
    }
    return std::move(_products);
  }

 private:
  // Where errors point when something is missing and there is no line of its own to blame.
  static Place File() { return {"content/tables/stand.txt", 1}; }

  static std::string StandOf(const Line& line) {
    const std::string& name = line.Word(0).text;
    if (name != "juice" && name != "waffle") line.Word(0).Fail("a stand is juice or waffle");
    return name;
  }

  // The checks treat both values as falling in a straight line with popularity: constant minus
  // coefficient times popularity. With customers "10 0.5", popularity 10 leaves 5 and passes,
  // while popularity 20 leaves 0 and is refused.
  void Difficulty(const Line& line) {
    line.Expect(1, 1, {"popularity", "customers", "wait", "pattern"});
    const std::string stand = StandOf(line);
    const int popularity = line.Option("popularity").Int();
    std::vector<Json>& rows = _difficulty[stand];
    // An equal popularity is refused as well, so no two rows of a stand share one.
    if (!rows.empty() && popularity <= rows.back()["popularity"].get<int>())
      line.Fail("the rows of a stand go by rising popularity");
    const Vec2 customers = line.Option("customers").AsVec2(), wait = line.Option("wait").AsVec2();
    // The fastest and the most impatient customers still come and wait a while.
    if (customers.x - customers.y * static_cast<float>(popularity) <= 0 ||
        wait.x - wait.y * static_cast<float>(popularity) <= 0)
      line.Fail("at popularity {} customers would come or leave at once", popularity);
    Json row = Json::object();
    row["popularity"] = popularity;
    row["customerConstant"] = JsonFloat(customers.x);
    row["customerCoefficient"] = JsonFloat(customers.y);
    row["waitTimeConstant"] = JsonFloat(wait.x);
    row["waitTimeCoefficient"] = JsonFloat(wait.y);
    const int pattern = line.Option("pattern").Int();
    row[stand == "juice" ? "juicePatternNo" : "wafflePatternNo"] = pattern;
    rows.push_back(std::move(row));
    // Kept with its line, because whether the pattern exists is known only once the whole source
    // is read.
    _patternLines[stand].emplace_back(pattern, &line);
  }

  // An option left out counts as 0. That passes the range check, so the option is looked up for
  // the error only when it was written.
  static int Percent(const Line& line, const std::string& option) {
    const int percent = line.Get(option, 0);
    if (percent < 0 || percent > 100) line.Option(option).Fail("a share is 0 to 100 percent");
    return percent;
  }

  // Exactly so many percent of a pattern's orders are marked, at places the seed chooses.
  static std::vector<int> Quota(Dice& dice, const std::vector<int>& percents) {
    // With 200 orders one percent is exactly two, so nothing is lost to rounding. Percents {30,
    // 10} give 60 ones and 20 twos.
    std::vector<int> marks;
    for (size_t kind = 0; kind < percents.size(); ++kind)
      marks.insert(marks.end(), percents[kind] * kOrdersPerPattern / 100, static_cast<int>(kind) + 1);
    // The zeros fill up to 200 places. The percents must not add up to more than 100, or this
    // would cut marks off instead.
    marks.resize(kOrdersPerPattern, 0);
    // A shuffle from the top down: place i swaps with a place from 0 to i, itself included, as the
    // upper bound of Range is left out.
    for (int i = kOrdersPerPattern - 1; i > 0; --i) std::swap(marks[i], marks[dice.Range(0, i + 1)]);
    return marks;
  }
  // Draws only for a marked order, so changing the special share also shifts the draws of the
  // orders after it. An ordinary customer is 0.
  static int Special(Dice& dice, bool special, const std::vector<int>& kinds) {
    return special ? kinds[dice.Range(0, static_cast<int>(kinds.size()))] : 0;
  }

  void Orders(const Line& line) {
    const std::string stand = StandOf(line);
    std::vector<Json>& patterns = _orders[stand];
    const int pattern = line.Option("pattern").Int();
    // Each stand counts its own patterns, so juice and waffle both begin at 1.
    if (pattern != static_cast<int>(patterns.size()) + 1)
      line.Fail("the patterns count up from 1: this is {}", patterns.size() + 1);
    // Fresh dice for each line: editing one pattern leaves the orders of the others as they were.
    Dice dice(static_cast<uint32_t>(line.Option("seed").Int()));
    Json orders = Json::array();
    if (stand == "juice") {
      line.Expect(1, 1, {"pattern", "seed", "mixed", "rainbow", "special"});
      const int mixed = Percent(line, "mixed"), rainbow = Percent(line, "rainbow"),
                special = Percent(line, "special");
      if (mixed + rainbow > 100) line.Fail("mixed and rainbow juices come to more than every order");
      // Mixed and rainbow share one quota, so an order is never both; specials have their own and
      // fall on any juice. The juices are shuffled first, and swapping the two would change the
      // lists that a seed gives.
      const std::vector<int> juices = Quota(dice, {mixed, rainbow}), specials = Quota(dice, {special});
      for (int k = 0; k < kOrdersPerPattern; ++k) {
        // Drawn for a mixed or rainbow order too, since a row carries both a single and a multi
        // colour. For a plain order the two are the same.
        const int single = kSingleColours[dice.Range(0, 3)];
        const int multi = juices[k] == 2   ? kRainbow
                          : juices[k] == 1 ? kMixedColours[dice.Range(0, 3)]
                                           : single;
        Json order = Json::object();
        // Runs on through the patterns: order 5 of pattern 2 has Index 205 and PatternIndex 5.
        order["Index"] = (pattern - 1) * kOrdersPerPattern + k;
        order["PatternNum"] = pattern;
        order["PatternIndex"] = k;
        order["SingleJuiceColor"] = single;
        order["MultiJuiceColor"] = multi;
        order["CustomerAttribute"] = Special(dice, specials[k] != 0, kJuiceSpecials);
        orders.push_back(std::move(order));
      }
    } else {
      line.Expect(1, 1, {"pattern", "seed", "toppings", "shapes", "special"});
      const Vec2 toppings = line.Option("toppings").AsVec2();
      const int least = static_cast<int>(toppings.x), most = static_cast<int>(toppings.y);
      if (least < 0 || most > kToppingKinds || least > most)
        line.Option("toppings").Fail("toppings are 0 to 5, fewest first");
      const int shapes = line.Option("shapes").Int();
      if (shapes < 1 || shapes > kShapes) line.Option("shapes").Fail("a waffle comes in 1 to 3 shapes");
      std::vector<int> specials = Quota(dice, {Percent(line, "special")});
      // A customer who repeats the one before needs someone before it: the first is never special.
      if (specials[0]) std::swap(specials[0], *std::ranges::find(specials, 0));
      for (int k = 0; k < kOrdersPerPattern; ++k) {
        // Five digits, one a topping kind, 1 for left off and 2 for on. Kind 0 is the leftmost
        // digit, so toppings 0 and 4 add 10000 and 1 and give 21112.
        int code = 11111;
        std::vector<int> kinds = {0, 1, 2, 3, 4};
        // The number of toppings is drawn once, with both ends of the range possible.
        for (int n = dice.Range(least, most + 1); n > 0; --n) {
          const int at = dice.Range(0, static_cast<int>(kinds.size()));
          int digit = 1;
          for (int power = kToppingKinds - 1 - kinds[at]; power > 0; --power) digit *= 10;
          code += digit;
          // A kind that was taken leaves the list, so no topping comes twice and no digit passes
          // 2.
          kinds.erase(kinds.begin() + at);
        }
        // Drawn before the shape. The order of these two draws decides what a seed yields.
        const int attribute = Special(dice, specials[k] != 0, kWaffleSpecials);
        Json order = Json::object();
        order["patternNum"] = pattern;
        order["index"] = k;
        order["toppingNum"] = code;
        order["waffleShape"] = dice.Range(1, shapes + 1);
        order["CustomerAttribute"] = attribute;
        orders.push_back(std::move(order));
      }
    }
    patterns.push_back(std::move(orders));
  }

  // Joins the patterns in their order into one array. When Compile calls this, a difficulty row
  // has already been matched to a pattern, so the list is not empty.
  Json Flatten(const std::string& stand) {
    Json all = Json::array();
    for (const Json& pattern : _orders[stand])
      for (const Json& order : pattern) all.push_back(order);
    return all;
  }

  const Line& ItemLine(const Value& id) const {
    const auto item = _items.find(id.Int());
    if (item == _items.end()) id.Fail("there is no item {}", id.text);
    return *item->second;
  }

  void Drop(const Line& line) {
    const std::string& kind = line.Word(0).text;
    ItemLine(line.Word(1));
    if (kind == "normal") {
      line.Expect(2, 2, {"quest", "max"});
      const int item = line.Word(1).Int();
      // The min keeps the index inside the list when it is already full; the second test then
      // refuses the extra drop.
      if (kNormalDropItems[std::min(_normal.size(), kNormalDropItems.size() - 1)] != item ||
          _normal.size() >= kNormalDropItems.size())
        line.Fail("the normal drops are the rare items {} to {} in the order of their day slots",
                  kNormalDropItems.front(), kNormalDropItems.back());
      _normal.push_back(&line);
    } else if (kind == "quest") {
      line.Expect(2, 2, {"quest", "max", "island", "customer"});
      // A drop without customer= gets -1, which is not in the list and so passes.
      const int customer = line.Get("customer", -1);
      if (std::ranges::find(kNeverCustomers, customer) != kNeverCustomers.end())
        line.Option("customer").Fail("character {} never stands in a queue", customer);
      _quest.push_back(&line);
    } else {
      line.Word(0).Fail(
          "a drop is `drop normal ITEM quest= max=` or `drop quest ITEM quest= max= island= customer=`");
    }
    if (line.Option("max").Int() < 1) line.Option("max").Fail("a drop stops at 1 or more");
  }

  Json DropRow(const Line& line, const TableLanguage& language, bool quest) const {
    const Line& item = ItemLine(line.Word(1));
    // These are the keys the item table uses, so a drop shares the item's translations and needs
    // none of its own.
    const std::string key = "item " + item.Word(0).text;
    Json row = Json::object();
    row["QuestName"] = line.Option("quest").Int();
    // The quest table alone has these two columns, with -1 where the source names no island or
    // customer.
    if (quest) {
      row["IslandName"] = line.Get("island", -1);
      row["CustomerName"] = line.Get("customer", -1);
    }
    row["ItemNum"] = line.Word(1).Int();
    row["Max"] = line.Option("max").Int();
    const Value& name = Child(item, "name");
    const Value& text = Child(item, "text");
    row["ItemName"] = Unmarked(_itemLocale.In(language.code, {key + " name", name.text, name}));
    row["ItemText"] = Unmarked(_itemLocale.In(language.code, {key + " text", text.text, text}));
    return row;
  }

  std::vector<Line> _lines;
  std::vector<Line> _itemLines;
  Translations _itemLocale;
  std::map<int, const Line*> _items;
  std::map<std::string, std::vector<Json>> _difficulty;
  std::map<std::string, std::vector<std::pair<int, const Line*>>> _patternLines;
  std::map<std::string, std::vector<Json>> _orders;
  std::vector<const Line*> _normal, _quest;
  Products _products;
};

}  // namespace

// The temporary object lives to the end of the statement, so the line pointers hold all through
// Compile.
Products CompileStandTables(const Path& contentFolder) { return StandTables(contentFolder).Compile(); }

// The fingerprint covers both tables and the translations. The folder is copied into the job,
// which therefore does not lean on `build`.
void AddStandTables(Build& build) {
  Fingerprint inputs;
  inputs.AddFiles(
      {build.ContentFolder() / "tables" / "stand.txt", build.ContentFolder() / "tables" / "item.txt"});
  inputs.AddFiles(build.Sources("locale", ".po"));
  build.Add("StandTables", inputs, [folder = build.ContentFolder()] { return CompileStandTables(folder); });
}

}  // namespace squeeze::content
