#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/action.h"

namespace squeeze {

enum class HttpError {
  None,
  Unreachable,  // no network, or the server did not answer the call
  Timeout,
  TooLarge,  // the reply was longer than the limit
  Status,    // the server answered, with a status other than 2xx
  Failed,    // anything else, such as a certificate that does not check out
};

struct HttpOptions {
  float timeout = 15;  // seconds, from the call to the last byte of the reply
  size_t maxReplyBytes = size_t{4} << 20;
};

// A request on its way. It finishes in a later step, never inside the call that makes it; a routine can
// co_await it. Copies share the one request.
class HttpRequest {
 public:
  bool IsDone() const;
  // Done with a 2xx status.
  bool Succeeded() const { return IsDone() && Error() == HttpError::None; }
  HttpError Error() const;
  // 0 when no reply came.
  int Status() const;
  const std::string& Text() const;
  // Drops it: it will never finish.
  void Cancel() const;

  struct State;

 private:
  friend class Http;
  std::shared_ptr<State> _state;
};

// Web requests that never hold up a step: they go on in the background and finish in Step(), also while
// the game is paused. Only http and https, and certificates are checked.
class Http : public Service<Http> {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;

  explicit Http(bool live);
  ~Http();

  // Sends the fields as an ordinary form; `done` runs when the request finishes.
  static HttpRequest Post(const std::string& url, const Form& form, const HttpOptions& options = {},
                          Action<HttpRequest> done = {});
  // An ordinary GET.
  static HttpRequest Fetch(const std::string& url, const HttpOptions& options = {},
                           Action<HttpRequest> done = {});

  // Whether the machine has a network to send on. Without one, requests fail as unreachable at once.
  static bool IsReachable();
  // For tests: fixes the answer, in a live engine too.
  static void SetReachable(bool reachable);

  // Moves the transfers on and finishes those that are over.
  void Step();
  // For a caller whose clock is not the wall's, such as a playtest: moves the transfers on in real time
  // until none is still on the wire, or `seconds` have passed. They finish in the next Step, as ever.
  static void AwaitReplies(float seconds);

 private:
  friend class HttpRequest;
  struct Transfers;
  static HttpRequest Send(const std::string& url, const std::string* body, const HttpOptions& options,
                          Action<HttpRequest> done);

  std::unique_ptr<Transfers> _transfers;
  bool _live;
  int _reachable = -1;  // not set by a test
  int64_t _checkedInStep = -1;
  bool _machineReachable = true;
};

}  // namespace squeeze
