#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/platform/http.h"
#include "engine/scene/component.h"
#include "server/services/torvane_define.h"

namespace squeeze {

// The transport to the game server: one request on the wire at a time, each a form of the encoded JSON and
// its length, each reply checked for its framing before its dispatcher hears of it. Waiting requests leave
// oldest first, except that what a reply's handler asks for goes ahead of them all. Nothing here ever holds
// up a step.
class WWWManager : public Component {
 public:
  // How long a request may take, from the post to the last byte of its reply.
  static constexpr float kTimeout = 30;
  // Tests shorten it.
  static inline float _fTimeout = kTimeout;

  using Dispatcher = Action<SERVER_STATE, std::string, Action<>>;

  static inline Ref<WWWManager> _this;
  // The playtest runner hears the page of each request as it goes out.
  static inline std::function<void(const std::string& page)> onPost;

  // `actionRequest` hears the decoded reply text with the kind and `afterRequest`. A request that gets no
  // usable reply (no answer, a time-out, a refusal or damaged framing) runs `actionFail` instead, if given.
  void POST(std::string page, std::string strJsonData, std::string host, SERVER_STATE eServerState,
            Dispatcher actionRequest, Action<> afterRequest, Action<SERVER_STATE> actionFail = {});

  bool IsRequesting() const { return _bRequest; }
  int Waiting() const { return static_cast<int>(_queue.size()); }

 private:
  struct Pending {
    std::string page;
    std::string url;
    std::string json;
    SERVER_STATE kind;
    Dispatcher actionRequest;
    Action<> afterRequest;
    Action<SERVER_STATE> actionFail;
  };

  void OnCreated() override;
  void OnDestroyed() override;
  void OnUpdate() override { SendNext(); }
  void SendNext();
  void Finished(HttpRequest request);
  void Dispatch(const HttpRequest& request, Pending& done);

  std::deque<Pending> _queue;
  std::optional<Pending> _current;
  HttpRequest _request;
  bool _bRequest = false;
  // While a reply's handler runs: where its next request joins the line, ahead of those that were waiting.
  std::optional<size_t> _handlerPlace;
};

}  // namespace squeeze
