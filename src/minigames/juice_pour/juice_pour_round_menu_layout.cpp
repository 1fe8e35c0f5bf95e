#include <fmt/format.h>

#include "core/tables/excel_data_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/press_scale.h"
#include "engine/ui/sprite.h"
#include "minigames/juice_pour/juice_pour_game_round_menu.h"
#include "minigames/juice_pour/juice_pour_rules.h"
#include "shell/theme/theme.h"

// The contest's menu: Bella's poster of the eight rounds, two cards a row, each card the round's rival, its
// prizes, its record and its cup, with a lock and its conditions over a round not yet open.
namespace squeeze {
namespace {

// Over the HUD and the field's menus, under the popups and the reward panels.
constexpr int kMenuCanvas = 12;
constexpr Vec2 kCard{340, 250};
constexpr float kColumnX = 174, kFirstRowY = 318, kRowStep = 262;

std::string Text(const std::string& key) { return ExcelDataManager::GameText(key); }

ui::Sprite& AddSprite(Object& parent, const std::string& name, const std::string& picture, Vec2 size, Vec3 at,
                      int depth = 0) {
  ui::Sprite& sprite = parent.AddChild(name, at).Add<ui::Sprite>(picture);
  sprite.SetSize(size);
  sprite.SetDepth(depth);
  return sprite;
}

// A value beside its small picture.
ui::Label& Figure(Object& parent, const std::string& name, Vec2 at, const std::string& picture) {
  AddSprite(parent, name + "_icon", picture, {30, 30}, {at.x - 62, at.y, 0}, 4);
  ui::Label& value = theme::Heading(parent, name, {at.x + 16, at.y}, "", {120, 32});
  value.Style().size = 24;
  value.Style().align = ui::Align::Left;
  value.Style().shrinks = true;
  return value;
}

void BuildRoundCard(Object& object) {
  JuicePourGameRound& round = object.Add<JuicePourGameRound>();
  ui::Sprite& card = theme::Panel(object, "card", kCard);
  card.SetTouchable(true);
  card.OnClick(round, &JuicePourGameRound::Click);
  card.Self().Add<ui::PressScale>();

  // The ribbon hangs over the lock too: a locked round still says which it is.
  Object& tag = card.Self().AddChild("tag", {0, 104, -2});
  tag.Add<ui::Panel>().SetSize({190, 50});
  ui::Sprite& ribbon = AddSprite(tag, "ribbon", "ui/button_orange", {180, 44}, {}, 2);
  round._labelRound = theme::Caption(ribbon, "label", {0, 2}, {170, 40}, "", 26);
  round._labelRound->SetDepth(3);
  round._labelChampionship = theme::Heading(card, "championship", {0, 64}, "", {310, 36});
  round._labelChampionship->Style().size = 26;
  round._labelChampionship->Style().shrinks = true;

  ui::Sprite& frame = AddSprite(card.Self(), "portrait_frame", "ui/portrait", {84, 84}, {-118, 4, 0}, 2);
  round._sprNPC = AddSprite(frame.Self(), "portrait", "contest/rival_0", {60, 88}, {0, 4, 0}, 3);
  round._labelNPCName = theme::Note(card, "rival", {-118, -62}, {110, 30});

  round._labelNormalPrize = Figure(card.Self(), "prize", {-4, 28}, "ui/coin");
  round._labelOnePrize = Figure(card.Self(), "per_point", {-4, -6}, "ui/coin");
  round._labelPerfectBonus = Figure(card.Self(), "bonus", {-4, -40}, "ui/gem");
  round._labelRecord = Figure(card.Self(), "record", {-4, -74}, "contest/icon_record");

  round._sprCup = AddSprite(card.Self(), "cup", "item/item_107029001", {78, 78}, {118, 4, 0}, 3);
  round._labelCupName = theme::Note(card, "cup_name", {118, -62}, {110, 30});
  round._labelCupName->Self().SetActive(false);
  ui::Sprite& perfect = AddSprite(card.Self(), "perfect", "contest/icon_perfect", {50, 50}, {140, 98, 0}, 5);
  round._goPerfectBonusClear = perfect.Self();

  // The lock lies over the whole card; its conditions sit under the padlock.
  Object& lock = card.Self().AddChild("lock", {0, 0, -1});
  lock.Add<ui::Panel>().SetSize(kCard);
  // The panel's picture keeps a rim and a shadow round it: drawn larger, its face covers the card's.
  ui::Sprite& shade = AddSprite(lock, "shade", "ui/panel", kCard + Vec2(22, 22), {0, 2, 0}, 10);
  shade.SetTint(Color::Hex(0x7A4A2A));
  AddSprite(lock, "padlock", "contest/icon_lock", {50, 58}, {0, -88, 0}, 11);
  Object& conditions = lock.AddChild("conditions", {0, 46.77f, 0});
  for (int i = 0; i < 3; ++i) {
    const float y = -i * 40.f - 20;
    ui::Label& line = theme::Caption(conditions, fmt::format("line{}", i), {0, y}, {316, 38}, "", 22);
    line.Style().shrinks = true;
    line.SetDepth(12);
    round._listLabelUnlockDesc.push_back(line);
    ui::Sprite& strike =
        AddSprite(conditions, fmt::format("clear{}", i), "ui/white", {260, 4}, {0, y, 0}, 13);
    strike.SetTint(Color::Hex(0xFFF4D5));
    round._listClearLine.push_back(strike.Self());
  }
  round._goLock = lock;
  round._goLockChild = conditions;
}

// Places the cards the menu made, in two columns, round 1 at the top left.
class RoundGrid : public Component {
 private:
  void OnLateUpdate() override {
    int i = 0;
    for (const Ref<Object>& card : Self().Children())
      card->SetLocalPosition({i % 2 ? kColumnX : -kColumnX, kFirstRowY - (i / 2) * kRowStep, 0}), ++i;
  }
};

}  // namespace

void BuildJuicePourGameRoundMenu(Object& root) {
  root.Add<ui::Canvas>().order = kMenuCanvas;
  JuicePourGameRoundMenu& menu = root.Add<JuicePourGameRoundMenu>();
  menu._goRoundTemplate = BuildRoundCard;
  ui::Panel& layer = theme::Layer(root, "menu", 0);
  theme::Veil(layer, "veil");
  ui::Sprite& head = theme::Panel(layer, "title", {520, 110}, {0, 570});
  theme::Heading(head, "label", {0, 14}, Text("juicepour_menu_title"));
  theme::Note(head, "hint", {0, -28}, {480, 34}, Text("juicepour_menu_hint"));
  theme::IconButton(layer, "close", {316, 574}, "ui/icon_close", 76)
      .OnClick(menu, &JuicePourGameRoundMenu::ClickExit);
  Object& grid = layer.Self().AddChild("grid");
  grid.Add<RoundGrid>();
  menu._goGrid = grid;
}

}  // namespace squeeze
