#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace squeeze {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// One button of the row over a keeper: a label and up to two prices. Which label a button shows depends on
// the keeper and the button's place in the row.
class CharacterBuildingUI : public Component {
 public:
  // Where the label moves to when a price stands beside it, and how wide it is then.
  static constexpr Vec3 kLabelBesidePrice{-55, 0, 0};
  static constexpr float kLabelWidthBesidePrice = 160;

  // The label alone, centred; the prices hidden.
  void SetText(const std::string& str);
  // The label moved aside, and the price with its currency picture.
  void SetTextPrice(const std::string& str, const Vec3& vec, int iPriceType, int iPrice);
  // The second price, where the button has one.
  void SetTextPrice_2(bool bEnable, int iPrice);
  // The label of place iOption in the row of that keeper; any other keeper or place keeps its label.
  void SetButton(int iCharactorIndex, int iOption);

  Ref<ui::Label> _textText;
  Ref<Object> _goPrice;
  Ref<ui::Sprite> _sprPriceType;
  Ref<ui::Label> _textPrice;
  Ref<Object> _goPrice_2;
  Ref<ui::Label> _textPrice_2;

 private:
  void SetHospitalHeal(const std::string& strLabel);
  void SetHospitalUpgrade();
  void SetShipRepair(const std::string& strLabel);
  void PlaceLabel(const std::string& str, const Vec3& vec, bool bBesidePrice);

  // The label's own size, taken the first time it is set.
  std::optional<Vec2> _vecTextSize;
};

}  // namespace squeeze
