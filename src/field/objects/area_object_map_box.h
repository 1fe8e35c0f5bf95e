#pragma once

#include "engine/base/math.h"
#include "field/objects/area_object_base.h"

namespace squeeze {

class Animator;
struct MapBoxInfo;

// A treasure box of the island, opened once for its table row's reward. The save's list of used boxes keeps
// it open. It takes no map option.
class AreaObjectMapBox : public AreaObejctBase {
 public:
  // The old ship's box, which has no row: it holds the captain's diary.
  static constexpr int kDiaryBox = 8047;
  static constexpr int kDiaryItem = 107001036;
  static constexpr int kInventoryFullToast = 4;

  Ref<Animator> _animator;
  int _iMapBoxIndex = 204001001;
  Ref<Object> _goButton;
  const MapBoxInfo* _scrMapBoxInfo = nullptr;
  bool _bOpen = false;

  // Shows the box open; the sound plays only for a box not yet recorded as used.
  void MapBoxOpen(bool bPlayAudio);
  void ButtonMapBox();

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  // Opens the box for good: shown open and recorded in the save.
  void Take();

  Vec3 _vecButtonSize{1};
};

}  // namespace squeeze
