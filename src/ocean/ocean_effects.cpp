/*
 * Builds the sea's particle effects and the cannon ball as objects under a given parent. The style
 * functions describe one emitter each, Emitter turns a style into a child object, and the public
 * functions group such children into a whole effect. Blasts and splashes carry a timer that
 * destroys them with all their children, while muzzle fire and low-health smoke carry none,
 * because their ship shows and hides them again and again.
 */
#include "ocean/ocean_effects.h"

#include <vector>

#include "engine/animation/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/model_view.h"
#include "ocean/ocean_cannon_ball.h"

namespace squeeze {

void OceanWaterEffect::OnEnabled() {
  for (const Ref<Particles>& particles : {_particleCircle, _particleMist, _particleColumn})
    if (particles) particles->Play();
}

void OceanInstantiateObject::End() { Self().Destroy(); }

// Switching off first makes the object enabled anew even if it was already showing. The pending
// Hide must be cancelled: shown for 3 s and again 2 s later, the object would otherwise vanish at
// 3 s instead of 5.
void OceanHideAfter::Show(float fSeconds) {
  Self().SetActive(false);
  Self().SetActive(true);
  CancelCall(&OceanHideAfter::Hide);
  CallAfter(fSeconds, &OceanHideAfter::Hide);
}

namespace ocean_effects {
namespace {

// The sea is seen from high above: every effect is drawn large enough to read from the camera's height.
const std::vector<Color> kFoam = {Color::Hex(0xFFFFFF), Color::Hex(0xE6F7FF), Color::Hex(0xCDEFFF)};
const std::vector<Color> kFire = {Color::Hex(0xFFE36B), Color::Hex(0xFFB13B), Color::Hex(0xFF6A2B)};
// Pale smoke for the muzzle and the ball's trail; the dark set below serves sinking and badly hit
// ships, and the blast set is Blast's default.
const std::vector<Color> kGunSmoke = {Color::Hex(0xE9E6E0), Color::Hex(0xCFCBC4), Color::Hex(0xB8B3AB)};
const std::vector<Color> kDarkSmoke = {Color::Hex(0x5B5550), Color::Hex(0x45403C), Color::Hex(0x6E6761)};
const std::vector<Color> kBlastSmoke = {Color::Hex(0x9A938C), Color::Hex(0x847D77), Color::Hex(0xB0AAA3)};
const std::vector<Color> kDebris = {Color::Hex(0x8A5A32), Color::Hex(0x6B4426), Color::Hex(0x2B2420)};

// Returns the child object rather than its Particles, so a caller that needs the component looks
// it up with Find.
Object& Emitter(Object& parent, const std::string& name, ParticleStyle style, const Vec3& at = {}) {
  Object& object = parent.AddChild(name, at);
  object.Add<Particles>(std::move(style));
  return object;
}

// A ring that spreads over the water where a ball came down.
ParticleStyle RingStyle(float scale) {
  return {.sprite = "battle/ring",
          .burst = 2,
          .life = {0.9f, 1.2f},
          .size = {1.4f * scale, 1.8f * scale},
          .endScale = 3.2f,
          .colors = kFoam,
          .fade = 0.7f};
}
ParticleStyle MistStyle(float scale) {
  // The scale widens the cloud and its puffs but leaves their speed alone, so a larger mist
  // doesn't rise faster.
  return {.sprite = "battle/puff",
          .burst = 10,
          .life = {0.8f, 1.4f},
          .area = Vec3(1.2f * scale, 0.4f, 1.2f * scale),
          .velocity = {0, 1.4f, 0},
          .scatter = Vec3(2.2f, 0.8f, 2.2f),
          .drag = 1.6f,
          .size = {1.0f * scale, 1.6f * scale},
          .endScale = 2.2f,
          .colors = kFoam,
          .fade = 0.6f};
}
ParticleStyle ColumnStyle(float scale) {
  // Here the scale also sets the launch speed. At 0.75 a drop leaves at about 6.4 upward and,
  // scatter aside, gravity of 16 brings it back to its starting height in 0.8 s, within its life
  // of 0.7 to 1.1 s.
  return {.sprite = "battle/drop",
          .burst = 22,
          .life = {0.7f, 1.1f},
          .area = Vec3(0.5f * scale, 0.2f, 0.5f * scale),
          .velocity = Vec3(0, 8.5f * scale, 0),
          .scatter = Vec3(1.6f, 3, 1.6f),
          .gravity = {0, -16, 0},
          .size = {0.45f * scale, 0.8f * scale},
          .endScale = 0.6f,
          .colors = kFoam};
}

ParticleStyle FlashStyle(float size) {
  // The size is the upper bound and the lower is four fifths of it: 4.5 gives flashes from 3.6 to
  // 4.5.
  return {.sprite = "battle/flash",
          .burst = 3,
          .life = {0.18f, 0.3f},
          .size = {size * 0.8f, size},
          .endScale = 1.6f,
          .spin = {-90, 90},
          .colors = kFire,
          .fade = 0.6f,
          .glows = true};
}
ParticleStyle SparkStyle(float speed) {
  return {.sprite = "effects/spark",
          .burst = 16,
          .life = {0.4f, 0.8f},
          .area = {0.6f, 0.6f, 0.6f},
          .velocity = {0, speed * 0.6f, 0},
          .scatter = Vec3(speed, speed * 0.6f, speed),
          .gravity = {0, -9, 0},
          .drag = 0.8f,
          .size = {0.35f, 0.6f},
          .endScale = 0.2f,
          .colors = kFire,
          .glows = true};
}
// Smoke rises and drifts downwind, grows and thins out.
ParticleStyle SmokeStyle(const std::vector<Color>& colors, int burst, float rate, float size, float life) {
  // The rate decides the kind of smoke: zero gives a single burst, and anything above zero also
  // makes it loop. A caller that wants a steady stream with an end must clear loops itself, as
  // Sinking does.
  return {.sprite = "battle/puff",
          .burst = burst,
          .rate = rate,
          .loops = rate > 0,
          .life = {life * 0.75f, life},
          .area = {0.8f, 0.4f, 0.8f},
          .velocity = {0.9f, 1.6f, 0.4f},
          .scatter = {0.6f, 0.5f, 0.6f},
          .drag = 0.5f,
          .size = {size * 0.7f, size},
          .endScale = 2.6f,
          .spin = {-30, 30},
          .colors = colors,
          .fade = 0.7f,
          .trails = true};
}
ParticleStyle DebrisStyle() {
  return {.sprite = "battle/plank",
          .burst = 14,
          .life = {1.4f, 2.2f},
          .area = {1.5f, 0.5f, 1.5f},
          .velocity = {0, 7, 0},
          .scatter = {5, 3, 5},
          .gravity = {0, -12, 0},
          .size = {0.8f, 1.4f},
          .spin = {-360, 360},
          .colors = kDebris,
          .fade = 0.3f};
}

// Everything scales from one size: 4.5 gives sparks a speed of 6.3 and smoke puffs of up to about
// 2.5. Children that a caller adds to the returned object later share its five-second life.
Object& Blast(Object& parent, const std::string& name, const Vec3& at, float size,
              const std::vector<Color>& smoke = kBlastSmoke) {
  Object& blast = parent.AddChild(name, at);
  Emitter(blast, "flash", FlashStyle(size));
  Emitter(blast, "sparks", SparkStyle(size * 1.4f));
  Emitter(blast, "smoke", SmokeStyle(smoke, 6, 0, size * 0.55f, 2));
  blast.Add<OceanInstantiateObject>();
  return blast;
}

}  // namespace

Object& CannonBall(Object& parent, const Vec3& at) {
  Object& ball = parent.AddChild("ball", at);
  Object& shown = ball.AddChild("model");
  ModelView::AddTo(shown, "cannon_ball").moves = true;
  // No burst and a steady rate, so the trail loops for as long as the ball exists. The overrides
  // below nearly still the puffs, leaving them in a thin line behind the ball.
  ParticleStyle trail = SmokeStyle(kGunSmoke, 0, 26, 0.9f, 0.7f);
  trail.velocity = {0, 0.3f, 0};
  trail.scatter = Vec3(0.15f);
  trail.area = Vec3(0.1f);
  trail.endScale = 1.8f;
  Object& smoke = Emitter(ball, "trail", std::move(trail));
  // A trigger, so the ball gets OnTriggerEnter from what it touches instead of being pushed off
  // it.
  ball.Add<SphereCollider>(0.45f).SetTrigger(true);
  Body& body = ball.Add<Body>();
  OceanCannonBall& script = ball.Add<OceanCannonBall>();
  // The script's references are empty until these lines, so they must be set before the ball is
  // fired.
  script._rigidbody = body;
  script._goCannonBall = shown;
  script._goCannonTrail = smoke;
  return ball;
}

Object& Splash(Object& parent, const Vec3& at, float scale) {
  Object& splash = parent.AddChild("splash", at);
  splash.SetLocalScale(scale);
  // The look of the splash is already sized for the sea; the scale given is the firing ship's choice.
  OceanWaterEffect& water = splash.Add<OceanWaterEffect>();
  // OceanWaterEffect skips empty references, so it may be enabled before its three emitters exist.
  water._particleCircle = Emitter(splash, "ring", RingStyle(0.8f)).Find<Particles>();
  water._particleMist = Emitter(splash, "mist", MistStyle(0.7f)).Find<Particles>();
  water._particleColumn = Emitter(splash, "column", ColumnStyle(0.75f)).Find<Particles>();
  splash.Add<OceanInstantiateObject>();
  return splash;
}

Object& Explosion(Object& parent, const Vec3& at) { return Blast(parent, "explosion", at, 4.5f); }

Object& Sinking(Object& parent, const Vec3& at) {
  Object& sinking = Blast(parent, "sinking", at, 5.5f, kDarkSmoke);
  Emitter(sinking, "debris", DebrisStyle());
  ParticleStyle burning = SmokeStyle(kDarkSmoke, 4, 7, 2.6f, 3);
  // Four puffs at once and then 7 a second for 4 s make about 32. The object's own timer still
  // removes whatever is left at 5 s.
  burning.duration = 4;
  burning.loops = false;
  Emitter(sinking, "burning", std::move(burning), {0, 1, 0});
  Emitter(sinking, "ring", RingStyle(2.4f));
  return sinking;
}

// Differs from Sinking only in the object's name.
Object& Wreck(Object& parent, const Vec3& at) {
  Object& wreck = Sinking(parent, at);
  wreck.SetName("wreck");
  return wreck;
}

// No life timer is added: the object is kept and shown again at later shots.
Object& MuzzleFire(Object& parent) {
  Object& fire = parent.AddChild("fire");
  Emitter(fire, "flash", FlashStyle(3.6f));
  ParticleStyle smoke = SmokeStyle(kGunSmoke, 12, 0, 2.4f, 2.8f);
  smoke.trails = true;
  Emitter(fire, "smoke", std::move(smoke));
  return fire;
}

Object& LowHpSmoke(Object& parent) {
  return Emitter(parent, "smoke", SmokeStyle(kDarkSmoke, 0, 5, 1.6f, 2.6f), {0, 1.5f, 0});
}

Object& Approach(Object& parent, const Vec3& at) {
  Object& marker = parent.AddChild("approach", at + Vec3(0, 0.3f, 0));
  // One ring at once, then 1.5 a second for 3 s. Equal life bounds give the rings the same
  // lifetime, so they fade in the order they came.
  ParticleStyle rings = RingStyle(3.5f);
  rings.burst = 1;
  rings.rate = 1.5f;
  rings.duration = 3;
  rings.life = {1.4f, 1.4f};
  rings.sprite = "battle/approach";
  rings.colors = {Color::Hex(0xFF6A5A), Color::Hex(0xFFFFFF)};
  Emitter(marker, "rings", std::move(rings));
  return marker;
}

}  // namespace ocean_effects
}  // namespace squeeze
