#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "field/objects/area_object_base.h"

namespace squeeze {

struct InformationBoardInfo;

// A board of the island whose text the avatar can read in a talk window. Its button shows while the avatar
// stands at it. It takes no map option.
class AreaObjectInformationBoard : public AreaObejctBase {
 public:
  int _iInformationBoardIndex = 205010001;
  Ref<Object> _goButton;
  const InformationBoardInfo* _scrInformationBoardInfo = nullptr;
  // The script that shows the board: a label, one talk window with the board's text, a skip mark, the end.
  std::vector<std::string> _listEvent;

  // The avatar hides the button around its own actions, and brings it back while it still stands here.
  void ButtonSetActive(bool bActive);
  void ButtonInformationBoard();
  bool IsAvatarHere() const { return static_cast<bool>(_other); }

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Collider> _other;
  Vec3 _vecButtonSize{1};
};

}  // namespace squeeze
