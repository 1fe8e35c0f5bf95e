#pragma once

#include <array>
#include <vector>

#include "engine/animation/particles.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace squeeze {

// One pooled effect: a few particle systems played together, which goes back to its pool when done.
class JuiceGameParticle : public Component {
 public:
  // The systems of its children, or its own when it has one.
  void StartGame();
  // None given means Delete.
  void StopAction(Action<> action);
  void SetPos(const Vec3& position) { Self().SetPosition(position); }
  void SetParent(Object& parent, const Vec3& localPosition);
  // Only while shown.
  void PlayParticle();
  void StopParticle();
  bool Playing() const;
  void SetParticleColor(const Color& color);
  // Back under the manager, hidden: free to lend again.
  void Delete();

  std::vector<Ref<Particles>> _particle;
  RoutineHandle _coStop;
  Action<> _actionStop;

 private:
  Routine IE_Stop();
};

// The squeeze effects of the fruit board, sixteen for each fruit colour, made once per stand.
class JuiceGameParticleManager : public Component {
 public:
  enum class PARTICLE { FRUIT_BOOM = 0, BUBBLE = 1, JUICE_COMPLETE = 2, JUICE_SELLING = 3 };
  static constexpr int kPerColour = 16;

  static inline Ref<JuiceGameParticleManager> _this;

  explicit JuiceGameParticleManager(std::array<Template, 3> goParticleSqueeze)
      : _goParticleSqueeze(std::move(goParticleSqueeze)) {}

  // At every set-up: the pools are made the first time, and all their effects come back.
  void StartGame();
  // The first free effect of that colour, shown; none when all are out, and for any kind but FRUIT_BOOM.
  Ref<JuiceGameParticle> GetParticle(PARTICLE eParticleType, int iJuiceType);
  void DeleteObject();

  std::array<Template, 3> _goParticleSqueeze;
  std::vector<std::vector<Ref<JuiceGameParticle>>> _listParticleSqueeze;

 private:
  void OnCreated() override { _this = this; }
};

// A squeeze effect's look: a splash of drops in the fruit's colour, half a second long.
void BuildSqueezeEffect(Object& effect, const Color& colour);

}  // namespace squeeze
