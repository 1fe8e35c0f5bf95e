/*
 * Spawns the seller from a template at a stand or at the island's viewport, decides which side it
 * is on, and points the camera at the place. The customer queue reads its position and side from
 * the SellPlayer made here.
 */
#include "stands/sell/sell_player_manager.h"

#include "engine/render/model_view.h"
#include "field/area/area_manager.h"
#include "field/control/camera_follow_manager.h"
#include "field/stand/area_sell_point.h"

namespace squeeze {

void SellPlayerManager::BuildSeller(Object& object) {
  Object& model = object.AddChild("model");
  ModelView::AddTo(model, "seller");
  SellPlayer& seller = object.Add<SellPlayer>();
  // Looked up after the model view has been added, since the search runs over the model.
  seller._animator = model.Find<Animator>();
}

namespace {
constexpr float kBehindCounter = 0.8f;
}  // namespace

// At heading 90 the turn is zero, so the seller stands at the stand's position plus (0, 0, -0.8).
Vec3 SellPlayerManager::SellerPosition(const Vec3& vecStand, float fHeading) {
  // The booth's model keeps its seller's place 0.8 behind its middle, and stands turned a quarter from the
  // stand.
  return vecStand + FromAngles({0, fHeading - 90, 0}) * Vec3(0, 0, -kBehindCounter);
}

void SellPlayerManager::Enable(int iPositionIndex) {
  // Takes away an earlier seller, so that there is one at most.
  Disable();
  AreaManager* areas = AreaManager::_this.Get();
  Ref<Object> target;
  if (iPositionIndex == -1) {
    if (areas) target = areas->GetViewport();
    _bRight = true;
  } else if (AreaSellPoint* point = areas ? areas->GetSellPoint(iPositionIndex) : nullptr) {
    target = &point->Self();
    // A stand at heading 90 is still right-handed; one at 180 is not.
    _bRight = point->Self().Angles().y <= 90;
  }
  // With no place to stand, no seller is made and GetPlayer gives null.
  if (!target) return;
  if (CameraFollowManager* camera = CameraFollowManager::_this.Get()) camera->SetTargetMain(target, true);
  Object& seller = Self().Spawn("SellPlayer", _object);
  seller.SetActive(true);
  seller.SetHeading(_bRight ? 270 : 90);
  seller.SetPosition(iPositionIndex == -1 ? target->Position()
                                          : SellerPosition(target->Position(), target->Angles().y));
  _player = seller.Find<SellPlayer>();
  if (_player) _player->SetRight(_bRight);
}

void SellPlayerManager::Disable() {
  if (_player) _player->Self().Destroy();
  _player = nullptr;
}

}  // namespace squeeze
