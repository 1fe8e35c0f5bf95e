/*
 * Assembles a pirate ship from its parts and then runs it at sea. BuildPirateShip makes the hull,
 * guns, firing volume and bars, SetInfo fills in the level's figures on top of those parts, and
 * OnStart sends the ship off with its guns held until ShipTrail arms them. From then on two
 * strands run side by side: OnUpdate steers through the states by distance to the player, and the
 * firing volume's contacts call Fire. They share _fTimeFire, which OnUpdate counts down and Fire
 * reads and reloads. CannonBall takes the hits and, once HP runs out, ends both strands through
 * _bDestroy.
 */
#include "ocean/ocean_pirate_ship.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/game_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/random.h"
#include "engine/render/model_view.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"
#include "ocean/ocean_cannon_ball.h"
#include "ocean/ocean_effects.h"
#include "ocean/ocean_manager.h"
#include "ocean/ocean_pirate_ship_manager.h"
#include "ocean/ocean_player.h"
#include "server/network_manager.h"
#include "shell/audio/audio_manager.h"
#include "story/quests/quest_manager.h"
#include "story/script/game_event_manager.h"

namespace squeeze {
namespace {

// The muzzles stand abeam, a little above the deck.
constexpr float kMuzzleHeight = 1.2f;
// The bars float over the masts, at the size the port buttons have.
constexpr float kUiHeight = 9;
constexpr float kUiPixelsPerMetre = 26;
// The boss feels the player's ship from farther than any broadside reaches, so that it is met before it can
// be sunk.
constexpr float kBossContactRadius = 26;

// The firing volume hands its contacts to its ship.
class OceanPirateRange : public Component {
 public:
  Ref<OceanPirateShip> _ship;

