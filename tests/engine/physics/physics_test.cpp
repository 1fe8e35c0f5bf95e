/*
 * Checks contacts, bodies and ray queries by building small scenes, stepping the engine and
 * looking at what happened. Contacts are observed through a component that writes each one down as
 * text. Heard takes those notes and empties the list, so every check covers what came since the
 * one before. Objects are moved either by setting their position or by a body that the simulation
 * drives, and several tests turn on that difference. Position changes show up as contacts only
 * after a step.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down every contact its object hears of, as "enter zone".
class Listener : public Component {
 public:
  std::vector<std::string> heard;

 protected:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollision(Collider& other) override { Note("hit", other); }
  void OnCollisionExit(Collider& other) override { Note("part", other); }

 private:
  // Names the other object, not the one that listens, so the two sides of one contact write
  // different notes.
  void Note(const char* what, Collider& other) {
    heard.push_back(fmt::format("{} {}", what, other.Self().Name()));
  }
};

// A flat square of ground, 20 units a side, at height 0.
std::shared_ptr<const Mesh> Floor() {
  auto mesh = std::make_shared<Mesh>();
  // The corners run in an order that makes both triangles face up.
  for (const Vec3& corner : {Vec3(-10, 0, -10), Vec3(-10, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, -10)}) {
    mesh->vertices.push_back({corner, kUp});
  }
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

class PhysicsTest : public EngineTest {
 protected:
  // A trigger box reaching 1 unit from its centre to each side.
  Object& Zone(const Vec3& at = {}) {
    Object& zone = Root().AddChild("zone", at);
    zone.Add<BoxCollider>(Vec3(2)).SetTrigger(true);
    zone.Add<Listener>();
    return zone;
  }
  // A ball without a body: it stays where it is put unless a test adds one.
  Object& Ball(const std::string& name, const Vec3& at, float radius = 0.25f) {
    Object& ball = Root().AddChild(name, at);
    ball.Add<SphereCollider>(radius);
    ball.Add<Listener>();
    return ball;
  }
  // Also used with its result ignored, to throw away notes that a test has no interest in.
  static std::vector<std::string> Heard(Object& object) {
    return std::exchange(object.Get<Listener>().heard, {});
  }
};

TEST_F(PhysicsTest, TriggerTellsBothSidesOfEnterStayAndExit) {
  Object& zone = Zone();
  Object& walker = Ball("walker", {5, 0, 0});
  Step();
  EXPECT_THAT(Heard(zone), IsEmpty());

  walker.SetPosition({0.5f, 0, 0});
  // Two steps on each side: the first inside gives enter and the second stay, the first outside
  // gives exit and the second nothing more.
  Step(2);
  walker.SetPosition({5, 0, 0});
  Step(2);
  EXPECT_THAT(Heard(zone), ElementsAre("enter walker", "stay walker", "exit walker"));
  EXPECT_THAT(Heard(walker), ElementsAre("enter zone", "stay zone", "exit zone"));
}

TEST_F(PhysicsTest, OverlapIsTheShapesAndNotTheirBoxes) {
  Object& zone = Root().AddChild("zone");
  zone.Add<SphereCollider>(1.f).SetTrigger(true);
  zone.Add<Listener>();
  // Inside the sphere's bounding box, in its corner, but outside the sphere.
  Ball("walker", {0.85f, 0.85f, 0}, 0.1f);
  Step(2);
  EXPECT_THAT(Heard(zone), IsEmpty());
}

TEST_F(PhysicsTest, EverythingButSceneryTriggers) {
  struct Case {
    const char* name;
    std::function<void(Object&)> make;
    bool triggers;
  };
  const Case cases[] = {
      {"moved by its transform", [](Object& o) { o.Add<SphereCollider>(0.25f); }, true},
      {"another trigger", [](Object& o) { o.Add<SphereCollider>(0.25f).SetTrigger(true); }, true},
      {"a kinematic body",
       [](Object& o) {
         o.Add<CapsuleCollider>(0.3f, 1.8f);
         o.Add<Body>().SetKinematic(true);
       },
       true},
      {"a falling body",
       [](Object& o) {
         o.Add<BoxCollider>(Vec3(0.5f));
         o.Add<Body>();
       },
       true},
      {"scenery", [](Object& o) { o.Add<BoxCollider>(Vec3(0.5f)).SetScenery(true); }, false},
      {"ground", [](Object& o) { o.Add<MeshCollider>(Floor()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& zone = Zone({0, 0.5f, 0});
    // The visitor spends its first step far above the zone, so the contact comes from moving in
    // and not from being created there.
    Object& visitor = Root().AddChild("visitor", {0, 8, 0});
    visitor.Add<Listener>();
    c.make(visitor);
    Step();
    visitor.SetPosition({0, 0.2f, 0});
    Step();
    const bool entered = !Heard(zone).empty();
    EXPECT_EQ(entered, c.triggers);
    EXPECT_EQ(!Heard(visitor).empty(), c.triggers);
    zone.Destroy();
    visitor.Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, SwitchingOffEndsAContactWithoutAnExit) {
  struct Case {
    const char* name;
    std::function<void(Object& zone, Object& walker)> end;
    std::function<void(Object& zone, Object& walker)> resume;
  };
  // Contact ends silently when one side is switched off, and switching it on again counts as a new
  // enter. In the last case both happen before the next step, so there is nothing to resume and
  // the new enter is heard straight away.
  const Case cases[] = {
      {"the trigger switched off and on", [](Object& z, Object&) { z.Get<BoxCollider>().SetEnabled(false); },
       [](Object& z, Object&) { z.Get<BoxCollider>().SetEnabled(true); }},
      {"the walker deactivated and activated", [](Object&, Object& w) { w.SetActive(false); },
       [](Object&, Object& w) { w.SetActive(true); }},
      {"off and on within one step",
       [](Object&, Object& w) {
         w.Get<SphereCollider>().SetEnabled(false);
         w.Get<SphereCollider>().SetEnabled(true);
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& zone = Zone();
    Object& walker = Ball("walker", {});
    Step();
    EXPECT_THAT(Heard(zone), ElementsAre("enter walker"));
    c.end(zone, walker);
    Step();
    // Silence can be checked only where a step runs while one side is off.
    if (c.resume) {
      EXPECT_THAT(Heard(zone), IsEmpty());
      c.resume(zone, walker);
      Step();
    }
    EXPECT_THAT(Heard(zone), ElementsAre("enter walker"));
    zone.Destroy();
    walker.Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, ADestroyedColliderSendsNoExit) {
  Object& zone = Zone();
  Object& walker = Ball("walker", {});
  Step();
  // Drops the enter note, so that whatever is heard later comes from the destruction.
  Heard(zone);
  walker.Destroy();
  Step(2);
  EXPECT_THAT(Heard(zone), IsEmpty());
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatItTouches) {
  Object& zone = Zone();
  struct Eater : Component {
    // Destroys an object while its contact is being reported. The listener on the same zone must
    // still hear of both balls, in order.
    void OnTriggerEnter(Collider& other) override { other.Self().Destroy(); }
  };
  zone.Add<Eater>();
  Ball("first", {});
  Ball("second", {0.2f, 0, 0});
  Step(2);
  EXPECT_THAT(Heard(zone), ElementsAre("enter first", "enter second"));
  EXPECT_FALSE(Scenes::Find("first"));
  EXPECT_FALSE(Scenes::Find("second"));
}

TEST_F(PhysicsTest, CollisionsGoToBothObjectsOnce) {
  Object& ground = Root().AddChild("ground");
  ground.Add<MeshCollider>(Floor());
  ground.Add<Listener>();
  Object& crate = Root().AddChild("crate", {0, 3, 0});
  crate.Add<BoxCollider>(Vec3(1));
  crate.Add<Body>();
  crate.Add<Listener>();
  // Standing on the ground, and moved only by its transform: no news.
  Object& walker = Ball("walker", {3, 0.25f, 0});
  Wait(2);
  // The crate rests on the ground for much of the 2 s, but a collision is told once, when it
  // begins.
  EXPECT_THAT(Heard(ground), ElementsAre("hit crate"));
  EXPECT_THAT(Heard(crate), ElementsAre("hit ground"));
  // A cube of side 1 at rest has its centre 0.5 above the ground.
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);

  // Two walkers bump into each other.
  Object& other = Ball("other", {3.3f, 0.25f, 0});
  Step();
  EXPECT_THAT(Heard(other), ElementsAre("hit walker"));
  EXPECT_THAT(Heard(ground), IsEmpty());

  // And step apart again.
  Heard(walker);
  other.SetPosition({5, 0.25f, 0});
  Step();
  EXPECT_THAT(Heard(other), ElementsAre("part walker"));
  EXPECT_THAT(Heard(walker), ElementsAre("part other"));
  EXPECT_THAT(Heard(ground), IsEmpty());
}

TEST_F(PhysicsTest, FastBodiesDoNotPassThroughWalls) {
  struct Case {
    const char* name;
    Vec3 start;
    Vec3 velocity;
    Vec3 barrier;  // a point of the surface that it must stay in front of
  };
  // At 40 units a second a ball moves about 0.67 per step, many times the wall's thickness of
  // 0.05. A check of the end positions alone would miss the wall. The ground is tested at x = 3,
  // clear of the wall.
  const Case cases[] = {
      {"across a thin wall", {-3, 1, 0}, {40, 0, 0}, {0, 1, 0}},
      {"down onto the ground", {3, 6, 0}, {0, -40, 0}, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& wall = Root().AddChild("wall", {0, 1, 0});
    wall.Add<BoxCollider>(Vec3(0.05f, 2, 4)).SetScenery(true);
    Object& ground = Root().AddChild("ground");
    ground.Add<MeshCollider>(Floor());
    Object& shot = Ball("shot", c.start, 0.1f);
    Body& body = shot.Add<Body>();
    body.SetGravity(false);
    body.SetVelocity(c.velocity);
    Wait(1);
    // Negative while the ball is still on the side it came from: at x = -0.1 the first case gives
    // -0.1 * 40 = -4.
    EXPECT_LT(glm::dot(shot.Position() - c.barrier, c.velocity), 0)
        << testing::PrintToString(shot.Position());
    for (Object* o : {&wall, &ground, &shot}) o->Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, BodiesFollowGravityVelocityAndImpulses) {
  Object& ball = Ball("ball", {0, 10, 0});
  Body& body = ball.Add<Body>();
  body.SetMass(2);
  body.SetGravity(false);
  Wait(1);
  EXPECT_THAT(ball.Position(), IsNear(Vec3(0, 10, 0)));

  body.AddImpulse({4, 0, 0});
  // Impulse over mass, 4 / 2 = 2, and it shows before any step has run.
  EXPECT_THAT(body.Velocity(), IsNear(Vec3(2, 0, 0)));
  Wait(1);
  EXPECT_THAT(ball.Position(), IsWithin(0.05f, Vec3(2, 10, 0)));

  body.SetVelocity({});
  body.SetKinematic(true);
  Wait(1);
  EXPECT_THAT(ball.Position(), IsWithin(0.05f, Vec3(2, 10, 0)));
  // A kinematic body goes where its object is put, and keeps no speed of its own.
  ball.SetPosition({0, 10, 0});
  Step();
  EXPECT_THAT(ball.Position(), IsNear(Vec3(0, 10, 0)));

  body.SetKinematic(false);
  body.SetGravity(true);
  Wait(1);
  // A fall of one second covers 9.81 / 2, about 4.9 units. The tolerance leaves room for the error
  // of moving in steps.
  EXPECT_NEAR(ball.Position().y, 10 - 9.81f / 2, 0.2f);
  EXPECT_LT(body.Velocity().y, -9);
  // Switches keep the speed it has, and a new gravity pulls at bodies already falling.
  body.SetUpright(true);
  body.SetGravity(true);
  EXPECT_LT(body.Velocity().y, -9);
  Physics::SetGravity({0, 9.81f, 0});
  Wait(1);
  // One second of the opposite pull cancels the roughly -9.81 gained in the second before. Had the
  // body kept the old gravity, it would be near -19.6.
  EXPECT_NEAR(body.Velocity().y, 0, 0.2f);
}

TEST_F(PhysicsTest, ATriggerOnABodyFliesThroughWhatItMeets) {
  Object& target = Ball("target", {3, 1, 0}, 0.5f);
  Object& shot = Ball("shot", {0, 1, 0}, 0.1f);
  shot.Get<SphereCollider>().SetTrigger(true);
  Body& body = shot.Add<Body>();
  body.SetGravity(false);
  body.SetVelocity({6, 0, 0});
  Wait(1);
  const std::vector<std::string> heard = Heard(target);
  // The shot overlaps the target from x = 2.4 to 3.6, which takes 0.2 s or about 12 steps, so
  // there are many stays between enter and exit. The assertion also guards the indexing below.
  ASSERT_GE(heard.size(), 3u);
  EXPECT_EQ(heard.front(), "enter shot");
  EXPECT_EQ(heard[1], "stay shot");
  EXPECT_EQ(heard.back(), "exit shot");
  // 6 units in one second: the hit neither slowed the shot nor pushed the target.
  EXPECT_THAT(shot.Position(), IsWithin(0.05f, Vec3(6, 1, 0)));
  EXPECT_THAT(target.Position(), IsNear(Vec3(3, 1, 0)));
}

TEST_F(PhysicsTest, TimeScaleZeroHoldsBodiesStill) {
  Object& ball = Ball("ball", {0, 10, 0});
  ball.Add<Body>();
  Time::SetScale(0);
  Wait(1);
  // Compared exactly, since a held body must not move at all.
  EXPECT_EQ(ball.Position(), Vec3(0, 10, 0));
  Time::SetScale(1);
}

TEST_F(PhysicsTest, ARunRepeatsExactly) {
  // Each run starts a fresh engine, so nothing carries over from the last. The crates are tilted
  // and offset so that they tumble against one another, where small differences would grow.
  // Positions are copied out before the next run destroys the crates.
  const auto run = [this] {
    engine.reset();
    engine.emplace(EngineOptions{.dataFolder = dataFolder.Get()});
    Root().AddChild("ground").Add<MeshCollider>(Floor());
    std::vector<Object*> crates;
    for (int i = 0; i < 5; ++i) {
      Object& crate = Root().AddChild("crate", {i * 0.3f, 1.f + i * 1.1f, i * 0.2f});
      crate.SetAngles({i * 10.f, i * 20.f, 0});
      crate.Add<BoxCollider>(Vec3(1));
      crate.Add<Body>();
      crates.push_back(&crate);
    }
    Wait(3);
    std::vector<Vec3> places;
    for (Object* crate : crates) places.push_back(crate->Position());
    return places;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(PhysicsTest, RaysHitTheNearestColliderOfTheirLayers) {
  Object& near = Root().AddChild("near", {0, 0, 5});
  near.SetLayer(1);
  near.Add<BoxCollider>(Vec3(1));
  Object& far = Root().AddChild("far", {0, 0, 5000});
  far.SetLayer(2);
  far.Add<SphereCollider>(1.f).SetTrigger(true);
  Step();

  struct Case {
    LayerMask layers;
    const char* hit;
    float distance;
  };
  // Distances are to the surface: 5 - 0.5 for the box and 5000 - 1 for the sphere. The far one is
  // a trigger, which rays hit as well, and a mask without the near layer lets the ray pass through
  // the box.
  const Case cases[] = {
      {kAllLayers, "near", 4.5f},
      {MaskOf(1), "near", 4.5f},
      {MaskOf(2), "far", 4999},
      {MaskOf(3, 4), nullptr, 0},
  };
  for (const Case& c : cases) {
    const std::optional<RayHit> hit = Physics::Raycast({{0, 0, 0}, kForward}, c.layers);
    ASSERT_EQ(hit.has_value(), c.hit != nullptr) << c.layers;
    // The case without a hit has been checked by now, and the lines below read the hit.
    if (!hit) continue;
    EXPECT_EQ(hit->object->Name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-2f);
    EXPECT_THAT(hit->point, IsWithin(1e-2f, Vec3(0, 0, c.distance)));
    EXPECT_THAT(hit->normal, IsNear(-kForward));
  }
  EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, -kForward}));
}

TEST_F(PhysicsTest, ATapPicksWhatTheCameraSees) {
  Object& eye = Root().AddChild("eye", {0, 10, -10});
  eye.LookAt({});
  const Camera& camera = eye.Add<Camera>();
  Object& npc = Root().AddChild("npc", {3, 0, 2});
  npc.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
  Step();

  // Goes from a point on the capsule to the screen, so that the pick has to find its way back to
  // the same object.
  const Vec2 onNpc = camera.ToScreen(npc.ToWorld({0, 1, 0}));
  const std::optional<RayHit> hit = Physics::Pick(onNpc);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->Name(), "npc");
  EXPECT_FALSE(Physics::Pick({0, 0}));
  EXPECT_FALSE(Physics::Pick(onNpc, MaskOf(5)));

  // Another camera, looking away, becomes the main one; the first still picks when asked.
  Object& sky = Root().AddChild("sky", {0, 10, 0});
  sky.SetAngles({-90, 0, 0});
  sky.Add<Camera>();
  // Without a camera argument Pick uses the main camera, which no longer sees the npc at this
  // point of the screen.
  EXPECT_FALSE(Physics::Pick(onNpc));
  EXPECT_TRUE(Physics::Pick(onNpc, kAllLayers, &camera));
}

}  // namespace
}  // namespace squeeze
