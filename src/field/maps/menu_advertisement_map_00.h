#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/object.h"
#include "field/maps/sell_point_map.h"

namespace squeeze {

class AreaSellPoint;

// The short flourish over a stand's icon when the advertising fills it: a customer rises from the icon as
// a shine sweeps over it.
class AdvertisementSellpointEffect : public Component {
 public:
  static constexpr float kSeconds = 1.2f;

  // The customer rises and fades out; the shine sweeps across the icon.
  Ref<PositionTween> _tpRefill_customer;
  Ref<AlphaTween> _taRefill_customer;
  Ref<PositionTween> _tpWhite;
  Ref<Object> _goShineMask;
  Ref<Object> _goRefillCustomer;

  void Enable();
  void Disable();

 private:
  std::array<Tween*, 3> Tweens() const;
};

// The advertising company's map of the loaded island: the stands from the live island, the same panel as
// the island map, and one offer: pay CP to fill every open stand's waiting customers up to its cap.
class menu_advertisement_map_00 : public SellPointMap {
 public:
  static inline Ref<menu_advertisement_map_00> _this;
  static constexpr int kMostCp = 100;
  // The flourishes play this long before the screen answers.
  static constexpr float kEffectSeconds = 1.3f;

  using SellPointMap::SellPointMap;

  void Enable();
  void CalculateCP();
  void SetIcon(int iSelectIndex);
  void ButtonSellpoint(int iPosition);
  void ButtonAction();
  // Some open stand of the island waits for customers.
  bool CheckEnabledSellPointCount() const;
  void ButtonClose();

  Ref<ui::Label> _labelPrice;
  std::array<Ref<Object>, 2> _goAdButton;
  Ref<ui::Label> _labelAdCoolTime;
  std::array<Ref<AdvertisementSellpointEffect>, 6> _scrEffect;

  std::vector<Ref<AreaSellPoint>> _listAreaSellPoint;
  const MapSellPoint* _SelectMapSellPoint = nullptr;
  Ref<AreaSellPoint> _SelectAreaSellPoint;
  int _iCP = 0;
  bool _bEffect = false;

 private:
  void OnCreated() override { _this = this; }
  void EnableEnd();
  void EffectEnd();
  void PopupOk(const std::string& strTextKey) const;
};

// Builds the advertisement map, hidden, on its own layer under `parent`.
menu_advertisement_map_00& AddAdvertisementMap(Object& parent);

}  // namespace squeeze
