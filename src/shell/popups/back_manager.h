#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

// The back key closes whatever is open on top, one thing a press. Every screen, popup and panel pushes its
// close handler once it is up and pops it when it closes; the key runs the newest. With nothing open it asks
// whether to leave the game, on the title and on the island. It lives from the title on, across every scene.
class BackManager : public Component {
 public:
  static inline Ref<BackManager> _this;
  static constexpr float kCoolTime = 0.2f;

  // Pushes the action unless an equal one (same owner, same method) is anywhere on the stack already.
  void AddAction(Action<> action);
  // Removes the newest action, whoever pushed it, and keeps the key still for a moment.
  void DeleteAction();
  // Empties the stack and frees the key: at every change of mode.
  void ResetAction();
  void SetTouch(bool bTouch) { _bTouch = bTouch; }
  // The same on the live manager, when there is one: holds the key still, or frees it.
  static void GuardKey(bool bGuard) {
    if (_this) _this->SetTouch(bGuard);
  }
  void EnableSkip() { _bTouch = false; }
  void EnableDelete() { _bDeleteCoolTime = false; }

  // What a release of the key does on the title, and in the island's modes.
  void PlayActionTitle();
  void PlayAction();

  int Count() const { return static_cast<int>(_listBack.size()); }

  std::vector<Action<>> _listBack;
  bool _bDeleteCoolTime = false;
  // While set the key does nothing: a screen is opening, or the key has just acted.
  bool _bTouch = false;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnUpdate() override;
  void AnswerQuit(int iAnswer);
  // The key with nothing open over a stand game.
  void StandAction();
  void Quit();
};

}  // namespace squeeze
