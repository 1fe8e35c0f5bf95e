/*
 * Draws a queue as a row of icons, with _listIcon in queue order so that an icon's index is also
 * its place in the row. Create adds at the back, while DeleteIcon takes the front and has MoveIcon
 * shift the rest along. Places are counted leftwards from the right marker.
 */
#include "stands/waffle/waffle_game_reservation_icon_manager.h"

#include "engine/animation/motion.h"
#include "engine/ui/sprite.h"

namespace squeeze {

namespace {

// Indexed by the entry's number, so the order must not change on its own.
constexpr std::array<std::string_view, 6> kPictures{
    "waffle/icon_Reservation_cream_00", "waffle/icon_Reservation_strawberry_00",
    "waffle/icon_Reservation_lemon_00", "waffle/icon_Reservation_blueberry_00",
    "waffle/icon_Reservation_choco_00", "waffle/icon_Reservation_serving_00",
};

}  // namespace

std::string WaffleGameReservationIcon::Picture(int iNum) {
  return std::string(kPictures[CheckedIndex(iNum, 6)]);
}

void WaffleGameReservationIcon::SetSprite(int iNum) {
  if (iNum < 0 || iNum > 5 || !_uiSprIcon) return;
  _uiSprIcon->SetPicture(Picture(iNum));
}

void WaffleGameReservationIcon::SetSpriteEnable(bool bEnable) {
  if (_uiSprIcon) _uiSprIcon->SetEnabled(bEnable);
  if (_uiSprBg) _uiSprBg->SetEnabled(bEnable);
}

bool WaffleGameReservationIcon::GetSpriteEnable() const { return _uiSprIcon && _uiSprIcon->IsEnabled(); }

void WaffleGameReservationIconManager::OnCreated() {
  _this = this;
  _listIcon.clear();
  // Eleven icons have ten gaps between them: with markers at -200 and 200 the distance is 40, so
  // Place(0) is 200 and Place(10) is -200.
  if (_transLeft && _transRight)
    _fDistance = (_transRight->LocalPosition().x - _transLeft->LocalPosition().x) / (kShown - 1);
}

Vec3 WaffleGameReservationIconManager::Place(int i) const {
  return {_transRight->LocalPosition().x - _fDistance * static_cast<float>(i), _transRight->LocalPosition().y,
          0};
}

void WaffleGameReservationIconManager::Create(int iNum, int iListCount) {
  if (!_goReservationIcon || !_transBg) return;
  Object& made = _goReservationIcon(*_transBg);
  WaffleGameReservationIcon& icon = made.Get<WaffleGameReservationIcon>();
  icon.SetSprite(iNum);
  // iListCount includes the new entry, so the first icon comes with 1 and lands on Place(0).
  icon.SetLocalPosition(Place(iListCount - 1));
  // Tested before the icon is added: with eleven in the list, this is the twelfth and starts
  // hidden.
  if (static_cast<int>(_listIcon.size()) >= kShown) icon.SetSpriteEnable(false);
  // Each new icon pops in.
  made.SetLocalScale(Vec3(0.2f));
  Motion::Scale(made, Vec3(1), 0.25f, Ease::OutBack);
  _listIcon.push_back(&icon);
}

void WaffleGameReservationIconManager::DeleteIcon() {
  if (_listIcon.empty()) return;
  if (_listIcon.front()) _listIcon.front()->Self().Destroy();
  // Erased before MoveIcon runs, so that the remaining indexes are already the new places.
  _listIcon.erase(_listIcon.begin());
  MoveIcon();
}

void WaffleGameReservationIconManager::MoveIcon() {
  for (int i = 0; i < static_cast<int>(_listIcon.size()); ++i) {
    WaffleGameReservationIcon& icon = *_listIcon[i];
    // They slide up the row rather than jump.
    Motion::LocalMove(icon.Self(), Place(i), 0.15f, Ease::OutCubic);
    // After a removal the icon at index 11 has become index 10, and this is where it appears.
    if (i < kShown && !icon.GetSpriteEnable()) icon.SetSpriteEnable(true);
  }
}

void WaffleGameReservationIconManager::Clear() {
  for (const auto& icon : _listIcon) {
    if (icon) icon->Self().Destroy();
  }
  _listIcon.clear();
}

}  // namespace squeeze
