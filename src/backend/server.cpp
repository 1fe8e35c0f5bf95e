#include "backend/server.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>

#include "backend/pages.h"
#include "backend/store.h"
#include "protocol/errors.h"
#include "protocol/pages.h"
#include "protocol/reply.h"

namespace squeeze::backend {
namespace {

// Beyond this a body is refused unread: no save comes near it.
constexpr size_t kLargestBody = size_t{4} << 20;
constexpr time_t kReadTimeoutSeconds = 5;
constexpr time_t kKeepAliveSeconds = 2;

struct Outcome {
  int status = 200;
  std::string body;
  std::string result;  // for the log: the reply's result, or what went wrong before there was one
  int errNo = 0;
};

Outcome Refusal(int status, std::string_view why) {
  return {status, protocol::RefusalReply(), std::string(why), 0};
}

// The address the request came to, from its Host header, when that is a plain host and port. A proxy in
// front that speaks https says so in X-Forwarded-Proto.
std::string AddressOf(const httplib::Request& request, const std::string& fallback) {
  const std::string host = request.get_header_value("Host");
  const bool plain =
      !host.empty() && host.size() < 256 &&
      host.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]") ==
          std::string::npos;
  if (!plain) return fallback;
  const bool secure = request.get_header_value("X-Forwarded-Proto") == "https";
  return (secure ? "https://" : "http://") + host + "/";
}

bool HasTwice(const std::vector<Member>& fields) {
  std::vector<std::string_view> keys;
  for (const Member& field : fields) keys.push_back(field.key);
  std::ranges::sort(keys);
  return std::ranges::adjacent_find(keys) != keys.end();
}

// The one value of a form field, or nothing when it is missing or given twice.
std::optional<std::string> FormField(const httplib::Params& form, std::string_view name) {
  const auto [first, end] = form.equal_range(std::string(name));
  if (first == end || std::next(first) != end) return std::nullopt;
  return first->second;
}

Outcome Dispatch(Store& store, const ServerSettings& settings, const httplib::Request& request,
                 const httplib::ContentReader& reader, const std::string& fallback) {
  const Handler handler = FindHandler(request.matches[1].str());
  if (!handler) return Refusal(404, "no-page");
  // The body is read here rather than by the library, whose own limit on forms is far below a save's size.
  std::string body;
  bool tooLarge = request.get_header_value<uint64_t>("Content-Length") > kLargestBody;
  const bool whole = !tooLarge && reader([&](const char* data, size_t length) {
    tooLarge = body.size() + length > kLargestBody;
    if (!tooLarge) body.append(data, length);
    return !tooLarge;
  });
  if (tooLarge) return Refusal(413, "too-large");
  if (!whole) return Refusal(400, "cut-short");
  httplib::Params form;
  httplib::detail::parse_query_text(body, form);
  const auto data = FormField(form, protocol::kDataField);
  const auto size = FormField(form, protocol::kSizeField);
  if (!data || !size) return Refusal(400, "no-form");
  const auto json = protocol::ReadRequest(*data, *size);
  if (!json) return Refusal(400, "bad-encoding");
  Reply reply;
  auto fields = ReadObject(*json);
  // A field given twice could mean one thing to the guard and another to the page.
  if (fields && !HasTwice(*fields)) {
    const Call call(store, settings, std::move(*fields), AddressOf(request, fallback));
    try {
      reply = handler(call);
    } catch (const Refused& refused) {
      reply = Failure(refused.errNo);
    } catch (const StoreError&) {
      reply = Failure(protocol::error::kStorage);
    }
  } else {
    reply = Failure(protocol::error::kBadField);
  }
  return {200, protocol::FrameReply(reply.json), reply.result, reply.errNo};
}

}  // namespace

std::string RequestLine(std::string_view page, std::string_view result, int errNo, double milliseconds) {
  return fmt::format("{} result={} err_no={} {:.1f} ms", page, result, errNo, milliseconds);
}