 protected:
  void OnTriggerEnter(Collider& other) override {
    if (_ship) _ship->RangeEnter(other);
  }
  void OnTriggerStay(Collider& other) override {
    if (_ship) _ship->RangeStay(other);
  }
  void OnTriggerExit(Collider& other) override {
    if (_ship) _ship->RangeExit(other);
  }
};

const char* ModelOf(int iLevel) {
  static constexpr const char* kModels[] = {"pirate_raider", "pirate_sloop", "pirate_brig", "pirate_galleon",
                                            "pirate_flagship"};
  return iLevel >= 0 && iLevel < 5 ? kModels[iLevel] : kModels[0];
}

// The range of a row on the sea's 0..12 scale, against the best player ship's.
float RangeOnScale(float fCannonRange) {
  const ShipDataManager* ships = ShipDataManager::Find();
  const ShipInfo* best = ships ? ships->FindPlayerShipData(4) : nullptr;
  // Half the best ship's range gives 6. Nothing caps the result, so a longer-ranged row goes above
  // 12. Without the table, or with a best range of zero, it is 0, which avoids the division.
  return best && best->_fCannonRange > 0 ? fCannonRange / best->_fCannonRange * 12 : 0;
}

// Returns the fill, not the frame; the frame is the fill's parent, and CannonBall hides that to
// remove the whole bar. The fill starts at the frame's left edge and has its pivot there, so it
// shrinks towards the left whether it is resized or scaled.
ui::Sprite& Bar(Object& parent, const std::string& name, Vec2 at, const std::string& fill, float height) {
  Object& frame = parent.AddChild(name, {at.x, at.y, 0});
  frame.Add<ui::Sprite>("ui/bar_back").SetSize({OceanPirateShip::kBarWidth + 14, height + 12});
  Object& left = frame.AddChild("fill", {-OceanPirateShip::kBarWidth / 2, 0, 0});
  ui::Sprite& bar = left.Add<ui::Sprite>(fill);
  bar.SetPivot({0, 0.5f});
  bar.SetSize({OceanPirateShip::kBarWidth, height});
  bar.SetDepth(1);
  return bar;
}

}  // namespace

float OceanPirateShip::Reach(float speed, float height) {
  const float g = 9.81f;
  return speed * std::sqrt(2 * std::max(height, 0.f) / g);
}

void BuildPirateShip(Object& ship, int iLevel) {
  OceanPirateShip& pirate = ship.Add<OceanPirateShip>();
  pirate._iLevel = iLevel;
  Object& model = ship.AddChild("model");
  ModelView::AddTo(model, ModelOf(iLevel)).moves = true;
  pirate._animator = model.Find<Animator>();
  // The wake comes on with the guns, once the ship has got under way.
  Object& wake = ship.AddChild("wake", {0, 0.02f, -2.2f - 0.4f * static_cast<float>(std::min(iLevel, 4))});
  ModelView::AddTo(wake, "ocean_wake").moves = true;
  wake.SetLocalScale(iLevel == ShipDataManager::kBossLevel ? 1.8f : 1 + 0.15f * static_cast<float>(iLevel));
  wake.SetActive(false);
  pirate._goWake = wake;
  NavAgent& agent = ship.Add<NavAgent>();
  agent.radius = 1.5f;
  pirate._navigation = agent;
  // The muzzles' distance from the centre line, on which the capsule and the firing volume are
  // based too: level 2 gives 1.3 + 0.4 = 1.7, the boss 2.4.
  const float beam = iLevel == ShipDataManager::kBossLevel ? 2.4f : 1.3f + 0.2f * static_cast<float>(iLevel);
  pirate._capsuleCol = ship.Add<CapsuleCollider>(beam + 0.4f, 5, Vec3(0, 1.5f, 0));
  pirate._goCannonLeft = ship.AddChild("cannon_left", {-beam, kMuzzleHeight, 0});
  pirate._goCannonRight = ship.AddChild("cannon_right", {beam, kMuzzleHeight, 0});
  for (const Ref<Object>& muzzle : {pirate._goCannonLeft, pirate._goCannonRight})
    ocean_effects::MuzzleFire(*muzzle).SetActive(false);

  // The reach of its guns: a level ball from the muzzle, falling to the water.
  const ShipDataManager* ships = ShipDataManager::Find();
  const PirateInfo* row = ships ? ships->FindPirateShipData(iLevel) : nullptr;
  const float range = row ? RangeOnScale(row->_fCannonRange) : 0;
  // The 8 is the base that SetInfo stores in _fCannonRangeBase; keep the two equal. The beam is
  // added because the volume is centred on the ship while the ball starts at its side. A scaled
  // range of 6 at level 2 gives 28 m/s, about 13.8 m of flight and a radius near 15.5.
  const float reach = OceanPirateShip::Reach(2 * (8 + range), kMuzzleHeight) + beam;
  Object& volume = ship.AddChild("range");
  volume.Add<SphereCollider>(std::max(reach, 1.f)).SetTrigger(true);
  volume.Add<OceanPirateRange>()._ship = pirate;
  if (iLevel == ShipDataManager::kBossLevel) {
    SphereCollider& contact = ship.Add<SphereCollider>(kBossContactRadius);
    contact.SetTrigger(true);
    pirate._colBoss = contact;
  }

  Object& ui = ship.AddChild("ui", {0, kUiHeight, 0});
  ui.Add<ui::Canvas>(ui::Canvas::Space::World).pixelsPerMetre = kUiPixelsPerMetre;
  pirate._goUI = ui;
  pirate._imageHp = Bar(ui, "hp", {0, 0}, "ui/bar_health", OceanPirateShip::kBarHeight);
  // The reload bar is kept as an object because OnUpdate scales it, while the HP bar is kept as a
  // sprite because ShowHpBar resizes it.
  pirate._imgDelay = Bar(ui, "reload", {0, -26}, "ui/bar_progress", 8).Self();
  ui::Sprite& aggro = ui.AddChild("chase", {0, 58, 0}).Add<ui::Sprite>("battle/chase");
  aggro.SetSize({56, 66});
  aggro.Self().SetActive(false);
  pirate._imgAggro_Icon = aggro;
}

// ---- Set-up

void OceanPirateShip::SetInfo(OceanPlayer* scrOceanPlayer, Action<Vec3, int, int> actionBrokenEffect,
                              int iLevel, int iAreaIndex) {
  // Taken before the ship is moved. Patrol points are laid out round this place, while the leash
  // and the way home use the shifted one: up to 50 to either side in x and 30 further in z. A draw
  // of 1.5, for example, shifts x by 25.
  _vecCreate = Self().Position();
  Self().SetPosition(_vecCreate + Vec3((Random::Range(0.f, 2.f) - 1) * 50, 0, 30));
  _vecReturnPosition = Self().Position();
  _scrOceanPlayer = scrOceanPlayer;
  _actionBrokenEffect = std::move(actionBrokenEffect);
  _iLevel = iLevel;
  _iAreaIndex = iAreaIndex;
  const ShipDataManager* ships = ShipDataManager::Find();
  if (const PirateInfo* row = ships ? ships->FindPirateShipData(iLevel) : nullptr) _pirateinfo = *row;
  _fCannonRangeBase = 8;
  _fCannonRange = RangeOnScale(_pirateinfo._fCannonRange);
  _fHp = static_cast<float>(_pirateinfo._iHp);
  ShowHpBar();
  if (_navigation) {
    _navigation->speed = BaseSpeed();
    _navigation->turnRate = _pirateinfo._fAngleSpeed;
    _navigation->acceleration = 100;
  }
  _fCheckDistance = kCheckDistance;
  // The row's search distance is where the attack begins, and the ship is noticed 50 farther out.
  // With 30 in the row, a patrol takes up the chase at 80 and attacks at 30.
  _fAttackDistance = _pirateinfo._fSearchDistance;
  _fSearchDistance = _pirateinfo._fSearchDistance + 50;
  _fReturnDistance = kReturnDistance;
  // How close is too close during an attack: a speed of 8 gives 12, while a speed of 12 would give
  // 18 and is held to 16.
  _fOutDistance = std::min(1.5f * _pirateinfo._fMoveSpeed, 16.f);
  if (OceanPirateShipManager* manager = OceanPirateShipManager::_this.Get();
      manager && manager->_goInstantiateObject)
    _goApproachEffect = ocean_effects::Approach(*manager->_goInstantiateObject, Self().Position());
  if (!IsBoss()) _colBoss = nullptr;
}

void OceanPirateShip::OnStart() {
  // Under way at once, even when a pause came before its first frame: it sails to its first patrol point.
  if (_navigation) {
    _navigation->SetStopped(false);
    _navigation->stoppingDistance = 0.5f;
  }
  _eState = EState::PATROL;
  SetTargetPatrol();
  _prevPosition = _prevPosition2 = {};
  // Exactly zero holds the guns: OnUpdate counts down only above zero and Fire shoots only below
  // it. ShipTrail ends this after kArmSeconds.
  _fTimeFire = 0;
  _bEnableEvent = false;
  _fTimeFireMax = _pirateinfo._fCannonCooltime;
  ShowAggro(false);
  if (_imgDelay) _imgDelay->SetLocalScale(Vec3(1));
  CallAfter(kArmSeconds, &OceanPirateShip::ShipTrail);
}

void OceanPirateShip::ShipTrail() {
  // Below zero means loaded, so this arms the guns as well as starting the wake.
  _fTimeFire = -1;
  if (_goWake) _goWake->SetActive(true);
}

// Stops the agent here, and OnUpdate's first check freezes the state and the reload with it.
void OceanPirateShip::Pause(bool bPause) {
  _bPause = bPause;
  if (_navigation) _navigation->SetStopped(bPause);
}

// Switching it on parks the ship by making its own position the destination. OnUpdate then waits
// until no script is running and sends it after the player. Switching it off only clears the flag.
void OceanPirateShip::EnableEvent(bool bEnableEvent) {
  _bEnableEvent = bEnableEvent;
  if (!bEnableEvent) return;
  ShowAggro(false);
  _eState = EState::PATROL;
  SetDestination(Self().Position());
}

void OceanPirateShip::EnableSphereCol(bool bEnable) {
  if (_colBoss) _colBoss->SetEnabled(bEnable);
}

// ---- Targets

Vec3 OceanPirateShip::PatrolTarget(const Vec3& c, const Vec3& p, float a, float b, float r) {
  // Each axis lies 20 to 40 from the centre for a and b of 1 to 2. The target falls in a quadrant
  // next to the ship's own, so a patrol keeps crossing the water round its centre. For a centre at
  // the origin, a ship to the north-east, a = 1.5, b = 1 and r = 1.4, it is x 30, z -20.
  const float dx = 20 * a, dz = 20 * b;
  const bool east = p.x >= c.x, north = p.z >= c.z;
  const Vec3 southEast(c.x + dx, c.y, c.z - dz), northWest(c.x - dx, c.y, c.z + dz);
  const Vec3 southWest(c.x - dx, c.y, c.z - dz), northEast(c.x + dx, c.y, c.z + dz);
  // North-east and south-west turn to the same two neighbours, as do south-east and north-west.
  if (east == north) return r >= 1 ? southEast : northWest;
  return r >= 1 ? southWest : northEast;
}

// Takes the heading from the movement since prev2 and picks a point to starboard of it, 3k along
// one axis and k along the other, with k from 5 to 15. At x 100, z 50, moving equally east and
// north with u = 0.5, k is 10 and the target is x 130, z 60.
std::optional<Vec3> OceanPirateShip::FlankTarget(const Vec3& p, const Vec3& prev2, float u) {
  const float dX = p.x - prev2.x, dZ = p.z - prev2.z;
  // A ship at rest or moving exactly along an axis has no quadrant to choose from, and a zero dX
  // would divide by zero. SetTargetAttack then leaves the current destination in place.
  if (dX == 0 || dZ == 0) return std::nullopt;
  const float k = 5 + 10 * u;
  const bool steep = std::abs(dZ / dX) > 0.5f;
  if (dX > 0 && dZ > 0) return Vec3(p.x + 3 * k, p.y, steep ? p.z + k : p.z - k);
  if (dX > 0) return Vec3(steep ? p.x - k : p.x + k, p.y, p.z - 3 * k);
  if (dZ > 0) return Vec3(steep ? p.x + k : p.x - k, p.y, p.z + 3 * k);
  return Vec3(p.x - 3 * k, p.y, steep ? p.z - k : p.z + k);
}

void OceanPirateShip::SetTargetPatrol() {
  SetDestination(PatrolTarget(_vecCreate, Self().Position(), Random::Range(1.f, 2.f), Random::Range(1.f, 2.f),
                              Random::Range(0.f, 2.f)));
}

void OceanPirateShip::SetTargetAttack() {
  if (const std::optional<Vec3> flank =
          FlankTarget(Self().Position(), _prevPosition2, Random::Range(0.f, 1.f)))
    SetDestination(*flank);
}

void OceanPirateShip::SetDestination(const Vec3& target) {
  // Remembered besides being handed to the agent, because OnUpdate measures how far the player has
  // moved away from it.
  _target = target;
  if (_navigation) _navigation->SetDestination(target);
}

void OceanPirateShip::Chase() {
  if (_scrOceanPlayer) SetDestination(_scrOceanPlayer->Self().Position());
}

// Heads home at a speed of its own, which OnUpdate puts back to BaseSpeed on arrival. Fire refuses
// to shoot in this state.
void OceanPirateShip::Return() {
  ShowAggro(false);
  if (_navigation) _navigation->speed = 0.5f * _pirateinfo._fMoveSpeed * _fReturnSpeedCoefficient + 2;
  _eState = EState::RETURN;
  SetDestination(_vecReturnPosition);
}

bool OceanPirateShip::Arrived() const {
  if (!_navigation) return true;
  // While a path is still being worked out the remaining distance says nothing about the new
  // target, so that is checked first. Being near is not enough either: the agent must have dropped
  // its path or come to rest.
  return !_navigation->IsPathPending() && _navigation->RemainingDistance() <= _navigation->stoppingDistance &&
         (!_navigation->HasPath() || _navigation->Velocity() == Vec3());
}

float OceanPirateShip::DistanceToPlayer() const {
  if (!_scrOceanPlayer) return NavAgent::kUnknown;
  return glm::distance(Self().Position(), _scrOceanPlayer->Self().Position());
}

void OceanPirateShip::ShowAggro(bool bShow) {
  if (_imgAggro_Icon) _imgAggro_Icon->Self().SetActive(bShow);
}

void OceanPirateShip::ShowHpBar() {
  // 30 HP left of 120 gives a quarter of the width. Overkill is held at zero, and a row without HP
  // shows an empty bar instead of dividing by zero.
  const float share = _pirateinfo._iHp > 0 ? std::max(_fHp, 0.f) / static_cast<float>(_pirateinfo._iHp) : 0;
  if (_imageHp) _imageHp->SetSize({kBarWidth * share, kBarHeight});
}

// ---- Each frame

void OceanPirateShip::OnUpdate() {
  if (_bPause) return;
  if (_bDestroy) {
    // A sinking ship may still drift, but no faster than 1, and it takes no more decisions.
    if (_navigation && _navigation->speed > 1) _navigation->speed = 1;
    return;
  }
  // Only the decisions and the reload wait here; the agent is not stopped and sails on to its last
  // destination.
  if (NetworkManager::_this && NetworkManager::_this->GetProgressCheck()) return;
  if (_bEnableEvent) {
    if (GameEventManager::Running()) return;
    _bEnableEvent = false;
    _eState = EState::MOVE;
    Chase();
    _prevPosition = _prevPosition2 = {};
    return;
  }
  // The leash applies in the other four states whatever the player does. RETURN is left out so
  // that the journey home is not started anew each frame.
  if (_eState != EState::RETURN && glm::distance(Self().Position(), _vecReturnPosition) >= _fReturnDistance)
    Return();

  const float distance = DistanceToPlayer();
  const bool helicopter = OceanManager::_this && OceanManager::_this->IsHelicopter();
  const auto farFromPlayer = [&] {
    // Compares the player with the destination, not with the ship, so a new path is asked for only
    // once the player has moved well away from the point aimed at.
    return _scrOceanPlayer && glm::distance(_target, _scrOceanPlayer->Self().Position()) >= _fCheckDistance;
  };
  switch (_eState) {
    case EState::PATROL:
      // A helicopter is not noticed by a patrol. A chase already under way is not broken off by
      // this check, but Cannon holds fire.
      if (!helicopter && distance <= _fSearchDistance) {
        ShowAggro(true);
        _eState = EState::MOVE;
        Chase();
      } else if (Arrived()) {
        SetTargetPatrol();
      }
      break;
    case EState::MOVE:
      if (distance <= _fAttackDistance) {
        _eState = EState::ATTACK;
        SetTargetAttack();
      } else if (distance >= _fSearchDistance) {
        ShowAggro(false);
        _eState = EState::PATROL;
        SetTargetPatrol();
      } else if (farFromPlayer() || Arrived()) {
        Chase();
      }
      break;
    case EState::ATTACK:
      // Too close for a broadside: the ship makes for a patrol point to gain room, and OUT lasts
      // until the distance reaches _fCheckDistance or the point is reached.
      if (distance <= _fOutDistance) {
        _eState = EState::OUT;
        SetTargetPatrol();
      } else if (farFromPlayer()) {
        Chase();
      } else if (Arrived()) {
        ShowAggro(false);
        // Not necessarily the end of the fight: with the player still near, the next frame goes to
        // MOVE and the one after back to ATTACK, which picks a fresh flank.
        _eState = EState::PATROL;
        SetTargetPatrol();
      }
      break;
    case EState::OUT:
      if (distance >= _fCheckDistance) {
        _eState = EState::MOVE;
        Chase();
      } else if (Arrived()) {
        ShowAggro(false);
        _eState = EState::PATROL;
        SetTargetPatrol();
      }
      break;
    case EState::RETURN:
      if (Arrived()) {
        ShowAggro(false);
        if (_navigation) _navigation->speed = BaseSpeed();
        _eState = EState::PATROL;
        SetTargetPatrol();
      }
      break;
  }
  // Shifted after the states have run, so that during a frame _prevPosition2 is where the ship was
  // two frames earlier, the heading FlankTarget needs.
  _prevPosition2 = _prevPosition;
  _prevPosition = Self().Position();
  if (_fTimeFire > 0) {
    _fTimeFire -= Time::Delta();
    // With a reload of 4 s and 1 s left, the bar stands at 0.75.
    const float progress = _fTimeFireMax > 0 ? 1 - std::max(_fTimeFire, 0.f) / _fTimeFireMax : 1;
    if (_imgDelay) _imgDelay->SetLocalScale({_fTimeFire < 0 ? 1 : progress, 1, 1});
  }
}

// ---- Firing

void OceanPirateShip::RangeEnter(Collider& other) {
  if (other.Self().Name() == OceanPlayer::kName) CallAfter(0.15f, &OceanPirateShip::Fire);
}

void OceanPirateShip::RangeStay(Collider&) {
  // Cannon raises _bFire, so repeat shots follow only once a first call has got through. Calling
  // this at every contact is harmless, because Fire turns it away until the guns are loaded.
  if (_bFire && !_bDestroy) Fire();
}

void OceanPirateShip::RangeExit(Collider&) { _bFire = false; }

void OceanPirateShip::Fire() {
  if (_fTimeFire >= 0 || _bDestroy || _eState == EState::RETURN) return;
  // The reload starts before Cannon has its say, so a shot it declines costs a full reload too.
  _fTimeFire = _fTimeFireMax;
  Cannon();
}

void OceanPirateShip::Cannon() {
  if ((OceanManager::_this && OceanManager::_this->IsHelicopter()) || GameEventManager::Running()) return;
  _bFire = true;
  if (!_scrOceanPlayer || !_goCannonLeft || !_goCannonRight) return;
  const Vec3 player = _scrOceanPlayer->Self().Position();
  // Fires from the side nearer the player; at equal distances it is the right one.
  const bool left =
      glm::distance(_goCannonLeft->Position(), player) < glm::distance(_goCannonRight->Position(), player);
  Object& muzzle = left ? *_goCannonLeft : *_goCannonRight;
  OceanPirateShipManager* manager = OceanPirateShipManager::_this.Get();
  if (!manager || !manager->_goInstantiateObject) return;
  const Vec3 from = Self().Position(), gap = player - from;
  // Normalising a zero-length gap would give no valid direction, so ships on the same spot get a
  // zero vector. The aim runs from the ship's centre, so the ball flies parallel to that line from
  // the muzzle.
  const Vec3 d = glm::length(gap) <= 0.00001f ? Vec3() : glm::normalize(gap);
  const float speed = BallSpeed();
  Object& ball = ocean_effects::CannonBall(*manager->_goInstantiateObject, muzzle.Position());
  // No upward speed: the ball leaves level and falls, the flight that Reach assumes for the firing
  // volume.
  ball.Get<OceanCannonBall>().Fire(false, {d.x * speed, 0, d.z * speed}, _pirateinfo._iAttack,
                                   {this, &OceanPirateShip::WaterEffect},
                                   {this, &OceanPirateShip::ExplosionEffect});
  // The muzzle's flash and smoke, shown afresh for each shot.
  if (Ref<Object> fire = muzzle.FindChild("fire")) {
    fire->SetActive(false);
    fire->SetActive(true);
  }
  AudioManager::This().PlaySound(GameSound::CannonFire, 1);
}

void OceanPirateShip::WaterEffect(const Vec3& vecPosition) {
  if (OceanPirateShipManager* manager = OceanPirateShipManager::_this.Get();
      manager && manager->_goInstantiateObject)
    ocean_effects::Splash(*manager->_goInstantiateObject, {vecPosition.x, 1, vecPosition.z}, 2);
}

void OceanPirateShip::ExplosionEffect(const Vec3& vecPosition) {
  if (OceanPirateShipManager* manager = OceanPirateShipManager::_this.Get();
      manager && manager->_goInstantiateObject)
    ocean_effects::Explosion(*manager->_goInstantiateObject, vecPosition);
  AudioManager::This().PlaySound(GameSound::CannonHit);
}

// ---- Sinking

void OceanPirateShip::CannonBall(int iAttack) {
  _fHp -= static_cast<float>(iAttack);
  if (_fHp > 0) {
    ShowHpBar();
    return;
  }
  if (_bDestroy) return;
  // Set before the rewards, so that further balls striking the sinking hull cannot pay out or
  // count it twice.
  _bDestroy = true;
  if (IsBoss() && GameEventManager::_this) GameEventManager::_this->LoadScriptIndex(kBossScript, -1);
  if (_imageHp) _imageHp->Self().Parent()->SetActive(false);
  if (_imgDelay) _imgDelay->Parent()->SetActive(false);
  ShowAggro(false);
  if (_actionBrokenEffect) _actionBrokenEffect(Self().Position(), _iAreaIndex, _iLevel);
  OceanPirateShipManager* manager = OceanPirateShipManager::_this.Get();
  if (manager && _goUI)
    manager->RewardPirateship(_pirateinfo, _scrOceanPlayer ? _scrOceanPlayer->Self().Position() : Vec3(),
                              *_goUI);
  if (manager) {
    manager->RegistPirateship(_pirateinfo);
    manager->DestroyPirateship(*this);
  }
  // The hull stays in the scene for kSinkSeconds while it goes down, and must not collide during
  // that time.
  if (_capsuleCol) _capsuleCol->SetEnabled(false);
  if (_goWake) _goWake->SetActive(false);
  if (_animator) _animator->SetTrigger("Die");
  CallAfter(kSinkSeconds, &OceanPirateShip::DestroyPirate);
  if (GameDataManager* data = GameDataManager::_this.Get())
    ++data->GetGameData()._EndingData._iRemovedPirateShipCount;
  // Comes after the count above is raised, so that a check reading it already includes this ship.
  if (QuestManager::_this) QuestManager::_this->ProgressCheck();
}

void OceanPirateShip::DestroyPirate() {
  // The effect was created under the manager's object, not under the ship, so destroying the ship
  // would leave it behind.
  if (_goApproachEffect) _goApproachEffect->Destroy();
  Self().Destroy();
}

}  // namespace squeeze
