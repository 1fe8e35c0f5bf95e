#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// The kinds of rewarded offer, each with its own reward.
enum class VideoAdType {
  MainGameExit = 0,
  GameFieldObject = 1,
  EventShop = 2,
  PortEnter = 3,
  GameOver = 4,
  AdRequest = 5
};

// The rewarded offers: a short video for a reward, and the gift box that now and then lands on the island.
// TODO: the offers, their videos and the island's gift box; until they exist no offer is made, no box is
// ever on the island, and an asked-for offer answers as failed.
class AdManager : public Component {
 public:
  static inline Ref<AdManager> _this;

  // An offer of that kind: the reward action after the video, the fail action when none can play.
  void AdPopup(VideoAdType /*eType*/, Action<> /*actionReward*/, Action<> actionFail) {
    if (actionFail) actionFail();
  }
  bool IsAd() const { return false; }
  // The field's gift box is on the island.
  bool IsBox() const { return false; }
  void DestroyBoxStart() {}
  void EnableCreateBox() {}

 private:
  void OnCreated() override { _this = this; }
};

// The gift box on the island, with its button.
class AdObjectBox : public Component {
 public:
  static inline Ref<AdObjectBox> _this;

  void DisableBoxButton() {}

 private:
  void OnCreated() override { _this = this; }
};

}  // namespace squeeze