Server::Server(ServerOptions options)
    : _options(std::move(options)),
      _store(std::make_unique<Store>(_options.dataFolder / kDatabase)),
      _http(std::make_unique<httplib::Server>()) {
  if (!_options.log) _options.log = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
  _http->new_task_queue = [threads = _options.threads] { return new httplib::ThreadPool(threads); };
  _http->set_read_timeout(kReadTimeoutSeconds, 0);
  _http->set_write_timeout(kReadTimeoutSeconds, 0);
  _http->set_keep_alive_timeout(kKeepAliveSeconds);

  // The review visit comes from the player's browser, which goes on to the operator's review address.
  _http->Get("/" + std::string(protocol::GetPage("9_2")),
             [this](const httplib::Request&, httplib::Response& response) {
               std::string target = _store->OperatorValue(operator_key::kReviewUrl);
               if (target.empty()) target = _options.settings.reviewUrl;
               if (target.empty()) {
                 response.status = 404;
                 response.set_content("No review page is offered.", "text/plain");
               } else {
                 response.set_redirect(target);
               }
               _options.log(RequestLine(protocol::GetPage("9_2"), target.empty() ? "no-page" : "1", 0, 0));
             });

  // One handler for every page; anything else that reaches the server is answered as refused.
  _http->Post(
      R"(/([A-Za-z0-9_.]{1,64}))", [this](const httplib::Request& request, httplib::Response& response,
                                          const httplib::ContentReader& reader) {
        const auto start = std::chrono::steady_clock::now();
        const std::string page = request.matches[1];
        const Outcome outcome = Dispatch(*_store, _options.settings, request, reader, Address());
        response.status = outcome.status;
        // A body left unread must not be taken for the next request.
        if (outcome.status == 413 || outcome.status == 400) response.set_header("Connection", "close");
        response.set_content(outcome.body, "text/plain");
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        _options.log(RequestLine(page, outcome.result, outcome.errNo, spent.count()));
      });
  _http->set_error_handler(
      httplib::Server::HandlerWithResponse([this](const httplib::Request&, httplib::Response& response) {
        // A page's own refusal is answered and logged already.
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        // No route, a body over the limit, a request that does not parse: the status says which.
        response.set_content(protocol::RefusalReply(), "text/plain");
        _options.log(RequestLine("-", fmt::format("status={}", response.status), 0, 0));
        return httplib::Server::HandlerResponse::Handled;
      }));
  _http->set_exception_handler(
      [this](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        response.set_content(protocol::RefusalReply(), "text/plain");
        _options.log(RequestLine("-", "failed", 0, 0));
      });

  // The library listens with a short queue, which a crowd of players connecting at once overflows: their
  // connections are then dropped unanswered. The socket is kept as it is made, and its queue lengthened.
  int listening = -1;
  _http->set_socket_options([&listening](int socket) {
    httplib::default_socket_options(socket);
    listening = socket;
  });
  _port = _options.port == 0 ? _http->bind_to_any_port(_options.host)
                             : (_http->bind_to_port(_options.host, _options.port) ? _options.port : -1);
  if (_port <= 0)
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", _options.host, _options.port));
  int accepting = 0;
  socklen_t length = sizeof accepting;
  if (getsockopt(listening, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &length) == 0 && accepting)
    ::listen(listening, SOMAXCONN);
  _http->set_socket_options(httplib::default_socket_options);
  _thread = std::thread([this] {
    _http->listen_after_bind();
    _ended = true;
  });
  // Stopping before the loop runs would not stop it.
  while (!_http->is_running() && !_ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Server::~Server() { Stop(); }

std::string Server::Address() const {
  const bool bare = _options.host.find(':') == std::string::npos;
  return fmt::format("http://{}:{}/", bare ? _options.host : "[" + _options.host + "]", _port);
}

void Server::Stop() {
  if (!_thread.joinable()) return;
  _http->stop();
  _thread.join();
}

}  // namespace squeeze::backend
