/*
 * Handles the player's fighting: volleys, hits taken, the wreck and the first meeting with the
 * boss. Fire launches a ball from each muzzle through Cannon and charges for the volley, and the
 * balls report back through WaterEffect or ExplosionEffect. CannonBall takes damage off the HP,
 * which is shared with the sailing code and copied to the profile, and at zero it starts the wreck
 * that ends with the return to port.
 */
#include <algorithm>

#include "core/game_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/sprite.h"
#include "ocean/ocean_cannon_ball.h"
#include "ocean/ocean_effects.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_pirate_ship.h"
#include "ocean/ocean_player.h"
#include "ocean/voyage_00.h"
#include "shell/audio/audio_manager.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

// The muzzle fire stays this long after a volley.
constexpr float kFireEffectSeconds = 3;
// The wreck goes down this long before the ship is brought home.
constexpr float kWreckSeconds = 5;
constexpr int kBossContactScript = 1340;

GameDataManager* Data() { return GameDataManager::_this.Get(); }

// Where the ship's balls and effects go: its own holder, or beside the ship.
Object* Holder(const OceanPlayer& player) {
  if (player._goInstantiateObject) return player._goInstantiateObject.Get();
  Ref<Object> parent = player.Self().Parent();
  return parent ? parent.Get() : nullptr;
}

void ShowFire(Object& fire) {
  // The timer stays on the fire object and is reused by later volleys, so an object never gathers
  // several of them.
  OceanHideAfter* timer = fire.Find<OceanHideAfter>().Get();
  if (!timer) timer = &fire.Add<OceanHideAfter>();
  timer->Show(kFireEffectSeconds);
}

}  // namespace

void OceanPlayer::Fire() {
  Animation(3);
  Cannon();
  if (GameDataManager* data = Data()) {
    // The price is taken once a volley, however many muzzles fired, and widened to 64 bits before
    // the subtraction. The display then reads the gold back from the data.
    data->SetGold(int64_t{data->GetGold()} - _shipInfo._iCannonPrice);
    if (voyage_00::_this) voyage_00::_this->SetGold(data->GetGold());
  }
}

void OceanPlayer::Cannon() {
  if (!_scrOceanPlayerShip) return;
  Object* holder = Holder(*this);
  const Vec3 centre = Self().Position();
  // With the base of 8 and a range of 7.2, k is 22.8, so a muzzle 0.5 to the side gives its ball a
  // sideways speed of 11.4. The muzzle's height is left out, so balls start level.
  const float k = 1.5f * (_fCannonRangeBase + _fCannonRange);
  for (Object* muzzle : {_scrOceanPlayerShip->GetCannonLeft(), _scrOceanPlayerShip->GetCannonRight()}) {
    if (!muzzle || !holder) continue;
    // Each ball leaves square from its side, the faster the farther its muzzle stands from the middle.
    const Vec3 m = muzzle->Position() - centre;
    Object& ball = ocean_effects::CannonBall(*holder, muzzle->Position());
    ball.Get<OceanCannonBall>().Fire(true, {m.x * k, 0, m.z * k}, _shipInfo._iAttack,
                                     {this, &OceanPlayer::WaterEffect},
                                     {this, &OceanPlayer::ExplosionEffect});
    // A model without a fire effect of its own shows fire at each muzzle. One that has it shows
    // that single effect once, after the loop.
    if (!_scrOceanPlayerShip->_goFireEffect) {
      Ref<Object> fire = muzzle->FindChild("fire");
      ShowFire(fire ? *fire : ocean_effects::MuzzleFire(*muzzle));
    }
  }
  AudioManager::This().PlaySound(GameSound::CannonFire);
  if (_scrOceanPlayerShip->_goFireEffect) ShowFire(*_scrOceanPlayerShip->_goFireEffect);
}

void OceanPlayer::WaterEffect(const Vec3& vecPosition) {
  // The splash is put at height 0, whatever height the ball reported.
  if (Object* holder = Holder(*this)) ocean_effects::Splash(*holder, {vecPosition.x, 0, vecPosition.z}, 2);
}

