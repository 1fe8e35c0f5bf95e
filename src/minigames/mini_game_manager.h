#pragma once

#include "engine/scene/component.h"

namespace squeeze {

// The mini-games of the islands: the juice delivery, the juice-pour contest, the Sphinx quiz, the fruit
// baseball derby and the Poun pattern game, entered from a script and left back to the island.
// TODO: load each game's scene or template, run its first play and its after-game step; until the games
// exist, none is ever running and an entry starts nothing.
class MiniGameManager : public Component {
 public:
  static inline Ref<MiniGameManager> _this;

  // A mini-game runs: the field refuses its input meanwhile.
  static bool IsEnable() { return _this && _this->_bEnable; }
  void Enable(int iMiniGameIndex) { _iMiniGameIndex = iMiniGameIndex; }
  void SetUseItemType(int iType) { _iUseItemType = iType; }
  int GetUseItemType() const { return _iUseItemType; }

  bool _bEnable = false;
  int _iMiniGameIndex = 0;
  // How the juice-pour contest's entry was paid: 1 its invitation, 2 100 CP, 0 not yet.
  int _iUseItemType = 0;

 private:
  void OnCreated() override { _this = this; }
};

// The first play of a mini-game, which tells its story through scripts.
// TODO: made with each game's scene, and told of each event's end; until the games exist there is none.
class MinigameTutorialManager : public Component {
 public:
  static inline Ref<MinigameTutorialManager> _this;

  void ScriptEnd(int /*iSceneIndex*/) {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
