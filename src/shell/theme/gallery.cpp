/*
 * Lays out one sample page on its own canvas: a sea-coloured backdrop, the top bar, a card full of
 * controls and a talk box. The values are fixed samples, and no control is bound to an action
 * here. The theme's builders make each part, and the page then reaches inside them by child name
 * to fill in texts and amounts, so it depends on the names those builders give.
 */
#include "shell/theme/gallery.h"

#include "engine/ui/canvas.h"
#include "shell/theme/tabs.h"
#include "shell/theme/theme.h"
#include "shell/theme/toggle.h"

namespace squeeze {
namespace {

struct Good {
  const char* picture;
  const char* name;
  const char* count;
};

// The first four goods become chips in the top bar, and all six become rows of the list. Each
// picture has to start with "goods/", because BuildCard cuts six characters off it to name the
// row.
constexpr Good kGoods[] = {
    {"goods/strawberry", "Strawberry · 딸기 · いちご", "24"},
    {"goods/orange", "Orange · 오렌지 · 橙子", "18"},
    {"goods/banana", "Banana · 바나나 · 香蕉", "9"},
    {"goods/kiwi", "Kiwi · 키위 · 奇異果", "31"},
    {"goods/pineapple", "Pineapple · 파인애플", "5"},
    {"goods/waffle", "Waffle · 와플 · ワッフル", "12"},
};

void BuildTopBar(Object& root) {
  ui::Widget& top = theme::TopBar(root, "top");
  theme::ValueOf(top.Self().FindChild("day")->Get<ui::Sprite>()).SetText("Day 12");
  theme::ValueOf(top.Self().FindChild("coins")->Get<ui::Sprite>()).SetText("128,450");
  theme::ValueOf(top.Self().FindChild("gems")->Get<ui::Sprite>()).SetText("320");
  // The bar lies one level deeper than the pills, since "health" is a plain object that holds both
  // the bar and the heart.
  ui::Sprite& health = top.Self().FindChild("health")->FindChild("bar")->Get<ui::Sprite>();
  theme::FillOf(health).SetFillAmount(0.8f);
  theme::ValueOf(health).SetText("80/100");
  theme::Badge(*top.Self().FindChild("menu"), "new", {36, 20});
  // The chips stand 80 apart from x = -12. The first one's shape begins at -46, just right of the
  // health bar, which ends at -56.
  for (int i = 0; i < 4; ++i) {
    theme::Chip(top, "good" + std::to_string(i), {-12.f + i * 80, -36}, kGoods[i].picture, kGoods[i].count);
  }
}

void BuildCard(Object& root) {
  ui::Sprite& card = theme::Card(root, "card", {640, 780}, {0, 40});
  theme::Heading(card, "title", {0, 340}, "Juice Stand · 주스 가게");
  theme::TabStrip(card, "tabs", {0, 270}, {"Menu", "메뉴", "メニュー", "菜单"}, 580);
  theme::Panel(card, "page", {590, 476}, {0, 8});

  theme::Body(card, "english", {0, 190}, {540, 44}, "Fresh juice, [ff6f9c]made to order[-]!");
  theme::Body(card, "korean", {0, 146}, {540, 44}, "신선한 주스를 바로 만들어 드려요!");
  theme::Body(card, "japanese", {0, 102}, {540, 44}, "しぼりたてのジュースをどうぞ！");
  theme::Body(card, "chinese", {0, 58}, {540, 44}, "新鲜果汁，现点现做！ 新鮮果汁，現點現做！");

  theme::Button(card, "yes", {-150, -14}, "Sell! 🍹", theme::Tone::Green, {240, 92});
  theme::Button(card, "no", {110, -14}, "Later · 나중에", theme::Tone::Orange, {250, 92});
  theme::IconButton(card, "close", {290, 360}, "ui/icon_close", 76);

  theme::Slider(card, "sweetness", {-90, -102}, 340).SetValue(0.6f);
  theme::Switch(card, "music", {200, -102}, true);
  theme::Bar(card, "progress", {-110, -172}, {300, 40}, theme::BarKind::Progress);
  // The fill and the number are set apart, and neither follows the other, so both need changing
  // together.
  theme::FillOf(card.Self().FindChild("progress")->Get<ui::Sprite>()).SetFillAmount(0.45f);
  theme::ValueOf(card.Self().FindChild("progress")->Get<ui::Sprite>()).SetText("45%");
  theme::Field(card, "name", {150, -172}, 230, "Name · 이름");

  // The row width of 564 used below is the list's 580 less the 16 that List keeps for its rim. Six
  // rows of 76 make 456, far more than the 100 of the view, so there is something to drag.
  ui::ScrollView& list = theme::List(card, "goods", {0, -288}, {580, 116}, 76);
  for (const Good& good : kGoods)
    theme::Row(list.Content(), good.picture + 6, 564, 76, good.picture, good.name);
  theme::Note(card, "hint", {0, -366}, {560, 30}, "Drag the list · 목록을 끌어 보세요 · 一覧をドラッグ");
}

}  // namespace

void BuildThemeGallery(Object& root) {
  Object& screen = root.AddChild("gallery");
  screen.Add<ui::Canvas>();
  auto& sea = screen.AddChild("sea", {0, 0, 10}).Add<ui::Sprite>("ui/white");
  sea.SetSize(kScreenSize + 8.f);
  sea.SetSliced(false);
  sea.SetTint(Color::Hex(0x7DD9E0));
  BuildTopBar(screen);
  BuildCard(screen);
  theme::TalkBox(screen, "talk", "Coco",
                 "What a queue! Let's blend some [ff6f9c]Strawberry Juice[-] right away!");
}

}  // namespace squeeze
