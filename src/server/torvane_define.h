#pragma once

namespace squeeze {

struct TorvaneDefine {
  // The kinds of request; the number travels with the reply.
  enum class SERVER_STATE { ISSUE = 0, UPDATE = 1, SEARCH = 2, LEAVE = 6 };
};

}  // namespace squeeze
