#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace squeeze {

namespace ui {
class Sprite;
}  // namespace ui

// One queued entry of the topping board, as a small round icon.
class WaffleGameReservationIcon : public Component {
 public:
  static std::string Picture(int iNum);

  Ref<ui::Sprite> _uiSprIcon;
  Ref<ui::Sprite> _uiSprBg;

  // Any value but 0 to 5 leaves the picture.
  void SetSprite(int iNum);
  void SetLocalPosition(Vec3 position) { Self().SetLocalPosition(position); }
  void SetSpriteEnable(bool bEnable);
  bool GetSpriteEnable() const;
};

// The row of icons that shows the topping board's queue, front entry at the right. Eleven fit; the rest wait
// hidden until they move up.
class WaffleGameReservationIconManager : public Component {
 public:
  static inline Ref<WaffleGameReservationIconManager> _this;
  static constexpr int kShown = 11;

  // ---- Set in the layout
  std::function<Object&(Object&)> _goReservationIcon;
  Ref<Object> _transBg;
  Ref<Object> _transLeft;
  Ref<Object> _transRight;

  void Create(int iNum, int iListCount);
  void DeleteIcon();
  void MoveIcon();
  void Clear();
  void ExitGame() { Clear(); }

  const std::vector<Ref<WaffleGameReservationIcon>>& GetIcons() const { return _listIcon; }

 private:
  void OnCreated() override;
  void OnDestroyed() override { ExitGame(); }
  Vec3 Place(int i) const;

  float _fDistance = 0;
  std::vector<Ref<WaffleGameReservationIcon>> _listIcon;
};

}  // namespace squeeze
