#pragma once

namespace squeeze {

class Object;

// The first island as the player finds it: the shore, its people, the avatar, the top bar and a word of
// welcome. It grows into the home island.
void BuildFirstScene(Object& root);

}  // namespace squeeze
