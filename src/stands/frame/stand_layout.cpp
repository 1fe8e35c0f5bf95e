/*
 * Builds the object tree that both kinds of stand share and wires it to its components.
 * BuildStandFrame makes the managers, then the board with its counter and bin, the HUD, the ready
 * panel, the menu and the result, and returns the parts the caller needs in a StandFrame. The
 * helpers create widgets, bind their clicks and store references in MainGameUIManager, which works
 * on those references later. The game type must be set on the HUD before the skills are built,
 * since it decides how many buttons there are. Pop-ups, panels and several buttons start hidden
 * and wait for other code to show them.
 */
#include "stands/frame/stand_layout.h"

#include "core/tables/excel_data_manager.h"
#include "engine/animation/clip.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "shell/theme/theme.h"
#include "stands/customers/main_game_info_manager.h"
#include "stands/customers/main_game_quest_item_manager.h"
#include "stands/frame/main_game_exit_manager.h"
#include "stands/frame/main_game_game_start.h"
#include "stands/frame/main_game_item_manager.h"
#include "stands/frame/main_game_menu.h"
#include "stands/frame/main_game_trash_can.h"
#include "stands/frame/skill_icon.h"
#include "stands/result/main_game_result.h"

namespace squeeze {
namespace {

// Layers of a stand, over the field's HUD and under the field's screens and popups.
constexpr int kBoardLayer = 10, kHudLayer = 12, kReadyLayer = 13, kMenuLayer = 14;
// The ready panel stands over the island, so the board shows free beneath it.
constexpr float kReadyY = 170;

constexpr Color kCool = Color::Hex(0x43B52E), kBad = Color::Hex(0xF03E5A), kCombo = Color::Hex(0xFF8F1F);
constexpr Color kGold = Color::Hex(0xFFC93E);

// The counter fills the lower part of the screen; the island with the queue shows above it, under the field's
// top bar.
constexpr float kCounterTopY = -40;
constexpr float kScreenBottom = -640;
constexpr float kCounterWidth = 728;
constexpr int kPlanks = 6;

// The stand's own row, under the field's top bar: guests, the end-game button and the menu.
constexpr float kHudRowY = 375;
// In order: the guest counter, the end-game button and the menu button. The skip button shares the
// second place, 100 lower.
constexpr float kRowX[] = {-230, 130, 300};

constexpr float kPopUpSeconds = 0.8f;
constexpr float kMenuSlideSeconds = 0.3f;
constexpr int kSkillButtons = 3;
// The skill buttons hang in a column on the right, below the row, clear of the equipment.
constexpr float kSkillColumnY = 320;

std::string Text(const char* key) { return ExcelDataManager::GameText(key); }

ui::Sprite& Wood(Object& parent, const std::string& name, const std::string& picture, Vec2 at, Vec2 size,
                 int depth) {
  auto& sprite = parent.AddChild(name, Vec3(at, 0)).Add<ui::Sprite>(picture);
  sprite.SetSize(size);
  sprite.SetDepth(depth);
  return sprite;
}

void BuildCounter(Object& board) {
  // From -640 up to -40 makes 600, so the counter's centre lies at -340.
  const float height = kCounterTopY - kScreenBottom;
  Wood(board, "counter", "stand/counter", {0, kScreenBottom + height / 2}, {kCounterWidth, height}, 0);
  Wood(board, "counter_top", "stand/counter_top", {0, kCounterTopY}, {kCounterWidth, 40}, 1);
  for (int plank = 1; plank < kPlanks; ++plank) {
    // Lines between boards, so six boards need five. They start 20 below the counter's top, half
    // the height of the top strip, and divide the remaining 580 evenly: the first lies near -157
    // and the last near -543.
    const float y = kCounterTopY - 20 - static_cast<float>(plank) * (height - 20) / kPlanks;
    Wood(board, "plank" + std::to_string(plank), "stand/plank", {0, y}, {kCounterWidth, 8}, 1);
  }
}

// A word that pops up over the board and fades, ending hidden.
Ref<Animator> PopUp(Object& hud, const std::string& name, const std::string& text, Color color,
                    Ref<ui::Label>* label = nullptr) {
  // The animator moves and scales this outer object while the fade works on the label inside it,
  // so captions hung under the label follow all three.
  Object& popUp = hud.AddChild(name, {0, 140, 0});
  ui::Label& word = theme::Caption(popUp, "label", {}, {520, 110}, text, 84);
  word.SetTint(color);
  word.SetDepth(8);
  // Only a caller that changes the text later asks for the label, as the combo does for its count.
  if (label) *label = &word;
  Animator& animator = popUp.Add<Animator>();
  // Within 0.8 seconds the word grows from 0.3 to 1.15 and settles at 1 by 0.3, while it rises 60
  // units. It stays opaque until 0.55 and is gone at the end, when the clip hides the object so
  // that the next showing is a fresh one.
  animator.Add(Clip("pop", kPopUpSeconds)
                   .Stretch(popUp, {{0, Vec3(0.3f)}, {0.18f, Vec3(1.15f), Ease::OutBack}, {0.3f, Vec3(1)}})
                   .Move(popUp, {{0, {}}, {kPopUpSeconds, {0, 60, 0}, Ease::OutCubic}})
                   .Fade(word.Self(), {{0, 1}, {0.55f, 1}, {kPopUpSeconds, 0}})
                   .AtEnd({&popUp, [&popUp] { popUp.SetActive(false); }}));
  popUp.SetActive(false);
  return &animator;
}

// A coin with the serve's takings beside it, which the HUD sends to the top bar's gold.
void BuildFlyingGold(Object& hud, MainGameUIManager& ui) {
  Object& gold = hud.AddChild("gold");
  ui::Sprite& coin = gold.Add<ui::Sprite>("ui/coin");
  coin.SetSize({64, 64});
  coin.SetDepth(9);
  // A child of the coin, so FlyGold moves, shrinks and hides the amount by handling the coin
  // alone.
  ui._labelFlyingGold = &theme::Caption(gold, "amount", {0, -56}, {200, 56}, "", 44);
  ui._labelFlyingGold->SetTint(kGold);
  ui._labelFlyingGold->SetDepth(9);
  ui._goFlyingGold = &gold;
  gold.SetActive(false);
}

void BuildTopBar(Object& hud, MainGameUIManager& ui) {
  ui::Sprite& guests = theme::Pill(hud, "guests", {kRowX[0], kHudRowY}, 200, "ui/icon_player", "0");
  ui._goQuestCount = &guests.Self();
  // The number inside the pill, which SetGuestLabel rewrites; GuestCount shows or hides the pill
  // as a whole.
  ui._uiLabelGuest = &theme::ValueOf(guests);
  guests.Self().SetActive(false);

  ui::Sprite& end = theme::Button(hud, "end", {kRowX[1], kHudRowY}, Text("maingame_button_label_reserve_end"),
                                  theme::Tone::Green, {236, 88});
  end.OnClick(ui, &MainGameUIManager::ClickExitGame);
  ui._uiLabelExitButton = &theme::CaptionOf(end);
  // Once reserved, it glows orange and sinks a little, so the player sees that the stand is closing.
  auto& glow = end.Self().AddChild("reserved").Add<ui::Sprite>("ui/button_orange");
  glow.SetSize(end.Size());
  glow.SetDepth(1);
  // Invisible until the end is reserved. The tween below raises the alpha from 0 to 1, laying the
  // orange picture over the green button.
  glow.SetAlpha(0);
  // Lifts the caption above the glow, which sits at depth 1 and would otherwise cover the text.
  theme::CaptionOf(end).SetDepth(2);
  ColorTween& tint =
      glow.Self().Add<ColorTween>(Color::Hex(0xFFFFFF).WithAlpha(0), Color::Hex(0xFFFFFF), 0.3f);
  // Both exit tweens wait switched off; the first press in ClickExitGame enables them.
  tint.SetEnabled(false);
  PositionTween& sink = end.Self().Add<PositionTween>(Vec3(kRowX[1], kHudRowY, 0),
                                                      Vec3(kRowX[1], kHudRowY - 8, 0), 0.3f, Ease::OutBack);
  // The sink begins at the button's own place in the row, so moving the button means changing
  // these two positions as well.
  sink.SetEnabled(false);
  ui._tcExitButton = &tint;
  ui._tpExitButton = &sink;
  end.Self().SetActive(false);

  // Nothing shows it: it is there for a stand that lets the player skip the rest of the line.
  ui::Sprite& skip = theme::Button(hud, "skip", {kRowX[1], kHudRowY - 100},
                                   Text("maingame_button_label_skip"), theme::Tone::Orange, {236, 80});
  skip.OnClick(ui, &MainGameUIManager::ClickSkip);
  ui._goBtnSkip = &skip.Self();
  skip.Self().SetActive(false);

  ui::Sprite& menu = theme::IconButton(hud, "menu", {kRowX[2], kHudRowY}, "stand/icon_pause", 88);
  menu.OnClick(ui, &MainGameUIManager::ClickMenu);
  // Goes into the menu list, not the touch-area lists: MenuBoxColUse greys this button with a
  // reason where the others merely stop taking touches.
  ui._listBoxColMenu.push_back(&menu);
}

void BuildSkills(Object& hud, MainGameUIManager& ui) {
  Object& column = hud.AddChild("skills", {0, kSkillColumnY, 0});
  // The juice stand has the auto sort besides recruiting and the head office's support.
  const int buttons = ui._eGameType == MainGameUIManager::GAMETYPE::JUICE ? kSkillButtons : kSkillButtons - 1;
  for (int k = 0; k < buttons; ++k) {
    // The same top and step as kSkillTop and kSkillStep in the HUD manager, whose SetSkillIcon
    // places the shown buttons anew. Keep the two in step. In the HUD's space the first lies at
    // 320 - 172.6 = 147.4 and the next 111 lower.
    ui::Sprite& button =
        theme::IconButton(column, "skill" + std::to_string(k), {299, -172.6f - 111.f * k}, "ui/white", 96);
    SkillIcon& icon = button.Self().Add<SkillIcon>();
    button.OnClick(icon, &SkillIcon::ClickSkill);
    // The button is its own touch area. The cool-down reads it as well: switched off during a
    // pause, it also holds the cover still.
    icon._boxCol = &button;
    Ref<Object> iconObject = button.Self().FindChild("icon");
    // The picture is looked up by the child's name, "icon". If there is none, the reference stays
    // empty and SetInfo leaves the picture as it is.
    if (iconObject) icon._uiSprIcon = iconObject->Find<ui::Sprite>();
    auto& cover = button.Self().AddChild("cover").Add<ui::Sprite>("ui/white");
    cover.SetSliced(false);
    cover.SetSize({84, 84});
    cover.SetTint(Color::Hex(0x2A1A10).WithAlpha(0.55f));
    // The radial fill lets the cover sweep away as CoolDown lowers the amount from 1 to 0; it
    // starts at 0, fully cleared.
    cover.SetFill(ui::Sprite::Fill::Radial);
    cover.SetFillAmount(0);
    cover.SetDepth(4);
    icon._uiSprFront = &cover;
    ui::Sprite& badge = theme::Badge(button.Self(), "count", {34, 34});
    ui::Label& count = theme::Caption(badge.Self(), "label", {0, 2}, {40, 32}, "", 24);
    count.SetDepth(7);
    icon._labelSkillCount = &count;
    // The place in this list is the index SetSkillIcon counts with, so the buttons must be added
    // from the top down.
    ui._scrSkillIcon.push_back(&icon);
    ui._listBoxColSkill.push_back(&button);
    // Stays hidden until SetSkillIcon finds an owned skill for it.
    button.Self().SetActive(false);
  }
}

void BuildMenu(Object& stand, MainGameUIManager& ui) {
  Object& layer = theme::Layer(stand, "menu", kMenuLayer).Self();
  theme::Veil(layer, "veil");
  // Only this card slides. The veil is a child of the layer, so it stays in place while the card
  // comes in.
  Object& slide = layer.AddChild("card");
  MainGameMenu& menu = slide.Add<MainGameMenu>();
  theme::Panel(slide, "panel", {440, 760}, {0, 40});
  theme::Heading(slide, "title", {0, 360}, Text("maingame_menu_title"), {380, 64});
  struct Entry {
    const char* name;
    const char* picture;
    const char* text;
    void (MainGameMenu::*press)();
  };
  const Entry entries[] = {
      {"quest", "ui/icon_quest", "maingame_menu_quest", &MainGameMenu::ButtonQuest},
      {"island", "ui/icon_island", "maingame_menu_island", &MainGameMenu::ButtonIslandInfo},
      {"player", "ui/icon_player", "maingame_menu_player", &MainGameMenu::ButtonPlayerInfo},
      {"bag", "ui/icon_bag", "maingame_menu_bag", &MainGameMenu::ButtonItemInventory},
      {"setting", "ui/icon_setting", "maingame_menu_setting", &MainGameMenu::ButtonSetting},
  };
  // The entries go down in steps of 116: 250, 134, 18, -98 and -214. The loop leaves y at -330, so
  // the close button lands at -340.
  float y = 250;
  for (const Entry& entry : entries) {
    ui::Sprite& button =
        theme::Button(slide, entry.name, {0, y}, Text(entry.text), theme::Tone::Orange, {360, 96});
    button.OnClick(menu, entry.press);
    // Moves the caption right to make room for the picture at the left of the button.
    theme::CaptionOf(button).Self().SetLocalPosition({30, 4, 0});
    auto& icon = button.Self().AddChild("icon", {-130, 4, 0}).Add<ui::Sprite>(entry.picture);
    icon.SetSize({56, 56});
    icon.SetDepth(2);
    menu._listButton.push_back(&button.Self());
    y -= 116;
  }
  ui::Sprite& close =
      theme::Button(slide, "close", {0, y - 10}, Text("maingame_menu_close"), theme::Tone::Green, {360, 96});
  close.OnClick(menu, &MainGameMenu::ButtonDisable);
  menu._goButtonClose = &close.Self();
  PositionTween& tween =
      slide.Add<PositionTween>(Vec3(720, 0, 0), Vec3(0, 0, 0), kMenuSlideSeconds, Ease::OutCubic);
  // Without this link the menu would stay locked: EnableEnd is what frees its buttons and lets
  // ReturnGame close it.
  tween.onFinished = {&ui, &MainGameUIManager::EnableEnd};
  menu._tpMenu = &tween;
  ui._scrMainMenu = &menu;
  // The whole layer is what ClickMenu shows and ReturnGame hides, so the veil comes and goes with
  // the card.
  ui._goMainMenu = &layer;
  layer.SetActive(false);
}

void BuildReadyPanel(Object& stand, StandFrame& frame) {
  Object& layer = theme::Layer(stand, "ready", kReadyLayer).Self();
  ui::Sprite& card = theme::Panel(layer, "card", {540, 300}, {0, kReadyY});
  theme::Heading(card, "title", {0, 90}, Text("maingame_ready_title"), {480, 60});
  theme::Body(card, "text", {0, 30}, {480, 50}, Text("maingame_ready_text"));
  ui::Sprite& button =
      theme::Button(card, "start", {0, -70}, Text("maingame_ready_start"), theme::Tone::Green, {300, 104});
  MainGameGameStart& start = button.Self().Add<MainGameGameStart>();
  // The press goes to the MainGameGameStart on the button itself; the HUD takes no part in it.
  button.OnClick(start, &MainGameGameStart::ButtonStart);
  // The button breathes until it is pressed.
  Animator& count = button.Self().Add<Animator>();
  count.Add(
      Clip("count", 1.f).Loop().Stretch(button.Self(), {{0, Vec3(1)}, {0.5f, Vec3(1.08f)}, {1.f, Vec3(1)}}));
  // The panel, its start component and the breathing animator are handed out through the frame,
  // and the panel is left hidden for its user to show.
  frame.ready = &layer;
  frame.start = &start;
  frame.count = &count;
  layer.SetActive(false);
}

}  // namespace

StandFrame BuildStandFrame(Object& stand, MainGameUIManager::GAMETYPE eGameType) {
  StandFrame frame;
  Object& managers = stand.AddChild("managers");
  frame.items = &managers.AddChild("MainGameItemManager").Add<MainGameItemManager>();
  managers.AddChild("MainGameInfoManager").Add<MainGameInfoManager>();
  managers.AddChild("MainGameQuestItemManager").Add<MainGameQuestItemManager>();
  frame.exit = &managers.AddChild("MainGameExitManager").Add<MainGameExitManager>();
  // The two enums are separate types matched by number alone, so JUICE and WAFFLE must have the
  // same values in both.
  frame.exit->_eGameType = static_cast<MainGameExitManager::GAMETYPE>(eGameType);

  Object& board = theme::Layer(stand, "board", kBoardLayer).Self();
  BuildCounter(board);
  frame.board = &board;
  frame.trash = &BuildTrashCan(board);

  Object& hud = theme::Layer(stand, "hud", kHudLayer).Self();
  MainGameUIManager& ui = hud.Add<MainGameUIManager>();
  // Has to come before BuildSkills, which reads it: the default is JUICE, so a waffle stand would
  // otherwise get a third button.
  ui._eGameType = eGameType;
  frame.ui = &ui;
  BuildTopBar(hud, ui);
  BuildSkills(hud, ui);
  ui._animCool = PopUp(hud, "cool", Text("maingame_cool"), kCool);
  // The animator sits on the pop-up's outer object, so its owner is the very object Restart
  // switches off and on.
  ui._goCool = &ui._animCool->Self();
  ui._animBad = PopUp(hud, "bad", Text("maingame_bad"), kBad);
  ui._goBad = &ui._animBad->Self();
  // Under the word, why: the caption belongs to the word, so it fades with it.
  ui::Label& badWord = ui._goBad->FindChild("label")->Get<ui::Label>();
  // Left empty here; Bad fills in the reason each time, just before it shows the word.
  ui._labelBadFault = &theme::Caption(badWord.Self(), "fault", {0, -78}, {520, 60}, "", 44);
  ui._labelBadFault->SetTint(kBad);
  ui._labelBadFault->SetDepth(8);
  BuildFlyingGold(hud, ui);
  // No text yet: Combo writes the count, such as "3x", through the label returned here.
  ui._animCombo = PopUp(hud, "combo", "", kCombo, &ui._labelCombo);
  // Under the run's count, what it counts.
  ui::Label& combo =
      theme::Caption(ui._labelCombo->Self(), "word", {0, -70}, {360, 56}, Text("maingame_combo"), 40);
  combo.SetTint(kCombo);
  combo.SetDepth(8);
  ui._goCombo = &ui._animCombo->Self();
  BuildReadyPanel(stand, frame);
  BuildMenu(stand, ui);
  MainGameResult& result = BuildMainGameResult(stand, eGameType == MainGameUIManager::GAMETYPE::JUICE);
  // The exit manager gets both the result component and its object. The result is built last
  // because nothing above depends on it.
  frame.exit->_scrResult = &result;
  frame.exit->_goResult = &result.Self();
  return frame;
}

}  // namespace squeeze
