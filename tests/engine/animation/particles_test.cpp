/*
 * Runs particle effects on simulated time and checks when they report playing, how many particles
 * are in flight and what colour they have. Effect puts one on a new object, and time has to move
 * on before Snapshot shows what was made.
 */
#include "engine/animation/particles.h"

#include "support/engine_test.h"

namespace squeeze {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  Particles& Effect(ParticleStyle style) {
    return Root().AddChild("effect").Add<Particles>(std::move(style));
  }
};

TEST_F(ParticlesTest, ABurstPlaysOutAndThenStopsReportingPlaying) {
  Particles& effect = Effect({.burst = 12, .life = {0.4f, 0.5f}});
  EXPECT_TRUE(effect.IsPlaying());
  Step();
  EXPECT_EQ(effect.Snapshot().size(), 12u);
  // Outlasts the longest life of 0.5 seconds, so the whole burst is gone.
  Wait(0.6f);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_TRUE(effect.Snapshot().empty());

  effect.Play();
  Step();
  EXPECT_TRUE(effect.IsPlaying()) << "it plays again on asking";
}

TEST_F(ParticlesTest, StoppingMakesNoMoreButLetsTheFlyingOnesLive) {
  Particles& effect = Effect({.rate = 60, .duration = 10, .life = {1, 1}});
  Wait(0.5f);
  // At 60 a second, half a second makes about 30, and with a life of 1 second none has died yet.
  const size_t flying = effect.Snapshot().size();
  EXPECT_GT(flying, 20u);
  effect.Stop();
  Step();
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_LE(effect.Snapshot().size(), flying);
  Wait(1.1f);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticlesTest, TheStartColourTintsWhatIsMadeAfterIt) {
  // Held back until Play, so the colour is set before the burst is made.
  Particles& effect = Effect({.burst = 3, .playsWhenShown = false, .life = {1, 1}});
  effect.SetStartColor(Color::Hex(0xFF0000));
  effect.Play();
  Step();
  ASSERT_EQ(effect.Snapshot().size(), 3u);
  for (const Particles::Shown& shown : effect.Snapshot()) EXPECT_EQ(shown.color, Color::Hex(0xFF0000));
}

}  // namespace
}  // namespace squeeze
