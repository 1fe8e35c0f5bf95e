/*
 * Compiles a tiny content folder with CompileTables and looks for fragments of the generated
 * scripts and JSON. SetUp writes a complete fixture of tables, a sprite list and translations,
 * which the success tests use as it is or rearrange. The mistake test then breaks it in one place
 * per case and compares the message. The files refer to each other by item number, item name and
 * text key, so a change to one of them usually needs its partners changed too.
 */
#include "content/tables.h"

#include "content/content_folder.h"
#include "engine/base/text.h"
#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace squeeze::content {
namespace {

using testing::HasSubstr;

// A content folder of one item, one quest and their Korean text, which each case breaks in one place.
class TableChecks : public testing::Test, protected ContentFolder {
 protected:
  // The parts have to agree: the item needs its icon, its upgrade line and a translation of each
  // text, and the quest's reward uses the item's name from item.txt.
  void SetUp() override {
    Write("sprites/item/sprites.txt", "emoji item_107005001 🍳\n");
    Write("tables/item.txt",
          "item 107005001 저속와플팬 type=5 tier=1 tab=1 gold=300\n"
          "  name \"Slow Pan\"\n"
          "  text \"Bakes <rone<> waffle in {0} seconds.\"\n");
    Write("tables/itemdata.txt", "upgrade 107005001 func=18\n");
    Write("tables/quest.txt",
          "quest 108 장사의기본 main\n"
          "  title \"Basics\"\n"
          "  text \"Serve.\"\n"
          "  reward item 저속와플팬 1\n");
    // Each entry holds the key, the English text and the translation. The key is the row's kind
    // and name plus the text's own word, and the English must equal the table's, or the
    // translation counts as outdated.
    Write("locale/ko/item.po", Po({{"item 107005001 name", "Slow Pan", "저속 팬"},
                                   {"item 107005001 text", "Bakes <rone<> waffle in {0} seconds.",
                                    "와플 <r하나<>를 {0}초에 구워요."}}));
    Write("locale/ko/quest.po",
          Po({{"quest 장사의기본 title", "Basics", "기본"}, {"quest 장사의기본 text", "Serve.", "서빙."}}));
    // The other languages say the same, so that a case needs to break only Korean.
    for (const char* language : {"ja", "zh-hans", "zh-hant"}) {
      for (const char* topic : {"item", "quest"}) {
        // Copies the Korean files, so it has to come after they are written.
        Write(fmt::format("locale/{}/{}.po", language, topic),
              *ReadFile(folder.Get() / "locale/ko" / (std::string(topic) + ".po")));
      }
    }
  }

  std::string Mistake() { return ContentFolder::Mistake(CompileTables); }
};

TEST_F(TableChecks, TheFixtureCompilesIntoEveryLanguage) {
  const Products products = CompileTables(folder.Get());
  EXPECT_THAT(products.at("Script/item.txt"), HasSubstr("*<d저속 팬*"));
  // English has no PO file in the fixture. Its text comes straight from the table.
  EXPECT_THAT(products.at("Script_en/item.txt"), HasSubstr("*<dSlow Pan*"));
  // The reward keeps the item's name from the table, 저속와플팬, and not its translated title, 저속 팬.
  EXPECT_THAT(products.at("Script_ch-trad/quest.txt"), HasSubstr("=108*1*5*저속와플팬*1"));
  // The stands' upgrades take their tier from the item.
  EXPECT_THAT(products.at("Json/ItemData.json"),
              HasSubstr("{\"ItemID\":107005001,\"ItemTier\":1,\"ItemFunc\":18"));
}

TEST_F(TableChecks, AQuestRowMayStandBesideItsScenes) {
  const std::string row = *ReadFile(folder.Get() / "tables/quest.txt");
  // The table is emptied first so that the quest's row exists once, in the scripts folder.
  Write("tables/quest.txt", "");
  Write("scripts/home.txt", row);
  const Products products = CompileTables(folder.Get());
  EXPECT_THAT(products.at("Script_ch-trad/quest.txt"), HasSubstr("=108*1*5*저속와플팬*1"));
}

TEST_F(TableChecks, EachMistakeNamesItsFileAndLine) {
  const std::vector<Break> cases = {
      {"a missing translation", "locale/ko/item.po", "msgctxt \"item 107005001 name\"",
       "msgctxt \"elsewhere\"", "tables/item.txt:2: \"item 107005001 name\" has no ko translation"},
      {"a translation of older English", "locale/ko/item.po", "msgid \"Slow Pan\"", "msgid \"Old Pan\"",
       "tables/item.txt:2: the ko translation"},
      {"a missing icon", "sprites/item/sprites.txt", "item_107005001", "item_107005002",
       "tables/item.txt:1: there is no sprite item/item_107005001"},
      {"a lost placeholder", "locale/ko/item.po", "{0}초", "3초",
       "locale/ko/item.po:8: \"와플 <r하나<>를 3초에 구워요.\" has other placeholders"},
      {"a lost colour mark", "locale/ko/item.po", "<r하나<>", "하나",
       "locale/ko/item.po:8: \"와플 하나를 {0}초에 구워요.\" has other colour marks"},
      {"a mark that the game does not know", "tables/item.txt", "<rone<>", "<xone<>", "tables/item.txt:3: "},
      {"a quest under another number", "tables/quest.txt", "quest 108", "quest 7",
       "tables/quest.txt:1: the quest 장사의기본 is number 108"},
      {"a quest the game does not know", "tables/quest.txt", "108 장사의기본", "108 새퀘스트",
       "tables/quest.txt:1: \"새퀘스트\" is none of the game's quests"},
      {"a reward of an unknown item", "tables/quest.txt", "reward item 저속와플팬", "reward item 고속와플팬",
       "tables/quest.txt:4: no item is called 고속와플팬"},
      {"a star in a text", "locale/ko/item.po", "저속 팬", "저속*팬",
       "tables/item.txt:1: \"<d저속*팬\" may not hold"},
      {"a translation that no text asks for", "locale/ko/quest.po", "msgstr \"서빙.\"",
       "msgstr \"서빙.\"\n\nmsgctxt \"quest 옛날 text\"\nmsgid \"Old.\"\nmsgstr \"옛날.\"",
       "locale/ko/quest.po:12: no text of content/tables/quest.txt has the key \"quest 옛날 text\""},
      {"a PO file that does not parse", "locale/ko/item.po", "msgstr \"저속 팬\"", "msgstr 저속 팬",
       "locale/ko/item.po:6: "},
      {"a gap in the tiers", "tables/item.txt", "tier=1", "tier=2",
       "tables/item.txt:1: type 5 has a tier 2 but no tier 1"},
      {"a stand upgrade without its line", "tables/itemdata.txt", "upgrade 107005001", "# upgrade 107005001",
       "tables/item.txt:1: the stand upgrade 107005001 needs its line"},
      {"an upgrade of no item", "tables/itemdata.txt", "107005001 func", "107005009 func",
       "tables/itemdata.txt:1: there is no item 107005009"},
      {"an item on sale that none may own", "tables/item.txt", "gold=300", "gold=300 limit=0",
       "tables/item.txt:1: an item with a price needs limit= of at least 1"},
      {"a sea chart sold back", "tables/item.txt", "type=5", "type=30 sell=10",
       "tables/item.txt:1: quest goods and sea charts cannot be sold"},
  };
  // SetUp goes along as a callback that writes the whole fixture anew, so that one case's damage
  // need not reach the next.
  ExpectMistakes(
      cases, [this] { SetUp(); }, CompileTables);
}

}  // namespace
}  // namespace squeeze::content
