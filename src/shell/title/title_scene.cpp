/*
 * Builds the object trees of two scenes in code: a splash that waits and then loads the title
 * scene, and the title itself, with a camera circling an island, a logo, a touch line and three
 * popups. The builders create the widgets, connect their clicks to member functions of Title_03
 * and the popup components, and store pointers to the widgets in those components' fields.
 * Title_03 therefore has to exist before the popup builders run, since each ends by writing its
 * popup into it. Two small components supply the motion: one orbits the camera, the other swings a
 * position or a scale.
 */
#include <cmath>

#include "core/tables/excel_data_manager.h"
#include "engine/render/camera.h"
#include "engine/render/island_view.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "shell/popups/popup_tween.h"
#include "shell/theme/theme.h"
#include "shell/title/title_03.h"
#include "shell/title/title_managers.h"
#include "shell/title/title_popups.h"

namespace squeeze {
namespace {

constexpr const char* kIsland = "first";
constexpr float kSplashSeconds = 1.8f;

// Circles the island slowly, looking down on it from high over the sea.
class TitleCamera : public Component {
 public:
  explicit TitleCamera(Vec3 centre) : _centre(centre) {}
  float degreesPerSecond = 3.5f;
  float distance = 62;
  float pitch = 30;

 private:
  // Posing the camera at creation means it already looks at the island before the first late
  // update. Changes made to distance or pitch afterwards show at the next update.
  void OnCreated() override { Place(); }
  void OnLateUpdate() override {
    // The angle grows without being wrapped, as sine and cosine repeat by themselves. At 3.5
    // degrees a second, one full circle takes about 103 seconds.
    _angle += degreesPerSecond * Time::Delta();
    Place();
  }
  void Place() {
    const float yaw = glm::radians(_angle), tilt = glm::radians(pitch);
    // This direction has length 1, so distance is the true distance to the centre at any pitch.
    // With pitch 30 and distance 62 the camera stands 31 above the centre and about 53.7 away from
    // it horizontally.
    const Vec3 offset{std::sin(yaw) * std::cos(tilt), std::sin(tilt), -std::cos(yaw) * std::cos(tilt)};
    Self().SetPosition(_centre + offset * distance);
    // The look direction depends on where the camera stands, so this has to follow SetPosition.
    Self().LookAt(_centre);
  }

  Vec3 _centre;
  // The starting yaw in degrees. At 200, with the default pitch and distance, the first offset
  // from the centre is about (-18.4, 31, 50.5).
  float _angle = 200;
};

// The logo breathes, and the touch line pulses: the title's animated art.
class Bob : public Component {
 public:
  // The flag chooses between two motions. With fades set, the scale swings between 0.96 and 1.04,
  // the alpha is not touched and amplitude goes unused, so such callers pass 0; otherwise the
  // object moves up and down by amplitude.
  Bob(float amplitude, float seconds, bool fades) : _amplitude(amplitude), _seconds(seconds), _fades(fades) {}

 private:
  void OnEnabled() override {
    // The rest position is read on the first enable only. Reading it again after a pause in
    // mid-swing would take the displaced position as the new rest, and the object would drift.
    if (!_placed) _rest = Self().LocalPosition(), _placed = true;
  }
  void OnAnimate() override {
    // Time advances by the fixed step for each call, not by a measured frame time.
    _t += Time::kStep;
    // The factor is two pi, so _seconds is the length of one full swing. With 3.2 seconds and
    // amplitude 10, the object is 10 up at 0.8 s, back at rest at 1.6 s and 10 down at 2.4 s.
    const float wave = std::sin(_t / _seconds * 6.2831853f);
    if (_fades) {
      Self().SetLocalScale(1 + 0.04f * wave);
    } else {
      // Adding the wave to the stored rest, not to the current position, keeps errors from
      // building up.
      Self().SetLocalPosition(_rest + Vec3(0, _amplitude * wave, 0));
    }
  }

  float _amplitude, _seconds;
  bool _fades;
  bool _placed = false;
  Vec3 _rest{};
  float _t = 0;
};

// The splash's wait, then the title.
class SplashScene : public Component {
 public:
  void OnLoadTitleScene() { Scenes::Load(kTitleScene); }

