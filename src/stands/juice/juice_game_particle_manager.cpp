/*
 * Lends out squeeze effects from pools made once, so that play needs no new objects. An effect's
 * active state is its free mark: GetParticle takes the first hidden one and shows it, and Delete
 * hides it again. The borrower places it and calls PlayParticle, which plays the systems and, if a
 * stop action is set, waits for their end to run it. BuildSqueezeEffect gives an effect its look.
 */
#include "stands/juice/juice_game_particle_manager.h"

#include <fmt/format.h>

#include "stands/juice/juice_kinds.h"

namespace squeeze {

void JuiceGameParticle::StartGame() {
  _particle.clear();
  const Ref<Particles> own = Self().Find<Particles>();
  if (!own && Self().ChildCount() > 0) {
    for (const Ref<Object>& child : Self().Children()) {
      if (const Ref<Particles> system = child->Find<Particles>()) _particle.push_back(system);
    }
  } else {
    // Also reached with neither a system nor children. The entry is then null, which is why the
    // other methods check each one.
    _particle.push_back(own);
  }
}

// Without this call _actionStop may be unset. PlayParticle then starts no wait, and the effect
// stays lent until Delete is called.
void JuiceGameParticle::StopAction(Action<> action) {
  _actionStop = action ? std::move(action) : Action<>(this, &JuiceGameParticle::Delete);
}

void JuiceGameParticle::SetParent(Object& parent, const Vec3& localPosition) {
  Self().SetParent(parent);
  Self().SetLocalPosition(localPosition);
  Self().SetLocalScale(1);
}

void JuiceGameParticle::PlayParticle() {
  if (!Self().IsActiveInScene()) return;
  for (const Ref<Particles>& system : _particle) {
    if (system) system->Play();
  }
  // One wait at a time: playing again while it runs restarts the systems but adds no second stop
  // action.
  if (_actionStop && !_coStop) _coStop = Run(IE_Stop());
}

Routine JuiceGameParticle::IE_Stop() {
  // Give the systems a step to begin.
  co_await NextStep();
  while (Playing()) co_await NextStep();
  _actionStop();
}

void JuiceGameParticle::StopParticle() {
  for (const Ref<Particles>& system : _particle) {
    if (system) system->Stop();
  }
}

// The first system stands for all, so it should be the one that lasts longest. BuildSqueezeEffect
// adds the drops, which live up to .5, ahead of the ring with .3.
bool JuiceGameParticle::Playing() const {
  return !_particle.empty() && _particle[0] && _particle[0]->IsPlaying();
}

void JuiceGameParticle::SetParticleColor(const Color& color) {
  for (const Ref<Particles>& system : _particle) {
    if (system) system->SetStartColor(color);
  }
}

// The wait is stopped so that it can't act on an effect already back in its pool. The local
// position and scale are set after the parent, as they are relative to it.
void JuiceGameParticle::Delete() {
  _coStop.Stop();
  if (JuiceGameParticleManager::_this) Self().SetParent(JuiceGameParticleManager::_this->Self());
  Self().SetLocalPosition({});
  Self().SetLocalScale(1);
  Self().SetActive(false);
}

void JuiceGameParticleManager::StartGame() {
  Self().SetActive(true);
  // Filled pools are used again: whatever is still lent is taken back, and nothing is spawned.
  if (!_listParticleSqueeze.empty()) {
    for (auto& pool : _listParticleSqueeze) {
      for (const Ref<JuiceGameParticle>& effect : pool) {
        if (effect) effect->Delete();
      }
    }
    return;
  }
  _listParticleSqueeze.resize(_goParticleSqueeze.size());
  for (size_t colour = 0; colour < _goParticleSqueeze.size(); ++colour) {
    for (int i = 0; i < kPerColour; ++i) {
      Object& effect = Self().Spawn(fmt::format("squeeze{}_{}", colour, i), _goParticleSqueeze[colour]);
      effect.SetActive(false);
      JuiceGameParticle& particle = effect.Add<JuiceGameParticle>();
      // Gathers the systems once, so the template must have added them by now.
      particle.StartGame();
      _listParticleSqueeze[colour].push_back(particle);
    }
  }
}

Ref<JuiceGameParticle> JuiceGameParticleManager::GetParticle(PARTICLE eParticleType, int iJuiceType) {
  if (eParticleType != PARTICLE::FRUIT_BOOM) return {};
  if (iJuiceType < 0 || iJuiceType >= static_cast<int>(_listParticleSqueeze.size())) return {};
  for (const Ref<JuiceGameParticle>& effect : _listParticleSqueeze[iJuiceType]) {
    if (effect && !effect->Self().IsActive()) {
      effect->Self().SetActive(true);
      return effect;
    }
  }
  return {};
}

void JuiceGameParticleManager::DeleteObject() {
  for (auto& pool : _listParticleSqueeze) {
    for (const Ref<JuiceGameParticle>& effect : pool) {
      if (effect) effect->Self().Destroy();
    }
  }
  // StartGame makes new pools only while this list is empty, so it must not keep the destroyed
  // effects.
  _listParticleSqueeze.clear();
}

void BuildSqueezeEffect(Object& effect, const Color& colour) {
  ParticleStyle drops;
  drops.sprite = juice::Picture("particle_drop");
  drops.burst = 14;
  // GetParticle shows the effect before the borrower has placed it; the burst has to wait for
  // PlayParticle.
  drops.playsWhenShown = false;
  drops.life = {.35f, .5f};
  drops.area = Vec3(24, 24, 0);
  drops.velocity = Vec3(0, 120, 0);
  drops.scatter = Vec3(260, 180, 0);
  drops.gravity = Vec3(0, -900, 0);
  drops.size = {10, 20};
  drops.endScale = .4f;
  drops.spin = {-180, 180};
  drops.colors = {colour, Mix(colour, kWhite, .35f)};
  effect.AddChild("drops").Add<Particles>(drops);

  ParticleStyle ring;
  ring.sprite = juice::Picture("particle_ring");
  ring.burst = 1;
  ring.playsWhenShown = false;
  ring.life = {.3f, .3f};
  ring.size = {40, 40};
  ring.endScale = 3.2f;
  ring.colors = {Mix(colour, kWhite, .5f)};
  ring.fade = .8f;
  effect.AddChild("ring").Add<Particles>(ring);
}

}  // namespace squeeze
