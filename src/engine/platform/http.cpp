/*
 * Runs web requests over one libcurl multi handle. Send gives a request a shared State and puts it
 * in `waiting`; Step and AwaitReplies move the bytes along, and TakeBytes gathers them into the
 * State. Step alone marks requests finished: it works out the results, drops the transfers and
 * only then runs the callbacks. All of them touch the same list and multi handle with no lock, so
 * they belong on one thread.
 */
#include "engine/platform/http.h"

#include <algorithm>
#include <chrono>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace squeeze {

// Shared by the copies of a request and, until it is dropped, by `waiting`, which keeps it alive
// for libcurl's raw pointers even when the caller has thrown its HttpRequest away.
struct HttpRequest::State {
  HttpOptions options;
  Action<HttpRequest> done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string reply;
  int status = 0;
  HttpError error = HttpError::None;
  bool finished = false;
  bool overflowed = false;

  // The handle must leave the multi before it is cleaned up, and the headers go last because
  // libcurl reads this very list, not a copy. Both pointers end up null, so a second call finds
  // nothing to free.
  void Release(CURLM* multi) {
    if (easy) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      easy = nullptr;
    }
    curl_slist_free_all(std::exchange(headers, nullptr));
  }
};

namespace {

const std::string kNoText;
// How long one wait for the network lasts while replies are awaited.
constexpr int kPollMilliseconds = 5;

size_t TakeBytes(char* bytes, size_t size, size_t count, void* user) {
  auto& state = *static_cast<HttpRequest::State*>(user);
  const size_t length = size * count;
  // Tested before appending, so the reply never grows past the limit: with 4194304 allowed and
  // 4194000 held, a piece of 500 is refused. The refusal ends the transfer as CURLE_WRITE_ERROR,
  // and `overflowed` lets ErrorOf tell it from other write errors.
  if (state.reply.size() + length > state.options.maxReplyBytes) {
    state.overflowed = true;
    return CURL_WRITEFUNC_ERROR;
  }
  state.reply.append(bytes, length);
  return length;
}

std::string FormEncoded(const Http::Form& form) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  const auto append = [&](std::string_view part) {
    // Unsigned, since a negative char would break both isalnum and the index into kHex. A space,
    // 0x20, becomes %20, and the field "a b" with the value "1&2" gives a%20b=1%262.
    for (const unsigned char c : part) {
      if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
        text += static_cast<char>(c);
      } else {
        text += '%';
        text += kHex[c >> 4];
        text += kHex[c & 15];
      }
    }
  };
  for (const auto& [name, value] : form) {
    if (!text.empty()) text += '&';
    append(name);
    text += '=';
    append(value);
  }
  return text;
}

HttpError ErrorOf(CURLcode code, const HttpRequest::State& state) {
  switch (code) {
    case CURLE_OK:
      // libcurl reports CURLE_OK for a 404 too, so the status decides; it must be in the state
      // before this is called.
      return state.status >= 200 && state.status < 300 ? HttpError::None : HttpError::Status;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Timeout;
    case CURLE_FILESIZE_EXCEEDED:
      return HttpError::TooLarge;
    case CURLE_WRITE_ERROR:
      return state.overflowed ? HttpError::TooLarge : HttpError::Failed;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpError::Unreachable;
    default:
      return HttpError::Failed;
  }
}

// Some interface other than the loopback is up and has an address.
bool MachineHasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* i = interfaces; i && !found; i = i->ifa_next) {
    found = i->ifa_addr && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK) &&
            (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

// ---- The request

bool HttpRequest::IsDone() const { return !_state || _state->finished; }

HttpError HttpRequest::Error() const { return _state ? _state->error : HttpError::Failed; }

int HttpRequest::Status() const { return _state ? _state->status : 0; }

const std::string& HttpRequest::Text() const { return _state ? _state->reply : kNoText; }

// ---- The transfers

struct Http::Transfers {
  Transfers() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) LogError("The web library did not start");
    multi = curl_multi_init();
  }
  ~Transfers() {
    for (const auto& state : waiting) state->Release(multi);
    curl_multi_cleanup(multi);
  }

  // Pass a pointer held outside `waiting`: erasing shifts the elements, and a reference to one of
  // them would change midway. The reply and status stay readable for whoever holds the state.
  void Drop(const std::shared_ptr<HttpRequest::State>& state) {
    state->Release(multi);
    std::erase(waiting, state);
  }

  CURLM* multi = nullptr;
  // In the order they were sent. A request with no transfer fails in the next step.
  std::vector<std::shared_ptr<HttpRequest::State>> waiting;
};

