/*
 * Checks the short-lived pictures that float in the world: an item that rises from its start and
 * vanishes, and marks that hang above a character. The manager keeps them as its children, where
 * they are found by name, and a Ref to one turns empty when its object is destroyed.
 */
#include "story/effects/effect_manager.h"

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

class EffectTest : public EngineTest {
 protected:
  void SetUp() override {
    effects = &AddEffectManager(Root());
    Step();
  }
  Ref<Object> Shown(const std::string& name) const { return effects->Self().FindChild(name); }

  EffectManager* effects = nullptr;
};

TEST_F(EffectTest, AnItemRisesOverItsStartOutsideASellingGameAndGoesAfterItsTime) {
  struct Case {
    // An item without a picture still flies and ends on time, with an empty sprite.
    int item;
    bool picture;
  } cases[] = {{107002001, true}, {999999999, false}};
  const Vec3 start{4, 0, -2};
  for (const Case& c : cases) {
    effects->EffectItemGet(c.item, start, {0, 0, 0});
    Step();
    const Ref<Object> fly = Shown("EffectItemGet");
    ASSERT_TRUE(fly) << c.item;
    EXPECT_EQ(fly->FindChild("image")->Get<ui::Sprite>().Picture().empty(), !c.picture) << c.item;
    // Looks 0.1 s before the end, when the rise is already complete, and again 0.1 s after it.
    Wait(EffectItemGet::kLife - 0.1f);
    ASSERT_TRUE(fly) << c.item;
    EXPECT_EQ(fly->Position(), start + kUp * EffectItemGet::kRise) << c.item;
    Wait(0.2f);
    EXPECT_FALSE(fly) << c.item;
  }
}

TEST_F(EffectTest, MarksFollowTheirCharacterAndOnlyTheResultsGoByThemselves) {
  Object& islander = Root().AddChild("islander", {1, 0, 1});
  const Ref<Object> angry = effects->EffectAngry(islander);
  effects->EffectSuccess(islander);
  Step();
  const Ref<Object> success = Shown("EffectSuccess");
  ASSERT_TRUE(success);
  // The character moves after the marks were made, so they match its position only if they follow
  // it.
  islander.SetPosition({5, 0, 3});
  Step();
  for (const Ref<Object>& mark : {angry, success})
    EXPECT_EQ(mark->Position(), islander.Position() + kUp * EffectManager::kMarkHeight);
  Wait(EffectManager::kMarkSeconds + 0.1f);
  EXPECT_FALSE(success);
  EXPECT_TRUE(angry);
}

}  // namespace
}  // namespace squeeze
