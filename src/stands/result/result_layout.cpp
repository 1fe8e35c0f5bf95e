/*
 * Builds the result paper's objects and hands their labels, pages and buttons to MainGameResult,
 * which fills and shows them later. Row makes one line of a page and stores its labels through the
 * caller's references, and the page builders call it for each figure. BuildMainGameResult puts it
 * together: pages before the builders that fill them, tabs and close button into the list that is
 * locked during the reveal, and the layer hidden at the end.
 */
#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/grid.h"
#include "engine/ui/sprite.h"
#include "shell/theme/tabs.h"
#include "shell/theme/theme.h"
#include "stands/result/main_game_result.h"
#include "stands/result/stamp.h"

namespace squeeze {
namespace {

// Over the stand's HUD and menu.
constexpr int kResultLayer = 16;
constexpr Vec2 kPaperSize{600, 1010};
constexpr float kEntrySeconds = 0.5f;
// Rows are 66 high, so a step of 74 leaves 8 between them. A row sits at 230 - 74 * index: the
// summary's last, index 7, is at -288, and the chips follow below it at -366.
constexpr float kRowStep = 74;
constexpr float kPageTop = 230;
constexpr float kChipsY = -366, kChip = 80;

std::string Text(const char* key) { return ExcelDataManager::GameText(key); }

// A line of a page: what it counts on the left, the figure on the right, and an optional count between.
Object& Row(Object& page, int index, const char* key, const char* picture, Ref<ui::Label>& value,
            Ref<ui::Label>* times = nullptr) {
  Object& row = page.AddChild(fmt::format("row{}", index), {0, kPageTop - kRowStep * index, 0});
  theme::Row(row, "strip", 520, 66);
  auto& icon = row.AddChild("icon", {-222, 2, 0}).Add<ui::Sprite>(fmt::format("result/line_{}", picture));
  icon.SetSize({44, 44});
  icon.SetDepth(2);
  ui::Label& what = theme::Body(row, "what", {-64, 0}, {260, 50}, Text(key));
  what.Style().align = ui::Align::Left;
  what.SetDepth(2);
  ui::Label& figure = theme::Heading(row, "value", {170, 0}, "0", {160, 56});
  figure.Style().align = ui::Align::Right;
  figure.SetDepth(2);
  // Written straight into the MainGameResult member the caller passed, which is how the setters
  // later find this label.
  value = &figure;
  if (times) {
    ui::Label& count = theme::Note(row, "times", {105, 0}, {90, 44}, "");
    count.SetDepth(2);
    *times = &count;
  }
  return row;
}

void BuildSummary(Object& page, MainGameResult& result) {
  struct Line {
    const char* key;
    const char* picture;
    Ref<ui::Label> MainGameResult::*label;
  };
  // Each entry names the member its label goes into. The order here is also the order of the
  // reveal, since the rows are pushed to _goLIne as they are made and IELine walks that list.
  const Line lines[] = {
      {"result_cool", "happy", &MainGameResult::_uiLabelCool},
      {"result_bad", "unhappy", &MainGameResult::_uiLabelBad},
      {"result_combo", "combo", &MainGameResult::_uiLabelCombo},
      {"result_max_combo", "longest", &MainGameResult::_uiLabelMaxCombo},
      {"result_gold", "gold", &MainGameResult::_uiLabelGold},
      {"result_cp", "cp", &MainGameResult::_uiLabelCp},
      {"result_exp", "exp", &MainGameResult::_uiLabelExp},
      {"result_pop", "popularity", &MainGameResult::_uiLabelPop},
  };
  int index = 0;
  for (const Line& line : lines) {
    Object& row = Row(page, index++, line.key, line.picture, result.*line.label);
    row.SetActive(false);
    result._goLIne.push_back(&row);
  }
}

// The labels stored here are the ones SetGoldResult writes, so a new row needs its counterpart
// there. The index gives the height: row 6 is at 230 - 444 = -214.
void BuildGold(Object& page, MainGameResult& result) {
  Row(page, 0, "result_sales", "sales", result._uiLabelSalesP2);
  Row(page, 1, "result_cool", "happy", result._uiLabelCoolP2, &result._uiLabelCoolP2_1);
  Row(page, 2, "result_special", "special", result._uiLabelSpecialCustomerGoldP2,
      &result._uiLabelSpecialCustomerGoldP2_1);
  Row(page, 3, "result_perfect", "perfect", result._uiLabelPerfectBonusP2);
  Row(page, 4, "result_royalty", "royalty", result._uiLabelBranchRoyaltiP2);
  Row(page, 5, "result_branch", "branch", result._uiLabelNormalBranchP2, &result._uiLabelNormalBranchP2_1);
  Row(page, 6, "result_managed", "managed", result._uiLabelManagerBranchP2,
      &result._uiLabelManagerBranchP2_1);
}

void BuildCp(Object& page, MainGameResult& result) {
  Row(page, 0, "result_combo", "combo", result._uiLabelComboP3, &result._uiLabelComboP3_1);
  Row(page, 1, "result_max_combo", "longest", result._uiLabelMaxComboP3, &result._uiLabelMaxComboP3_1);
  Row(page, 2, "result_special", "special", result._uiLabelSpecialCustomerCpP3,
      &result._uiLabelSpecialCustomerCpP3_1);
}

Stamp& BuildStamp(Object& paper, bool bJuice) {
  // Pressed on the paper's top corner, askew.
  Object& object = paper.AddChild("stamp", {178, 398, 0});
  object.SetLocalAngles({0, 0, 12});
  Stamp& stamp = object.Add<Stamp>();
  // Decides which stand's customer count the grade is taken from.
  stamp._eGameType = bJuice ? Stamp::GAMETYPE::JUICE : Stamp::GAMETYPE::WAFFLE;
  auto& ring = object.Add<ui::Sprite>("result/stamp_ring");
  ring.SetSize({200, 100});
  // Depths 9 and 10 put the ring, and then its word, over the page rows, whose parts use 2 and 3.
  ring.SetDepth(9);
  stamp._sprDeco = &ring;
  // The word is left empty, as its text and ink depend on the grade, which Stamp::Enable works
  // out.
  ui::Label& word = theme::Heading(object, "label", {}, "", {172, 64});
  word.SetDepth(10);
  stamp._labelStamp = &word;
  object.SetActive(false);
  return stamp;
}

}  // namespace

MainGameResult& BuildMainGameResult(Object& stand, bool bJuice) {
  Object& layer = theme::Layer(stand, "result", kResultLayer).Self();
  MainGameResult& result = layer.Add<MainGameResult>();
  theme::Veil(layer, "veil");
  Object& view = layer.AddChild("view");
  // The shake and the entry move this object, so the veil, a child of the layer, stays still
  // behind it.
  result._goResultView = &view;
  ui::Sprite& paper = theme::Panel(view, "paper", kPaperSize);
  // A tap on the paper shows everything at once.
  paper.SetTouchable(true);
  paper.OnClick(result, &MainGameResult::ClickBg);
  Object& sheet = paper.Self();

  theme::Heading(sheet, "title", {-60, 440}, Text("result_title"), {420, 64});
  result._uiLabelStorName = &theme::Body(sheet, "store", {-60, 392}, {420, 44});
  result._uiPlayerName = &theme::Note(sheet, "player", {-60, 352}, {420, 40});

  const std::vector<std::string> tabs = {Text("result_tab_all"), Text("result_tab_gold"),
                                         Text("result_tab_cp"), Text("result_tab_items")};
  theme::Tabs& strip = theme::TabStrip(sheet, "tabs", {0, 300}, tabs, 540);
  strip.OnChoose(result, &MainGameResult::Control);
  for (const Ref<ui::Sprite>& tab : strip.tabs) result._boxColButton.push_back(tab);
  // _iPreClickNum is already 0, so if this choice is reported to Control it returns at once,
  // without a sound and without reaching for the pages, which are created only below.
  strip.Choose(0);

  for (int page = 0; page < MainGameResult::kPages; ++page) {
    result._goPaper[page] = &sheet.AddChild(fmt::format("page{}", page));
  }
  BuildSummary(*result._goPaper[0], result);
  BuildGold(*result._goPaper[1], result);
  BuildCp(*result._goPaper[2], result);
  // The items the customers left: chips under the summary, and a row each with its story on their page.
  ui::Grid& chips = result._goPaper[0]->AddChild("items", {0, kChipsY, 0}).Add<ui::Grid>();
  chips.SetSize({520, kChip});
  chips.cellSize = Vec2(kChip);
  chips.centred = true;
  result._transItemGrid = &chips;
  ui::Grid& rows = result._goPaper[3]->AddChild("items", {0, -40, 0}).Add<ui::Grid>();
  rows.SetSize({520, 600});
  // SetItem's rows are 500 by 96, so each cell leaves 20 across and 8 down.
  rows.cellSize = {520, 104};
  rows.columns = 1;
  result._transItemTapGrid = &rows;
  theme::Note(*result._goPaper[3], "empty", {0, 100}, {480, 60}, Text("result_no_items"));
  // Starts at 1 for page 0, since Control writes this label only when the page changes.
  result._uiLabelPos = &theme::Note(sheet, "pos", {-222, -470}, {130, 36},
                                    fmt::format(fmt::runtime(Text("result_page_pos")), 1));
  result._scrStamp = &BuildStamp(sheet, bJuice);

  ui::Sprite& close =
      theme::Button(sheet, "close", {0, -448}, Text("result_close"), theme::Tone::Green, {280, 88});
  close.OnClick(result, &MainGameResult::ClickClose);
  result._boxColButton.push_back(&close);

  // The paper drops in from above; the lines follow once it has landed.
  PositionTween& entry = view.Add<PositionTween>(Vec3(0, 1300, 0), Vec3(0), kEntrySeconds, Ease::OutBack);
  entry.onFinished = {&result, &MainGameResult::StartLine};
  // The layer also carries the MainGameResult, so Enable's SetActive on its own object brings
  // everything back.
  layer.SetActive(false);
  return result;
}

}  // namespace squeeze
