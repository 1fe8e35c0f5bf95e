#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace squeeze {

// Markers, popups and effects made once per game and used again: a request takes the first member that is
// not showing, and is dropped when every one is.
template <class T>
class MinigamePool {
 public:
  void Add(T& member) { _members.push_back(Ref<T>(&member)); }
  T* Take() const {
    for (const Ref<T>& member : _members)
      if (member && !member->Self().IsActive()) return member.Get();
    return nullptr;
  }
  const std::vector<Ref<T>>& Members() const { return _members; }
  int Count() const { return static_cast<int>(_members.size()); }

 private:
  std::vector<Ref<T>> _members;
};

// A game's payout and its way out happen once, whatever presses and keys come after: the finish button and
// the back key together, two taps on a result, a panel's button and its backdrop.
class MinigameOnce {
 public:
  // True the first time only.
  bool Take() {
    if (_bTaken) return false;
    _bTaken = true;
    return true;
  }
  bool Taken() const { return _bTaken; }
  void Reset() { _bTaken = false; }

 private:
  bool _bTaken = false;
};

}  // namespace squeeze
