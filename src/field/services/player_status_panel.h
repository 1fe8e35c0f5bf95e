#pragma once

namespace squeeze {

class Object;
class PlayerUI;

// The little panel that floats over the avatar while the hospital or the port serves it: the player's
// level, name, HP upgrades and HP, or the ship's picture, level, name, hull and repair price. Both start
// hidden.
PlayerUI& AddPlayerUI(Object& avatar);

}  // namespace squeeze
