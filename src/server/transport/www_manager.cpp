#include "server/transport/www_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "protocol/pages.h"
#include "protocol/reply.h"
#include "server/network_manager.h"
#include "server/transport/base64_manager.h"

namespace squeeze {

void WWWManager::OnCreated() {
  _this = this;
  Scenes::Keep(Self());
}

void WWWManager::OnDestroyed() {
  // A reply that arrives after this has nobody to go to.
  if (_bRequest) _request.Cancel();
  if (_this.Get() == this) _this = nullptr;
}

void WWWManager::POST(std::string page, std::string strJsonData, std::string host, SERVER_STATE eServerState,
                      Dispatcher actionRequest, Action<> afterRequest, Action<SERVER_STATE> actionFail) {
  Pending pending{page,
                  host + page,
                  std::move(strJsonData),
                  eServerState,
                  std::move(actionRequest),
                  std::move(afterRequest),
                  std::move(actionFail)};
  if (_handlerPlace) {
    // A reply's handler goes on with its own conversation first: it leaves as soon as the handler returns.
    _queue.insert(_queue.begin() + static_cast<std::ptrdiff_t>((*_handlerPlace)++), std::move(pending));
    return;
  }
  _queue.push_back(std::move(pending));
  // Goes out in this step when the line is free, so that a request never waits a frame for nothing.
  SendNext();
}

void WWWManager::SendNext() {
  if (_bRequest || _queue.empty()) return;
  _current = std::move(_queue.front());
  _queue.pop_front();
  _bRequest = true;
  if (onPost) onPost(_current->page);
  const std::string data = Base64Manager::Base64Encoding(_current->json);
  const Http::Form form = {{std::string(protocol::kDataField), data},
                           {std::string(protocol::kSizeField), std::to_string(data.size())}};
  // Every upload of the save set is watched, so that the player hears when it does not arrive.
  if (_current->page == protocol::GetPage("5_3") && NetworkManager::_this)
    NetworkManager::_this->StartNectworkCheck({});
  _request = Http::Post(_current->url, form, {.timeout = _fTimeout}, {this, &WWWManager::Finished});
}

void WWWManager::Finished(HttpRequest request) {
  // The line is free before anyone hears of the reply, so that a request made by its handler can go.
  _bRequest = false;
  Pending done = std::move(*_current);
  _current.reset();
  {
    _handlerPlace = 0;
    // Also when a handler faults: the next request is an ordinary one again.
    struct Handled {
      std::optional<size_t>& place;
      ~Handled() { place.reset(); }
    } handled{_handlerPlace};
    Dispatch(request, done);
  }
  SendNext();
}

void WWWManager::Dispatch(const HttpRequest& request, Pending& done) {
  if (request.Error() != HttpError::None) {
    // Only the kind: addresses, payloads and replies stay out of the log.
    LogInfo("server request {} got no reply (error {}, status {})", static_cast<int>(done.kind),
            static_cast<int>(request.Error()), request.Status());
    done.actionFail(done.kind);
    return;
  }
  if (NetworkManager::_this) NetworkManager::_this->NetworkConnectSuccess();
  // The framing is checked and the payload decoded in one, as the server frames it.
  if (std::optional<std::string> json = protocol::ReadReply(request.Text())) {
    done.actionRequest(done.kind, std::move(*json), done.afterRequest);
  } else {
    LogInfo("server request {} was refused or its reply was damaged", static_cast<int>(done.kind));
    done.actionFail(done.kind);
  }
}

}  // namespace squeeze
