/*
 * Queues scene loads and unloads as shared requests and carries them out later, in Step. Load,
 * LoadAdditive and Unload all go through Ask; Step raises each request's progress and passes the
 * ripe ones to Finish, which destroys roots and builds templates through World. The searches walk
 * the active objects below World's roots, the kept one included.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace squeeze {
namespace {

// With one Step per time step, a request made in step 10 is passed over in that step, stands at
// 0.45 after step 11, and reaches kHeldAt in step 12, where it finishes unless held.
constexpr float kProgressPerStep = 0.45f;

void VisitActiveBelow(Object& object, const std::function<void(Object&)>& visitor) {
  if (!object.IsActiveInScene()) return;
  visitor(object);
  for (int i = 0; i < object.ChildCount(); ++i) VisitActiveBelow(object.Child(i), visitor);
}

}  // namespace

// The "launch" root gives Main() a target before any scene is loaded. It counts among the loaded
// roots, so the first Load destroys it.
Scenes::Scenes() : _kept(World::Get().AddRoot("kept")), _main(World::Get().AddRoot("launch")) {}

void Scenes::Register(std::string name, Template build) {
  Get()._templates[std::move(name)] = std::move(build);
}

SceneLoad Scenes::Load(const std::string& name) {
  const SceneLoad load = Get().Ask(SceneLoad::Kind::Alone, name);
  // The new request is already in the list, hence the comparison with it. Older lone loads are
  // only marked done, and Step drops them; additive loads and unloads stay queued.
  for (const Request& request : Get()._requests) {
    if (request->kind == SceneLoad::Kind::Alone && request != load._state) request->done = true;
  }
  return load;
}

SceneLoad Scenes::LoadAdditive(const std::string& name) { return Get().Ask(SceneLoad::Kind::Additive, name); }

SceneLoad Scenes::Unload(const std::string& name) {
  Scenes& scenes = Get();
  for (const Ref<Object>& root : scenes.LoadedRoots()) {
    // A root that is already leaving is passed over, so with two loaded scenes of one name, two
    // calls unload one each.
    const bool leaving = std::ranges::count(scenes._requests, root, &SceneLoad::State::leaving) > 0;
    if (root->Name() == name && !leaving) return scenes.Ask(SceneLoad::Kind::Unload, name, root);
  }
  for (const Request& request : scenes._requests) {
    if (request->kind == SceneLoad::Kind::Additive && request->name == name) request->done = true;
  }
  // This request has no root to destroy. It still takes its steps to become done, and
  // World::Destroy then skips the empty reference.
  return scenes.Ask(SceneLoad::Kind::Unload, name);
}

SceneLoad Scenes::Ask(SceneLoad::Kind kind, const std::string& name, Ref<Object> leaving) {
  // Checked when asked, so that the lookup in Finish, some steps later, finds its template.
  if (!_templates.contains(name)) throw Fault("there is no scene \"{}\"", name);
  SceneLoad load;
  load._state = std::make_shared<SceneLoad::State>(SceneLoad::State{kind, name, Time::StepCount(), leaving});
  _requests.push_back(load._state);
  return load;
}

bool Scenes::Step() {
  bool loadedAlone = false;
  // A copy: the scenes that come and go ask for more.
  for (const Request& request : std::vector(_requests)) {
    // The copy can hold requests that a callback earlier in this loop has called off, so done is
    // tested here again.
    if (request->done || request->askedInStep == Time::StepCount()) continue;
    request->progress = std::min(request->progress + kProgressPerStep, SceneLoad::kHeldAt);
    if (request->progress < SceneLoad::kHeldAt || request->held) continue;
    // Marked first, so that callbacks run by Finish see the request as done, and one whose Finish
    // throws is not tried again.
    request->done = true;
    Finish(*request);
    loadedAlone |= request->kind != SceneLoad::Kind::Additive;
  }
  std::erase_if(_requests, std::mem_fn(&SceneLoad::State::done));
  return loadedAlone;
}

void Scenes::Finish(const SceneLoad::State& request) {
  World& world = World::Get();
  if (request.kind == SceneLoad::Kind::Unload) return world.Destroy({request.leaving});
  if (request.kind == SceneLoad::Kind::Alone) world.Destroy(LoadedRoots());
  Object& root = world.AddRoot(request.name);
  // Set before the build, so that a template which asks for Main() gets the new root. An additive
  // load leaves it alone.
  if (request.kind == SceneLoad::Kind::Alone) _main = root;
  world.Build(root, _templates.at(request.name));
}

List<Ref<Object>> Scenes::LoadedRoots() const {
  List<Ref<Object>> roots;
  for (const auto& root : World::Get().Roots()) {
    if (root.get() != _kept.Get()) roots.push_back(*root);
  }
  return roots;
}

bool Scenes::IsLoaded(std::string_view name) {
  return std::ranges::any_of(Get().LoadedRoots(),
                             [&](const Ref<Object>& root) { return root->Name() == name; });
}

Object& Scenes::Main() { return *Get()._main; }

Object& Scenes::Kept() { return *Get()._kept; }

Ref<Object> Scenes::Find(std::string_view name) {
  Ref<Object> found;
  VisitActive([&](Object& object) {
    // The visitor cannot stop the walk, so the first match, parents before children, is kept and
    // later ones are ignored.
    if (!found && object.Name() == name) found = object;
  });
  return found;
}

List<Ref<Object>> Scenes::FindTagged(std::string_view tag) {
  List<Ref<Object>> found;
  VisitActive([&](Object& object) {
    if (object.Tag() == tag) found.push_back(object);
  });
  return found;
}

void Scenes::VisitActive(const std::function<void(Object&)>& visitor) {
  for (const auto& root : World::Get().Roots()) VisitActiveBelow(*root, visitor);
}

}  // namespace squeeze
