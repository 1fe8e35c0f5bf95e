#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace squeeze {

// The time limit of the delivery run, and what happens when it runs out.
class MiniGameDeliveryFinishManager : public Component {
 public:
  static inline Ref<MiniGameDeliveryFinishManager> _this;

  float _fLimitTime = 0;
  Action<float> _actionGage;
  bool _bFinish = false;

  void InitGame();
  void StartGame();
  void SetActionGage(Action<float> action) { _actionGage = std::move(action); }
  void FinishGame();
  bool IsFinish() const { return _bFinish; }

 private:
  void OnCreated() override { _this = this; }
  void OnDestroyed() override;
  Routine IELimitTime();
};

}  // namespace squeeze
