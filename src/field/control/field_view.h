#pragma once

namespace squeeze {

class CameraFollowManager;
class Object;

// The field's one camera, looking down on the island from the south-east, with its compass; it follows
// `target` from the start.
CameraFollowManager& AddFieldCamera(Object& root, Object& target);

// The mark that a tap on the ground leaves: a ring lying on the sand, which grows in.
void BuildWaypoint(Object& mark);

}  // namespace squeeze
