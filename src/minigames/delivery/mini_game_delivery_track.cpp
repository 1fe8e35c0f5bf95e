/*
 * Gathers the nodes of the road in play into a plain list that is then read by index.
 */
#include "minigames/delivery/mini_game_delivery_track.h"

namespace squeeze {

void MiniGameDeliveryTrackManager::OnDestroyed() {
  if (_this.Get() == this) _this = {};
}

void MiniGameDeliveryTrackManager::InitGame() {
  _listTrackInfo.clear();
  if (!_transTrack) return;
  for (const Ref<Object>& child : _transTrack->Children()) {
    const Ref<MiniGameDeliveryTrack> node = child->Find<MiniGameDeliveryTrack>();
    // Children without a track component are skipped, so an index counts nodes and not children.
    if (!node) continue;
    _listTrackInfo.push_back({node->GetPos(), node->GetDirection()});
  }
}

MiniGameDeliveryTrackManager::TrackInfo MiniGameDeliveryTrackManager::GetTrackPos(int iIndex) const {
  if (_listTrackInfo.empty()) return {};
  if (iIndex < 0) iIndex = 0;
  if (iIndex >= Count()) return {_listTrackInfo.back()._vec3Track, MiniGameDeliveryTrack::END};
  return _listTrackInfo[iIndex];
}

}  // namespace squeeze
