/*
 * Builds a scene in which each service is tried by hand, and keeps the small text and save checks
 * that go with it. BuildServiceTestScene first makes the managers the buttons talk to, then a row
 * of tabs and five panels lying in the same place, of which ShowPanel leaves one visible. Text
 * from the field goes through OnChange into _strText, and BtnLangInputTest copies that to the
 * label at the bottom. SaveTool works without a button: its OnStart reads a save and writes the
 * level back under another name.
 */
#include "shell/dev/test_scene_manager.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "server/account/login_manager.h"
#include "server/ads/ad_x_manager.h"
#include "server/analytics/apps_flyer_manger.h"
#include "server/push/push_manager.h"
#include "server/tcp/network_process.h"
#include "shell/dev/dev_managers.h"
#include "shell/theme/theme.h"

namespace squeeze {
namespace {

// Both ends belong to the range.
struct Range {
  char32_t first;
  char32_t last;
};

// Latin letters and digits, then Hangul syllables, jamo and compatibility jamo: all that a submitted name
// keeps. Typing keeps kana and Han besides.
constexpr Range kSubmitted[] = {{U'a', U'z'},           {U'A', U'Z'},           {U'0', U'9'},
                                {U'\uAC00', U'\uD7AF'}, {U'\u1100', U'\u11FF'}, {U'\u3130', U'\u318F'}};
constexpr Range kTypedMore[] = {{U'\u3040', U'\u309F'}, {U'\u30A0', U'\u30FF'}, {U'\u31F0', U'\u31FF'},
                                {U'\u3300', U'\u33FF'}, {U'\u3400', U'\u4DBF'}, {U'\u4E00', U'\u9FFF'}};

bool In(char32_t c, std::span<const Range> ranges) {
  for (const Range& range : ranges)
    if (c >= range.first && c <= range.last) return true;
  return false;
}

// Works on code points, so that a Hangul syllable of several bytes is kept or dropped whole. Codes
// are stripped before the filter, because the letters and digits inside one would otherwise pass
// as typed text. What is in no range goes, spaces and punctuation included: "a b-1" becomes "ab1".
std::string Keep(std::string_view text, bool typed) {
  std::u32string kept;
  for (const char32_t c : DecodeUtf8(ui::Text::StripCodes(text)))
    if (In(c, kSubmitted) || (typed && In(c, kTypedMore))) kept += c;
  return EncodeUtf8(kept);
}

constexpr Vec2 kTabSize{220, 84};
constexpr Vec2 kButtonSize{560, 80};
// With buttons 80 high a step of 90 leaves a gap of 10. The longest panel has nine rows, the last
// at 330 - 720 = -390, which stays above the output label at -560.
constexpr float kRowStep = 90;
constexpr float kFirstRow = 330;

// A column of buttons down the panel, each bound to an operation of the manager.
struct Column {
  Object& panel;
  TestSceneManager& manager;
  // The next free row. It places the button and names it, so names are unique within one panel
  // only; a column may start lower to leave room above.
  int row = 0;