 private:
  // The wait begins when the component starts, and a single delayed call then loads the title
  // scene.
  void OnStart() override { CallAfter(kSplashSeconds, &SplashScene::OnLoadTitleScene); }
};

// A tick box with its caption and a button that opens the text.
void TermsRow(LoginPopUp& popup, Object& card, const std::string& name, float y, const std::string& caption,
              void (LoginPopUp::*toggle)(), void (LoginPopUp::*read)(), Ref<ui::Sprite>& tick) {
  ui::Sprite& box = theme::Row(card, name, 564, 96);
  box.Self().SetLocalPosition({0, y, 0});
  box.SetTouchable(true);
  // The toggle is connected to the whole row, not to the small square, which gives the finger a
  // much larger target.
  box.OnClick(popup, toggle);
  ui::Sprite& square = box.Self().AddChild("box", {-238, 0, 0}).Add<ui::Sprite>("ui/well");
  square.SetSize({60, 60});
  square.SetDepth(1);
  ui::Sprite& check = square.Self().AddChild("check").Add<ui::Sprite>("ui/icon_check");
  check.SetSize({46, 46});
  check.SetDepth(2);
  // The tick starts hidden, so a row begins unticked.
  check.Self().SetActive(false);
  // The reference parameter is one of the popup's own fields, so this assignment is what gives the
  // popup its hold on the tick sprite.
  tick = &check;
  ui::Label& label = theme::Body(box, "caption", {-36, 0}, {332, 84}, caption);
  label.Style().shrinks = true;
  label.Style().align = ui::Align::Left;
  label.SetDepth(1);
  theme::Button(box, "read", {216, 0}, ExcelDataManager::GameText("login_read"), theme::Tone::Orange,
                {112, 70})
      .OnClick(popup, read);
}

// Builds the login card and, nested inside its layer, a viewer for the terms. The popup component
// sits on the outer layer and handles the clicks of both, so the viewer has no component of its
// own besides a tween.
void BuildLoginPopup(Title_03& title, Object& ui) {
  Object& layer = theme::Layer(ui, "login", 40).Self();
  LoginPopUp& popup = layer.Add<LoginPopUp>();
  PopupTween& tween = layer.Add<PopupTween>();
  // The card and the terms viewer each have a tween, and each tween reports to a different method
  // of the same popup, which keeps the two openings apart.
  tween._actionEnableEnd = {popup, &LoginPopUp::EnableEnd};
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", {620, 690});
  theme::Heading(card, "title", {0, 290}, ExcelDataManager::GameText("login_popup_title")).Style().shrinks =
      true;
  theme::Body(card, "text", {0, 206}, {540, 96}, ExcelDataManager::GameText("login_popup_text"))
      .Style()
      .shrinks = true;
  // The two rows stand 110 units apart and are 96 high, which leaves a gap of 14 between them.
  TermsRow(popup, card.Self(), "terms1", 90, ExcelDataManager::GameText("login_agree1"),
           &LoginPopUp::CheckBox_1, &LoginPopUp::Agree_1, popup._uiSprCheck_1);
  TermsRow(popup, card.Self(), "terms2", -20, ExcelDataManager::GameText("login_agree2"),
           &LoginPopUp::CheckBox_2, &LoginPopUp::Agree_2, popup._uiSprCheck_2);
  ui::Sprite& guest = theme::Button(card, "guest", {0, -150}, ExcelDataManager::GameText("login_guest"),
                                    theme::Tone::Green, {420, 104});
  guest.OnClick(popup, &LoginPopUp::GuestLogin);
  ui::Sprite& profile = theme::Button(card, "profile", {0, -262}, ExcelDataManager::GameText("login_profile"),
                                      theme::Tone::Orange, {420, 96});
  profile.OnClick(popup, &LoginPopUp::ButtonGoogleLogin);
  popup._goBtnLoginGoogle = &profile.Self();
  // This button has the same place, size, caption and handler as the one before it. Each is kept
  // in a field of its own, so the popup can show or hide them separately.
  ui::Sprite& center =
      theme::Button(card, "gamecenter", {0, -262}, ExcelDataManager::GameText("login_profile"),
                    theme::Tone::Orange, {420, 96});
  center.OnClick(popup, &LoginPopUp::ButtonGoogleLogin);
  popup._goBtnLoginGameCenter = &center.Self();
  theme::IconButton(card, "close", {290, 325}, "ui/icon_close", 76).OnClick(popup, &LoginPopUp::Disable);

  // The viewer of one terms text, page by page, over the popup.
  Object& agree = theme::Layer(layer, "agree", 5).Self();
  agree.Add<PopupTween>()._actionEnableEnd = {popup, &LoginPopUp::AgreeEnableEnd};
  theme::Veil(agree, "veil");
  ui::Sprite& sheet = theme::Card(agree, "card", {640, 1040});
  popup._goAgree = &agree;
  // The heading is built with an empty text, and the body and the counter below are given none.
  // What the popup gets is the pointers to all three.
  ui::Label& heading = theme::Heading(sheet, "title", {0, 460}, "", {520, 64});
  heading.Style().shrinks = true;
  popup._labelAgreeTitle = &heading;
  // The page, then a row of its own for the page arrows and counter, then the close button, each clear of the
  // others and of the card's edge.
  ui::ScrollView& view = theme::List(sheet, "page", {0, 90}, {580, 640}, 40);
  // The page holds one long text, not a set of cells, so the grid that comes with the list's
  // content is taken off before the text is added.
  view.Content().Get<ui::Grid>().RemoveFromObject();
  popup._scrollView = &view;
  ui::Label& body = theme::Body(view.Content(), "text", {8, -8}, {548, 40});
  body.Style().align = ui::Align::Left;
  popup._labelAgreeText = &body;
  ui::Label& page = theme::Note(sheet, "counter", {0, -300}, {200, 40});
  popup._labelPage = &page;
  popup._goBtnLeft = &theme::IconButton(sheet, "left", {-200, -300}, "ui/icon_back", 80).Self();
  popup._goBtnLeft->Get<ui::Sprite>().OnClick(popup, &LoginPopUp::PreviousPage);
  ui::Sprite& right = theme::IconButton(sheet, "right", {200, -300}, "ui/icon_back", 80);
  // The forward arrow is the back icon mirrored by a negative x scale. Only the child named "icon"
  // is flipped, not the button, and the result of FindChild is used directly, so IconButton must
  // provide a child of that name.
  right.Self().FindChild("icon")->SetLocalScale({-1, 1, 1});
  right.OnClick(popup, &LoginPopUp::NextPage);
  popup._goBtnRight = &right.Self();
  theme::Button(sheet, "close", {0, -430}, ExcelDataManager::GameText("login_close"), theme::Tone::Green,
                {260, 92})
      .OnClick(popup, &LoginPopUp::ButtonAgreeExit);
  // The viewer is switched off separately from the login layer, so that activating the login later
  // does not bring the terms up with it.
  agree.SetActive(false);
  layer.SetActive(false);
  title._scrLoginPopUp = &popup;
}

// Takes its buttons and tween from the shared PopupCard and only connects them to this popup's
// methods. Unlike the login and notice builders, it does not switch its holder off.
void BuildTitlePopup(Title_03& title, Object& ui) {
  Object& holder = ui.AddChild("TitleNormalPopup");
  TitleNormalPopup& popup = holder.Add<TitleNormalPopup>();
  popup._card = PopupCard::Build(holder, "popup");
  // The reference is to the popup's own field, so it has to be taken after Build's result is
  // assigned above.
  const PopupCard& card = popup._card;
  card._goButtonYes->Get<ui::Sprite>().OnClick(popup, &TitleNormalPopup::ButtonYes);
  card._goButtonNo->Get<ui::Sprite>().OnClick(popup, &TitleNormalPopup::ButtonNo);
  card._goButtonOk->Get<ui::Sprite>().OnClick(popup, &TitleNormalPopup::ButtonOk);
  card._tween->_actionEnableEnd = {popup, &TitleNormalPopup::EnableEnd};
  title._scrTitleNormalPop = &popup;
}

// Builds the notice with two separate touch targets, a row carrying the address and a button below
// it, and leaves the layer switched off.
void BuildSystemNotice(Title_03& title, Object& ui) {
  Object& layer = theme::Layer(ui, "notice", 50).Self();
  SystemNotice& notice = layer.Add<SystemNotice>();
  theme::Veil(layer, "veil");
  ui::Sprite& card = theme::Card(layer, "card", {620, 640});
  theme::Heading(card, "title", {0, 260}, ExcelDataManager::GameText("system_notice_title")).Style().shrinks =
      true;
  theme::Body(card, "text", {0, 130}, {540, 130}, ExcelDataManager::GameText("system_notice_text"))
      .Style()
      .shrinks = true;
  ui::Sprite& link = theme::Row(card, "url", 540, 96);
  link.Self().SetLocalPosition({0, -20, 0});
  link.SetTouchable(true);
  link.OnClick(notice, &SystemNotice::ClickUrl);
  ui::Label& url = theme::Note(link, "label", {0, 0}, {500, 70});
  url.Style().shrinks = true;
  url.SetDepth(1);
  notice._uiLabelUrl = &url;
  ui::Sprite& button = theme::Button(card, "button", {0, -200}, ExcelDataManager::GameText("btn_ok"),
                                     theme::Tone::Green, {300, 100});
  button.OnClick(notice, &SystemNotice::ClickButton);
  // Despite its name, this field holds the button's caption label, not the button sprite.
  notice._uiButton = &theme::CaptionOf(button);
  layer.SetActive(false);
  title._scrSystemNotice = &notice;
}

}  // namespace

void BuildSplashScene(Object& root) {
  // The splash leads on to the title and both builders make this call, so it has to bear being
  // repeated.
  AddPersistentManagers();
  root.Add<SplashScene>();
  Object& screen = root.AddChild("splash");
  screen.Add<ui::Canvas>();
  ui::Sprite& sky = screen.AddChild("sky", {0, 0, 10}).Add<ui::Sprite>("ui/white");
  // The backing is 80 units larger than the screen in each direction, so it reaches past the
  // edges.
  sky.SetSize(kScreenSize + 80.f);
  sky.SetSliced(false);
  sky.SetTint(Color::Hex(0xFFF6E0));
  ui::Sprite& sun = screen.AddChild("sun", {0, 90, 0}).Add<ui::Sprite>("ui/sun");
  sun.SetSize({220, 220});
  // With the scale motion, the 220 unit sun swings between about 211 and 229 units.
  sun.Self().Add<Bob>(0, 2.4f, true);
  theme::Heading(screen, "studio", {0, -100}, ExcelDataManager::GameText("splash_studio"), {600, 70});
  theme::Note(screen, "presents", {0, -160}, {600, 40}, ExcelDataManager::GameText("splash_presents"));
}

// Builds the island first, because the camera needs a spot on it, then the title component, and
// last the widgets and popups that are written into that component.
void BuildTitleScene(Object& root) {
  AddPersistentManagers();

  Object& land = root.AddChild("island");
  const IslandView& island = IslandView::AddTo(land, kIsland);
  Object& camera = root.AddChild("camera");
  Camera& lens = camera.Add<Camera>();
  // The lens takes its field of view from the island view's constant, so the two stay in step if
  // that value changes.
  lens.fieldOfView = IslandView::kFieldOfView;
  // The camera circles the "player" spot. The position is copied into the component, so a later
  // move of the spot would not shift the orbit.
  camera.Add<TitleCamera>(island.Spot("player").position);

  Object& ui = root.AddChild("title");
  ui.Add<ui::Canvas>();
  Title_03& title = ui.Add<Title_03>();
  title._uiRoot = &ui;

  ui::Sprite& logo = ui.AddChild("logo", {0, 360, 0}).Add<ui::Sprite>("title/Logo_en");
  logo.SetSize({620, 349});
  title._sprTitleLogo = &logo;
  // Title_03 gets the logo's Bob here and the touch line's further down, so this list holds the
  // moving parts of the title in that order.
  title._animTitle.push_back(&logo.Self().Add<Bob>(10.f, 3.2f, false));

  ui::Label& version = theme::Caption(ui, "version", {250, -610}, {200, 40}, "", 24);
  version.Style().align = ui::Align::Right;
  title._labelVersion = &version;
  ui::Label& log = theme::Caption(ui, "log", {0, -420}, {600, 50}, "", 28);
  log.Style().shrinks = true;
  title._labelLog = &log;

  // The whole screen answers the touch; the line says so.
  Object& touch = theme::Layer(ui, "touch", 10).Self();
  ui::Sprite& catcher = touch.AddChild("catcher").Add<ui::Sprite>("ui/white");
  catcher.SetSize(kScreenSize);
  catcher.SetSliced(false);
  // The catcher is there to take touches, not to be seen: this alpha leaves it practically
  // invisible without being exactly zero.
  catcher.SetAlpha(0.001f);
  catcher.SetTouchable(true);
  catcher.OnClick(title, &Title_03::TouchScreen);
  // Below the house of the title's view, on the open grass.
  ui::Label& start = theme::Caption(touch, "start", {0, -478}, {620, 80},
                                    ExcelDataManager::GameText("title_touch_start"), 46);
  start.Style().shrinks = true;
  title._animTitle.push_back(&start.Self().Add<Bob>(0, 1.6f, true));
  // The layer is stored, not the catcher, so switching it off takes the touch area and its line
  // away together.
  title._goTouchScreen = &touch;

  BuildSystemNotice(title, ui);
  BuildLoginPopup(title, ui);
  BuildTitlePopup(title, ui);
}

}  // namespace squeeze