void OceanPlayer::ExplosionEffect(const Vec3& vecPosition) {
  if (Object* holder = Holder(*this)) ocean_effects::Explosion(*holder, vecPosition);
  AudioManager::This().PlaySound(GameSound::CannonHit);
}

void OceanPlayer::ShowHp() {
  if (!_goHp) return;
  _goHp->SetActive(true);
  const float share =
      _shipInfo._iHp > 0 ? static_cast<float>(std::max(_iHp, 0)) / static_cast<float>(_shipInfo._iHp) : 0;
  if (_imageHp)
    if (Ref<ui::Sprite> fill = _imageHp->Find<ui::Sprite>())
      fill->SetSize({OceanPlayer::kHpBarWidth * share, OceanPlayer::kHpBarHeight});
}

void OceanPlayer::CannonBall(const Vec3&, int iAttack) {
  // The helicopter takes no damage, and its HP bar is kept hidden.
  if (OceanManager::_this && OceanManager::_this->IsHelicopter()) {
    if (_goHp) _goHp->SetActive(false);
    return;
  }
  // A disabled collider or spent HP means the ship is already wrecked, so balls still in flight
  // cannot start a second wreck.
  if ((_capCol && !_capCol->IsEnabled()) || BrokenCheck()) return;
  _iHp = std::max(0, _iHp - iAttack);
  // Written on every hit, because the next OnStart reads its HP from the profile.
  if (GameDataManager* data = Data()) data->GetUserInfoData()._iShipHp = _iHp;
  if (_iHp > 0) {
    ShowHp();
    if (_shipInfo._iHp > 0 &&
        static_cast<float>(_iHp) / static_cast<float>(_shipInfo._iHp) <= OceanPlayer::kLowHpShare &&
        _scrOceanPlayerShip)
      _scrOceanPlayerShip->EnableLowHpEffect();
    return;
  }
  // Wrecked.
  if (_capCol) _capCol->SetEnabled(false);
  // MoveEnd may send the Idle trigger, so it has to come before Die is sent below.
  MoveEnd();
  ShowHp();
  // ShowHp switches the bar on, so hiding it must come after that call.
  if (_goHp) _goHp->SetActive(false);
  if (Object* holder = Holder(*this)) ocean_effects::Wreck(*holder, Self().Position());
  if (_anim) _anim->SetTrigger("Die");
  if (GameDataManager* data = Data()) {
    // The flag is raised before the save and stays raised in memory when the save is skipped.
    data->GetGameData()._bDestroyShip = true;
    // With a deadline run out the island start-up deals with the day itself: nothing is written now.
    const int days = QuestManager::_this ? QuestManager::_this->GetLimitQuestDay() : 1;
    if (days > 0) data->SaveDataToOcean(true);
  }
  if (OceanManager::_this) OceanManager::_this->ShipWrecked();
  CallAfter(kWreckSeconds, &OceanPlayer::BrokenPlayerShip);
}

void OceanPlayer::BrokenPlayerShip() {
  if (OceanManager::_this) OceanManager::_this->PortEnter(0);
}

void OceanPlayer::OnTriggerEnter(Collider& other) {
  GameDataManager* data = Data();
  // The two flags of this name have opposite senses: true in the game data means the meeting has
  // taken place, true in the member means it is still to come.
  if (data && data->GetGameData()._bPirateFirst) _bPirateFirst = false;
  // Contact during a running script returns before anything is marked, so a later contact can
  // still bring on the meeting.
  if (!_bPirateFirst || other.Self().Name() != "pirateship" || GameEventManager::Running()) return;
  Ref<OceanPirateShip> ship = other.Self().Find<OceanPirateShip>();
  // The row's level starts at 1, hence the boss index plus one.
  if (!ship || ship->GetInfo()._iLevel != ShipDataManager::kBossLevel + 1) return;
  MoveEnd();
  // The meeting is settled before its scene starts, so that it happens once whatever the scene does.
  ship->EnableEvent(true);
  // With its sphere collider off, the boss does not set off this contact again through that
  // volume.
  ship->EnableSphereCol(false);
  _bPirateFirst = false;
  if (data) data->GetGameData()._bPirateFirst = true;
  if (GameEventManager::_this) GameEventManager::_this->LoadScriptIndex(kBossContactScript, -1);
}

}  // namespace squeeze