void HttpRequest::Cancel() const {
  if (!_state || _state->finished) return;
  Http::Get()._transfers->Drop(_state);
}

Http::Http(bool live) : _transfers(std::make_unique<Transfers>()), _live(live) {}

Http::~Http() = default;

HttpRequest Http::Post(const std::string& url, const Form& form, const HttpOptions& options,
                       Action<HttpRequest> done) {
  const std::string body = FormEncoded(form);
  return Send(url, &body, options, std::move(done));
}

HttpRequest Http::Fetch(const std::string& url, const HttpOptions& options, Action<HttpRequest> done) {
  return Send(url, nullptr, options, std::move(done));
}

HttpRequest Http::Send(const std::string& url, const std::string* body, const HttpOptions& options,
                       Action<HttpRequest> done) {
  Transfers& transfers = *Get()._transfers;
  auto state = std::make_shared<HttpRequest::State>();
  state->options = options;
  state->done = std::move(done);
  // Queued before the network is checked, so that an unreachable request, too, finishes in Step
  // and runs its callback there, not inside this call.
  transfers.waiting.push_back(state);
  HttpRequest request;
  request._state = state;
  if (!IsReachable()) {
    state->error = HttpError::Unreachable;
    return request;
  }

  CURL* easy = state->easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, state.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBytes);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "SqueezeAndSail/1.0");
  // At least 1 ms, because libcurl takes 0 as no limit at all: 15 seconds give 15000, and 0 gives
  // 1.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(options.timeout, 0.001f) * 1000));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
  if (body) {
    // A large form would otherwise wait for the server to invite it.
    state->headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state->headers);
    // The size goes first, as libcurl then copies that many bytes. It has to copy, since the body
    // is a local of Post and is gone before the transfer runs.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
  }
  curl_multi_add_handle(transfers.multi, easy);
  return request;
}

void Http::AwaitReplies(float seconds) {
  Transfers& transfers = *Get()._transfers;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
  while (!transfers.waiting.empty() && std::chrono::steady_clock::now() < until) {
    int running = 0;
    curl_multi_perform(transfers.multi, &running);
    // Finished transfers stay in `waiting` until Step, so the list alone would not end the wait.
    if (running == 0) return;
    curl_multi_poll(transfers.multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
}

void Http::Step() {
  Transfers& transfers = *_transfers;
  if (transfers.waiting.empty()) return;
  int running = 0;
  curl_multi_perform(transfers.multi, &running);
  int left = 0;
  // Nothing is dropped in this loop, because taking a handle out of the multi invalidates its
  // message.
  while (CURLMsg* message = curl_multi_info_read(transfers.multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpRequest::State* state = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
    long status = 0;
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    state->status = static_cast<int>(status);
    state->error = ErrorOf(message->data.result, *state);
    if (state->error == HttpError::Failed || state->error == HttpError::TooLarge) {
      LogInfo("A web request failed: {}", curl_easy_strerror(message->data.result));
    }
    if (state->error == HttpError::TooLarge) state->reply.clear();
    state->finished = true;
  }

  // Told in the order they were sent, after all have been looked at, since a callback may send more.
  std::vector<std::shared_ptr<HttpRequest::State>> finished;
  for (const auto& state : transfers.waiting) {
    if (!state->easy) state->finished = true;
    if (state->finished) finished.push_back(state);
  }
  // Dropped before the callbacks run, so `waiting` is not being walked when one of them sends or
  // cancels; `finished` keeps the states alive meanwhile.
  for (const auto& state : finished) transfers.Drop(state);
  for (const auto& state : finished) {
    HttpRequest request;
    request._state = state;
    state->done(request);
  }
}

bool Http::IsReachable() {
  Http& http = Get();
  // The order matters: a test's answer wins, an engine that is not live says yes without looking,
  // and only then is the machine asked.
  if (http._reachable >= 0) return http._reachable > 0;
  if (!http._live) return true;
  // Asked once a step at the most: screens may ask every frame.
  if (http._checkedInStep != Time::StepCount()) {
    http._checkedInStep = Time::StepCount();
    http._machineReachable = MachineHasNetwork();
  }
  return http._machineReachable;
}

void Http::SetReachable(bool reachable) { Get()._reachable = reachable; }

}  // namespace squeeze