  template <class Method>
  void Add(std::string caption, Method method) {
    theme::Button(panel, fmt::format("button{}", row), {0, kFirstRow - kRowStep * static_cast<float>(row)},
                  std::move(caption), theme::Tone::Orange, kButtonSize)
        .OnClick(manager, method);
    ++row;
  }
};

// Fills the manager's slot as the panel is made, since ShowPanel and OnStart reach panels through
// those slots alone.
Object& Panel(Object& ui, const char* name, Ref<Object>& slot) {
  Object& panel = ui.AddChild(name);
  slot = &panel;
  return panel;
}

}  // namespace

// Typing accepts whatever submitting accepts and more, so text cut down by OnSubmit loses no
// further characters to the range check when OnChange sees it.
std::string FilterTyped(std::string_view text) { return Keep(text, true); }
std::string FilterSubmitted(std::string_view text) { return Keep(text, false); }

void TestSceneManager::OnStart() {
  for (Ref<Object>* panel : {&_goAd, &_goPush, &_goLogin, &_goInput, &_goAppsFlyer})
    if (*panel) (*panel)->SetActive(false);
}

// Goes over all five panels on each call, so that whichever was open before needs no remembering.
// Panels are compared by the object they refer to, and an unset slot is skipped.
void TestSceneManager::ShowPanel(const Ref<Object>& shown) {
  for (Ref<Object>* panel : {&_goAd, &_goPush, &_goLogin, &_goInput, &_goAppsFlyer})
    if (*panel) (*panel)->SetActive(panel->Get() == shown.Get());
}

void TestSceneManager::BtnExit() { Application::Quit(); }

// Here _this is a function whose result is used directly, so there is no reference to test first
// as with PushManager and LoginManager.
void TestSceneManager::BtnLoadAd() { AdXManager::_this().LoadRV(); }
void TestSceneManager::BtnShowRewardVideo() { AdXManager::_this().ShowRV(); }

void TestSceneManager::BtnCreatePush_ko() {
  if (PushManager::_this) PushManager::_this->Push_Test(Language::Korean);
}
void TestSceneManager::BtnCreatePush_en() {
  if (PushManager::_this) PushManager::_this->Push_Test(Language::English);
}
void TestSceneManager::BtnCreatePush_jp() {
  if (PushManager::_this) PushManager::_this->Push_Test(Language::Japanese);
}
void TestSceneManager::BtnCreatePush_ch_simp() {
  if (PushManager::_this) PushManager::_this->Push_Test(Language::SimplifiedChinese);
}
void TestSceneManager::BtnCreatePush_ch_trad() {
  if (PushManager::_this) PushManager::_this->Push_Test(Language::TraditionalChinese);
}
void TestSceneManager::BtnDeletePush() {
  if (PushManager::_this) PushManager::_this->DeleteBadge();
}

void TestSceneManager::BtnLoginTest() {
  if (LoginManager::_this) LoginManager::_this->PlatformLogin({this, &TestSceneManager::ActionLoginChck});
}
void TestSceneManager::BtnLogoutTest() {
  if (LoginManager::_this) LoginManager::_this->PlatformLogout();
}

void TestSceneManager::OnChange() {
  if (!_Input) return;
  _strText = FilterTyped(_Input->Value());
  // Setting the value tells the change action again, which then finds nothing more to drop.
  if (_Input->Value() != _strText) _Input->SetValue(_strText);
}

// Narrower than OnChange: "あ가1" is left alone while typed and becomes "가1" here. _strText is not
// set directly; the changed value comes back through OnChange, which stores it.
void TestSceneManager::OnSubmit() {
  if (!_Input) return;
  const std::string kept = FilterSubmitted(_Input->Value());
  if (_Input->Value() != kept) _Input->SetValue(kept);
}

// Shows the text as OnChange last stored it, not the field itself.
void TestSceneManager::BtnLangInputTest() {
  if (_labelOut) _labelOut->SetText(_strText);
}

void TestSceneManager::Btn_af_login() { AppsFlyerManger::_this().af_login(); }
void TestSceneManager::Btn_af_complete_registration_guest() {
  AppsFlyerManger::_this().af_complete_registration("1");
}
void TestSceneManager::Btn_af_complete_registration_google() {
  AppsFlyerManger::_this().af_complete_registration("2");
}
void TestSceneManager::Btn_af_complete_registration_apple() {
  AppsFlyerManger::_this().af_complete_registration("3");
}
void TestSceneManager::Btn_af_level_achieve() { AppsFlyerManger::_this().af_level_achieve("11", "520"); }
void TestSceneManager::Btn_af_tutorial_completion() {
  AppsFlyerManger::_this().af_tutorial_completion("true", "1", "과일분류");
}
void TestSceneManager::Btn_af_invite() { AppsFlyerManger::_this().af_invite(); }
void TestSceneManager::Btn_af_bonus_claimed() { AppsFlyerManger::_this().bonus_claimed("장사종료"); }

// Clears the data first, so that a missing or unreadable file gives level 0 and not the level of
// an earlier read. With _strFileName "save0" the file is "save0.sav" in the data folder.
void SaveTool::LoadSaveLevelData() {
  _SaveData = {};
  const Path file = Application::DataFolder() / fmt::format("{}.sav", _strFileName);
  if (!std::filesystem::exists(file)) return;
  // Anything but a JSON object with a whole-number level leaves the data as cleared.
  const std::optional<Json> json = ReadJson(ReadFile(file.string()));
  if (!json || !json->is_object()) return;
  const auto level = json->find("_iLevel");
  // A level of 7 is taken; 7.5 or the string "7" is refused before get<int> could convert or
  // throw.
  if (level != json->end() && level->is_number_integer()) _SaveData._iLevel = level->get<int>();
}

// Writes the level alone, under kTestFile, so the save that was read keeps its contents. With no
// save to read, the file holds level 0.
void SaveTool::SaveLevelData() {
  const Json json = {{"_iLevel", _SaveData._iLevel}};
  WriteFile((Application::DataFolder() / kTestFile).string(), WriteJson(json));
}

std::string SaveTool::ReadFile(const std::string& strPath) {
  // The qualifier is needed: inside the class a bare ReadFile names this member and not the free
  // function.
  return squeeze::ReadFile(Path(strPath)).value_or("");
}

// The error_code form of remove does not throw for a file system error, and a file that was not
// there is no obstacle. The result tells of the write alone.
bool SaveTool::WriteFile(const std::string& strPath, const std::string& strText) {
  std::error_code ignored;
  std::filesystem::remove(strPath, ignored);
  return WriteFileSafely(Path(strPath), strText);
}

void BuildServiceTestScene(Object& root) {
  AddDeveloperManagers();
  // The services that the server client would bring, which sign in and remind on this device alone.
  if (!LoginManager::_this) root.AddChild("LoginManager").Add<LoginManager>();
  if (!PushManager::_this) root.AddChild("PushManager").Add<PushManager>();
  // The message client's front, moved on every step of the scene.
  root.AddChild("NetworkManager_tovrik").Add<NetworkManager_tovrik>();
  SaveTool& saves = root.AddChild("SaveTool").Add<SaveTool>();
  // Has to be set before SaveTool's OnStart, which builds the path from it.
  saves._strFileName = "save0";

  Object& ui = root.AddChild("test");
  ui.Add<ui::Canvas>();
  TestSceneManager& test = ui.Add<TestSceneManager>();
  ui::Sprite& back = ui.AddChild("background", {0, 0, 10}).Add<ui::Sprite>("ui/white");
  back.SetSize(Vec2(720, 1280) + 80.f);
  back.SetSliced(false);
  back.SetTint(Color::Hex(0x2B2B33));

  // Two rows of three: tabs 220 wide stand 235 apart, and the lower row ends at 443, above the
  // first panel button's top edge at 370.
  const struct {
    const char* caption;
    void (TestSceneManager::*method)();
    Vec2 at;
  } tabs[] = {{"Ad", &TestSceneManager::BtnAd, {-235, 580}},
              {"Push", &TestSceneManager::BtnPush, {0, 580}},
              {"Login", &TestSceneManager::BtnLogin, {235, 580}},
              {"Input", &TestSceneManager::BtnInput, {-235, 485}},
              {"AppsFlyer", &TestSceneManager::BtnAppsFlyer, {0, 485}},
              {"Exit", &TestSceneManager::BtnExit, {235, 485}}};
  int tab = 0;
  for (const auto& [caption, method, at] : tabs)
    theme::Button(ui, fmt::format("tab{}", tab++), at, caption, theme::Tone::Green, kTabSize)
        .OnClick(test, method);

  Column ad{Panel(ui, "ad", test._goAd), test};
  ad.Add("LoadRV", &TestSceneManager::BtnLoadAd);
  ad.Add("ShowRV", &TestSceneManager::BtnShowRewardVideo);

  Column push{Panel(ui, "push", test._goPush), test};
  push.Add("Push ko", &TestSceneManager::BtnCreatePush_ko);
  push.Add("Push en", &TestSceneManager::BtnCreatePush_en);
  push.Add("Push jp", &TestSceneManager::BtnCreatePush_jp);
  push.Add("Push ch_simp", &TestSceneManager::BtnCreatePush_ch_simp);
  push.Add("Push ch_trad", &TestSceneManager::BtnCreatePush_ch_trad);
  push.Add("DeleteBadge", &TestSceneManager::BtnDeletePush);

  Column login{Panel(ui, "login", test._goLogin), test};
  login.Add("Login", &TestSceneManager::BtnLoginTest);
  login.Add("Logout", &TestSceneManager::BtnLogoutTest);

  Object& inputPanel = Panel(ui, "input", test._goInput);
  ui::TextField& field = theme::Field(inputPanel, "field", {0, kFirstRow}, 560);
  // Both actions drop the text they are given; the methods read the field through _Input and
  // return at once while that is unset.
  field.OnChange(test, [&test](const std::string&) { test.OnChange(); });
  field.OnSubmit(test, [&test](const std::string&) { test.OnSubmit(); });
  test._Input = &field;
  // Starts at row 1, because the field takes the place of row 0; the button lands at 330 - 90 =
  // 240.
  Column input{inputPanel, test, 1};
  input.Add("LangInputTest", &TestSceneManager::BtnLangInputTest);

  Column events{Panel(ui, "appsflyer", test._goAppsFlyer), test};
  events.Add("af_login", &TestSceneManager::Btn_af_login);
  events.Add("registration guest", &TestSceneManager::Btn_af_complete_registration_guest);
  events.Add("registration Google", &TestSceneManager::Btn_af_complete_registration_google);
  events.Add("registration Apple", &TestSceneManager::Btn_af_complete_registration_apple);
  events.Add("af_level_achieved", &TestSceneManager::Btn_af_level_achieve);
  events.Add("af_tutorial_completion", &TestSceneManager::Btn_af_tutorial_completion);
  events.Add("af_share", &TestSceneManager::Btn_af_share);
  events.Add("af_invite", &TestSceneManager::Btn_af_invite);
  events.Add("bonus_claimed", &TestSceneManager::Btn_af_bonus_claimed);

  // Belongs to the canvas and to no panel, so it stays visible whichever tab is chosen.
  ui::Label& out = theme::Caption(ui, "out", {0, -560}, {660, 80}, "", 30);
  out.Style().shrinks = true;
  test._labelOut = &out;
}

}  // namespace squeeze
