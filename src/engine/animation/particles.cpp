/*
 * Simulates particles and turns them into a list ready to draw. Begin opens a round of making;
 * OnAnimate first ages, moves and removes the particles there are, then makes new ones until the
 * duration is over. Particles live in the object's space, and Snapshot takes them to the scene or
 * screen without changing them.
 */
#include "engine/animation/particles.h"

#include "engine/scene/time.h"

namespace squeeze {
namespace {

// A particle grows to its size in this first share of its life, so that none appears out of nowhere.
constexpr float kGrowIn = 0.1f;

}  // namespace

void Particles::Play() {
  for (const Ref<Particles>& effect : Self().FindAllBelow<Particles>()) {
    if (effect->Self().IsActiveInScene()) effect->Begin();
  }
}

void Particles::Stop() {
  for (const Ref<Particles>& effect : Self().FindAllBelow<Particles>()) effect->_making = false;
}

void Particles::OnEnabled() {
  Rostered::OnEnabled();
  // Different for each effect and each moment, and the same in every run.
  _dice = Dice(Time::StepCount() * 101 + AllLive().size());
  if (_style.playsWhenShown) Begin();
}

void Particles::OnDisabled() {
  Rostered::OnDisabled();
  _making = false;
  // Unlike Stop, disabling drops the particles in the air too.
  _particles.clear();
}

// Particles of an earlier round stay, so replaying overlaps with them.
void Particles::Begin() {
  _making = true;
  _burstDue = true;
  _elapsed = 0;
}

void Particles::OnAnimate() {
  const float seconds = Time::Delta();
  if (seconds == 0) return;
  for (Particle& particle : _particles) {
    particle.age += seconds;
    // The clamp keeps strong drag from reversing the flight: drag 30 over 0.05 seconds would give
    // a factor of -0.5, and gives 0.
    particle.velocity = (particle.velocity + _style.gravity * seconds) * Clamp01(1 - _style.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Removal comes before making, so what remains is younger than its life and newborns are first
  // moved in the next step.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!_making) return;
  if (std::exchange(_burstDue, false)) Make(_style.burst);
  // Fractions carry over to later steps: 2.5 owed makes 2 and keeps 0.5, so the next 2.5 makes 3.
  _owed += _style.rate * seconds;
  Make(static_cast<int>(_owed));
  _owed -= std::floor(_owed);
  _elapsed += seconds;
  // With a duration of 0 the round still gets its burst and one step of the rate.
  if (_elapsed < _style.duration) return;
  _making = false;
  if (_style.loops) Begin();
}

void Particles::Make(int count) {
  const auto roll = [&](ParticleStyle::Between range) { return _dice.Range(range.least, range.most); };
  const int colors = static_cast<int>(_style.colors.size());
  for (int i = 0; i < count; ++i) {
    const Vec3 corner{roll({-.5f, .5f}), roll({-.5f, .5f}), roll({-.5f, .5f})};
    const float spin = roll(_style.spin);
    // The dice are rolled in the order written, so reordering the fields changes what a seed
    // produces. A life lasts at least one step, which keeps Snapshot from dividing by zero; a
    // particle without spin stays at angle 0.
    _particles.push_back({.position = _style.area * corner,
                          .velocity = _style.velocity + _style.scatter * _dice.InsideBall(),
                          .age = 0,
                          .life = std::max(roll(_style.life), Time::kStep),
                          .size = roll(_style.size),
                          .angle = spin == 0 ? 0 : roll({0, 360}),
                          .spin = spin,
                          .color = _startColor * (colors ? _style.colors[_dice.Range(0, colors)] : kWhite),
                          .space = Self().Matrix()});
  }
}

std::vector<Particles::Shown> Particles::Snapshot() const {
  std::vector<Shown> shown;
  for (const Particle& particle : _particles) {
    // With trails, the matrix from birth leaves a particle behind when the object moves; otherwise
    // it follows the object.
    const Mat4& space = _style.trails ? particle.space : Self().Matrix();
    const float lived = particle.age / particle.life;
    // The length of the matrix's second column is the object's scale along y, which stands for its
    // whole scale here. At 0.05 of its life a particle is at half its growth.
    const float scale =
        Clamp01(lived / kGrowIn) * Mix(1.f, _style.endScale, lived) * glm::length(Vec3(space[1]));
    // With a fade of 0.4, a particle at 0.8 of its life has half its alpha.
    const float alpha = _style.fade > 0 ? Clamp01((1 - lived) / _style.fade) : 1;
    shown.push_back({space * Vec4(particle.position, 1), particle.size * scale, particle.angle,
                     particle.color.WithAlpha(particle.color.a * alpha)});
  }
  return shown;
}

}  // namespace squeeze
