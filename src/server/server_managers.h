#pragma once

namespace squeeze {

// Makes the managers of the server client that outlive scenes, each only when it is not there yet: the
// title calls this every time it opens, so that after a return to it there is exactly one of each.
void AddServerManagers();

}  // namespace squeeze
