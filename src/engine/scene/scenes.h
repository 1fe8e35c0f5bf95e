#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/object.h"

namespace squeeze {

// A load or an unload under way. It goes on whether or not anyone keeps this; a routine can co_await it.
class SceneLoad {
 public:
  static constexpr float kHeldAt = 0.9f;

  // Also true for a load that was replaced by another.
  bool IsDone() const { return !_state || _state->done; }
  float Progress() const { return IsDone() ? 1 : _state->progress; }
  // While held, the load stays at kHeldAt and the old scenes live on.
  void Hold(bool held) const {
    if (_state) _state->held = held;
  }

 private:
  friend class Scenes;
  enum class Kind { Alone, Additive, Unload };

  struct State {
    Kind kind;
    std::string name;
    int64_t askedInStep;
    Ref<Object> leaving;
    float progress = 0;
    bool held = false;
    bool done = false;
  };

  std::shared_ptr<State> _state;
};

// The scenes by name. Each loaded one is a root object, named like it, that its template has filled.
class Scenes : public Service<Scenes> {
 public:
  Scenes();

  static void Register(std::string name, Template build);
  static bool IsRegistered(const std::string& name) { return Get()._templates.contains(name); }

  // ---- None of these finishes in the step that asks for it.
  // Destroys all scenes, then builds this one. It replaces a Load that is still under way.
  static SceneLoad Load(const std::string& name);
  static SceneLoad LoadAdditive(const std::string& name);
  // Calls off the scene's load instead, if it has not arrived yet.
  static SceneLoad Unload(const std::string& name);

  static bool IsLoaded(std::string_view name);
  // The root of the scene that was last loaded alone: the parent for objects that have no other.
  static Object& Main();
  // What lives under this root survives every load.
  static Object& Kept();
  static void Keep(Object& object) { object.MoveUnder(Kept()); }

  // ---- Searches of the active objects in all scenes
  static Ref<Object> Find(std::string_view name);
  static List<Ref<Object>> FindTagged(std::string_view tag);
  template <class T>
  static List<Ref<T>> FindAll() {
    List<Ref<T>> all;
    VisitActive([&](Object& object) {
      for (const Ref<T>& found : object.FindAll<T>()) all.push_back(found);
    });
    return all;
  }
  static void VisitActive(const std::function<void(Object&)>& visitor);

  // Moves the loads on, and swaps in those that are ready. True if a scene was loaded alone or unloaded,
  // which may leave resources that nothing holds any more.
  bool Step();

 private:
  using Request = std::shared_ptr<SceneLoad::State>;

  SceneLoad Ask(SceneLoad::Kind kind, const std::string& name, Ref<Object> leaving = {});
  void Finish(const SceneLoad::State& request);
  List<Ref<Object>> LoadedRoots() const;

  std::map<std::string, Template> _templates;
  std::vector<Request> _requests;
  Ref<Object> _kept;
  Ref<Object> _main;
};

}  // namespace squeeze
