#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/dice.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace squeeze {

// How an effect looks and moves. Lengths are the object's own: metres in the world, pixels in a panel.
struct ParticleStyle {
  struct Between {
    float least;
    float most;
  };

  std::string sprite;
  int burst = 0;       // made at once when it starts
  float rate = 0;      // made each second
  float duration = 0;  // of the making
  bool loops = false;
  bool playsWhenShown = true;

  Between life{1, 1};
  Vec3 area;      // the box in which they appear
  Vec3 velocity;  // that all share
  Vec3 scatter;   // how much faster each may be, along each axis and either way
  Vec3 gravity;
  float drag = 0;  // the share of its speed that each loses in a second

  Between size{1, 1};
  float endScale = 1;
  Between spin{0, 0};         // degrees a second
  std::vector<Color> colors;  // each takes one, times the start colour
  float fade = 0.4f;          // the last share of a life, in which it fades out
  bool glows = false;         // adds its light to what is behind it
  bool trails = false;        // particles stay where they were made when the object moves
};

// Small pictures that fly about and always face the viewer.
class Particles : public Rostered<Particles> {
 public:
  // One particle as it is to be drawn, in the space of the scene or screen.
  struct Shown {
    Vec3 position;
    float size;
    float angle;
    Color color;
  };

  explicit Particles(ParticleStyle style) : _style(std::move(style)) {}

  // Play and Stop reach the effects below this object too.
  void Play();
  // Makes no more; those in the air live out their lives.
  void Stop();
  bool IsPlaying() const { return _making || !_particles.empty(); }
  void SetStartColor(const Color& color) { _startColor = color; }

  const ParticleStyle& Style() const { return _style; }
  std::vector<Shown> Snapshot() const;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float life;
    float size;
    float angle;
    float spin;
    Color color;
    Mat4 space;  // the object's matrix at birth
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnAnimate() override;

  void Begin();
  void Make(int count);

  ParticleStyle _style;
  Color _startColor;
  Dice _dice;
  std::vector<Particle> _particles;
  bool _making = false;
  bool _burstDue = false;
  float _elapsed = 0;
  float _owed = 0;  // the fraction of a particle that the rate has built up
};

}  // namespace squeeze
