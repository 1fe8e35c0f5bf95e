#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_data_manager.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace squeeze {

class Animator;
enum class E_ENDING;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The two halves of the red curtain that closes over the island before an ending's picture.
class EndingCurtain : public Component {
 public:
  std::array<Ref<Animator>, 2> _animCurtain;
  // Run by the curtain's clip: the picture is on its way, and then its music starts.
  Action<> _actionTexture;
  Action<> _actionScript;

  void StartEndingTexture();
  void StartEndingScript();

 private:
  void OnEnabled() override;
};

// The ending's picture, its title, the two panels that follow a story ending, and the touch that closes a
// replay from the gallery.
class EndingTexture : public Component {
 public:
  Ref<Object> _goScreenTouch;
  Ref<Object> _goBlack;
  Ref<ui::Sprite> _uiTextureEnding;
  Ref<Animator> _animEndingTexture;
  std::array<Ref<Object>, 2> _goEndingInformation;
  Ref<ui::Label> _labelEndingNum;
  Ref<ui::Label> _labelEndingName;
  // The run in figures on the first panel.
  Ref<ui::Label> _labelEndingRun;
  Action<> _actionScreenTouch;
  Action<> _actionScriptEnable;
  bool _bGameScript = false;
  bool _bEnableTouch = false;

  void SetEnding(E_ENDING eEnding, const std::string& texture, Action<> actionScreenTouch,
                 Action<> actionScriptEnable, bool bGameScript);
  // From the picture's clip once the picture is in place: the ending's script starts over it.
  void ScriptEnable();
  // From the end of the title's clip, and 1 s after a panel shows.
  void EnableTouch();
  // After the ending's script: a story ending shows its title, a replay waits for the closing touch.
  void EnableScreenTouch();
  void ScreenTouch();
  void EnableEndingInformation();
  // From the end of the closing clip: the story goes on in free play.
  void FreeModeStart();

  static std::string EndingNumber(E_ENDING eEnding);
  static std::string EndingTitleKey(E_ENDING eEnding);

 private:
  void OnEnabled() override;
  void FillRun();
};

// One row of the gallery: the ending's banner once it was reached, a locked one until then.
class Gallery_scroll : public Component {
 public:
  std::array<Ref<Object>, 2> _goBanner;
  E_ENDING _eEnding{};
  bool _bUnlock = false;

  void SetScroll(bool bUnlock);
  E_ENDING GetE_Ending() const { return _eEnding; }
  void ButtonScroll();
};

// The endings reached so far, each to be watched again.
class Gallery_pop_00 : public Component {
 public:
  Ref<Object> _goPopup;
  std::vector<Ref<Gallery_scroll>> _listGalleryScroll;
  Action<bool> _actionEnablePlayerModel;

  void EnableEnd();
  void Renewal();
  void SetAction(Action<bool> action) { _actionEnablePlayerModel = std::move(action); }
  void ButtonClose();
  bool IsOpen() const { return _goPopup && _goPopup->IsActiveInScene(); }

 private:
  void OnEnabled() override;
};

// The endings: each earned ending's picture over the island, and the gallery of those seen.
class EndingManager : public Component {
 public:
  static inline Ref<EndingManager> _this;
  static constexpr int kScriptFirst = 1380;
  static constexpr int kSceneFirst = 724;

  std::array<std::string, 5> _texture;
  Ref<Gallery_pop_00> _scrGallery_pop_00;
  Ref<EndingCurtain> _scrCurtain;
  Ref<EndingTexture> _scrEndingTexture;
  Action<> _actionEvent;
  int _iScriptIndex = 0;
  int _iSceneIndex = 0;
  bool _bGameScript = false;

  // The ending's picture, from a script (bScript) or the gallery; the action runs when free play begins.
  void SetEndingCutin(E_ENDING eEnding, bool bScript, Action<> action);
  void StartCutinScript();
  void EndScript_Invoke();
  void EndScript();
  void EndingTextureTouch();
  void DisableEnding();
  void DisableEndingTexture();
  void DisableCurtain();
  bool IsEndingTexture() const;
  bool IsGalleryOn() const;
  void ButtonGallery();
  void SetActionPlayerModelDisable(Action<bool> action);
  // Starts over after the story's end: the save is marked for a reset and written; the title then builds the
  // new game, or, in a game from the developer's menu, which has no server, the menu comes back.
  static void AgainGameStart();

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override {
    if (_this == this) _this = {};
  }
};

// Builds the curtain, the picture and the gallery, hidden, under `parent`.
EndingManager& AddEndingManager(Object& parent);

}  // namespace squeeze
