/*
 * Pins down the order in which components hear of their lives: created, enabled, start, update,
 * disabled, destroyed. Diarist writes each callback into the test's journal, and a test compares
 * the journal after building, stepping or destroying objects. Further tests use a handler inside
 * the update to destroy objects or to cause a fault, and the last one covers managers that replace
 * each other.
 */
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace squeeze {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each callback as "name:callback", into a journal that the test keeps.
class Diarist : public Component {
 public:
  Diarist(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

  std::function<void(Diarist&)> onUpdate;

 private:
  void Note(const char* what) { _journal.push_back(_name + ":" + what); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnDisabled() override { Note("disabled"); }
  void OnStart() override { Note("start"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnUpdate() override {
    // The note goes first, so the journal shows the update even when the handler destroys its
    // object or throws.
    Note("update");
    if (onUpdate) onUpdate(*this);
  }

  std::vector<std::string>& _journal;
  std::string _name;
};

class LifeTest : public EngineTest {
 protected:
  // Hands over the entries and leaves the journal empty, so each check sees only what happened
  // since the last one.
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;
};

TEST_F(LifeTest, ATemplateIsCreatedWholeBeforeAnyStartAndNeverStartsInsideTheCall) {
  // Callbacks are held back until the builder function returns; components can then find their
  // siblings and children when they are created.
  Root().Spawn("shop", [&](Object& shop) {
    shop.Add<Diarist>(journal, "a");
    shop.AddChild("child").Add<Diarist>(journal, "b");
    EXPECT_THAT(journal, IsEmpty()) << "nothing hears anything while it is being built";
  });
  // The whole tree is created before any part is enabled; an order of a, a, b, b would let a run
  // against an unfinished b.
  EXPECT_THAT(TakeJournal(), ElementsAre("a:created", "b:created", "a:enabled", "b:enabled"));

  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("a:start", "b:start", "a:update", "b:update"));
}

TEST_F(LifeTest, AnInactiveObjectIsCreatedOnItsFirstActivation) {
  Object& door = Root().AddChild("door");
  // Switched off before the component is added, since adding to an active object would create it
  // at once.
  door.SetActive(false);
  door.Add<Diarist>(journal, "door");
  Step();
  EXPECT_THAT(TakeJournal(), IsEmpty());

  door.SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("door:created", "door:enabled"));
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("door:start", "door:update"));
}

TEST_F(LifeTest, OffThenOnWithinOneStepRunsBothCallbacksAndStartsOnce) {
  Object& lamp = Root().AddChild("lamp");
  lamp.Add<Diarist>(journal, "lamp");
  Step();
  // Throws away the entries of the first life, from created to the first update.
  TakeJournal();

  lamp.SetActive(false);
  lamp.SetActive(true);
  lamp.SetActive(true);  // no change, no callback
  EXPECT_THAT(TakeJournal(), ElementsAre("lamp:disabled", "lamp:enabled"));
  Step();
  // Start belongs to the first activation only, so after coming back the lamp gets just its
  // update.
  EXPECT_THAT(TakeJournal(), ElementsAre("lamp:update"));
}

TEST_F(LifeTest, AHandlerMayDestroyItsOwnObjectAndFinish) {
  Object& balloon = Root().AddChild("balloon");
  Diarist& diarist = balloon.Add<Diarist>(journal, "balloon");
  const Ref<Object> reference = balloon;
  bool finished = false;
  diarist.onUpdate = [&](Diarist& self) {
    // Destroying empties references immediately but does not free the object, so the rest of this
    // handler may still use self.
    self.Self().Destroy();
    EXPECT_FALSE(reference) << "references empty at once";
    EXPECT_EQ(self.Self().Name(), "balloon") << "the memory lasts to the end of the step";
    finished = true;
  };
  Step();
  EXPECT_TRUE(finished);
  EXPECT_THAT(TakeJournal(), ElementsAre("balloon:created", "balloon:enabled", "balloon:start",
                                         "balloon:update", "balloon:disabled", "balloon:destroyed"));
  Step();
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(LifeTest, DestroyingALaterSiblingInAnUpdateSkipsItsTurn) {
  Object& first = Root().AddChild("first");
  Object& second = Root().AddChild("second");
  // Captures second by reference, which is fine before it has a component: the handler first runs
  // in the step below.
  first.Add<Diarist>(journal, "first").onUpdate = [&](Diarist&) { second.Destroy(); };
  second.Add<Diarist>(journal, "second");
  Step();
  // Starts run for everyone before the first update, so second still starts; it is destroyed
  // during first's update and has no update of its own.
  EXPECT_THAT(TakeJournal(),
              ElementsAre("first:created", "first:enabled", "second:created", "second:enabled", "first:start",
                          "second:start", "first:update", "second:disabled", "second:destroyed"));
}

TEST_F(LifeTest, UsingAnEmptyReferenceIsAFaultThatEndsOnlyThatCallback) {
  Ref<Object> gone = Root().AddChild("gone");
  gone->Destroy();
  int updates = 0;
  Root().AddChild("careless").Add<Diarist>(journal, "careless").onUpdate = [&](Diarist&) {
    ++updates;
    // Reaching through the empty reference throws a fault, which leaves the handler here. The
    // engine catches it per callback, so the handler runs again in the second step.
    gone->SetActive(true);
    ADD_FAILURE() << "the callback went on after the fault";
  };
  Step(2);
  EXPECT_EQ(updates, 2) << "the game goes on";
  EXPECT_THAT(TakeFaults(), testing::SizeIs(1)) << "a fault that repeats every step is reported once";
}

// The pattern of every manager: one live instance, which other code reaches through `_this`.
struct Manager : Component {
  // One reference for the whole program, not one per object, so an old and a new manager compete
  // for it.
  static inline Ref<Manager> _this;
  void OnCreated() override { _this = this; }
  void OnDestroyed() override {
    // When the old manager's OnDestroyed runs after the new one's OnCreated, clearing without this
    // check would wipe out the successor.
    if (_this.Get() == this) _this = nullptr;
  }
};

TEST_F(LifeTest, AnOldInstanceNeverClearsItsSuccessorsThis) {
  Object& old = Root().AddChild("old");
  old.Add<Manager>();
  old.Destroy();
  Root().AddChild("new").Add<Manager>();
  Step();
  ASSERT_TRUE(Manager::_this);
  // Whichever order the two callbacks ran in, the reference must end on the new instance.
  EXPECT_EQ(Manager::_this->Self().Name(), "new");
}

}  // namespace
}  // namespace squeeze
