#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "protocol/reply.h"

namespace squeeze {

// A game server on this machine that answers each page from a script, and remembers what it was asked.
class FakeServer {
 public:
  // The reply body for a request's JSON; FakeServer::Reply frames a JSON text.
  using Page = std::function<std::string(const Json& request)>;

  FakeServer() {
    // The form is read here, as the game's server reads it: the library's own reader stops at 8 KB.
    _server.Post(R"(/(\w+\.php))", [this](const httplib::Request& request, httplib::Response& reply,
                                          const httplib::ContentReader& read) {
      const std::string page = request.matches[1];
      std::string body;
      read([&](const char* bytes, size_t size) {
        body.append(bytes, size);
        return true;
      });
      httplib::Params form;
      httplib::detail::parse_query_text(body, form);
      auto field = [&](const char* name) {
        const auto found = form.find(name);
        return found == form.end() ? std::string() : found->second;
      };
      const std::optional<std::string> json = protocol::ReadRequest(field("data"), field("size"));
      Page script;
      {
        std::lock_guard lock(_mutex);
        _asked.emplace_back(page, json ? ReadJson(*json).value_or(Json()) : Json());
        if (_pages.contains(page)) script = _pages[page];
      }
      if (_stall) std::this_thread::sleep_for(_stall.load() * std::chrono::milliseconds(1));
      try {
        reply.set_content(script ? script(_asked.back().second) : protocol::RefusalReply(), "text/plain");
      } catch (const std::exception& error) {
        ADD_FAILURE() << page << ": " << error.what();
      }
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeServer() {
    _server.stop();
    _thread.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

  void On(const std::string& page, Page script) {
    std::lock_guard lock(_mutex);
    _pages[page] = std::move(script);
  }
  // Always the same JSON reply.
  void On(const std::string& page, const Json& reply) {
    On(page, [text = WriteJson(reply)](const Json&) { return protocol::FrameReply(text); });
  }
  // Holds every reply this long first.
  void Stall(int milliseconds) { _stall = milliseconds; }

  // The pages asked for, in order.
  std::vector<std::string> Pages() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> pages;
    for (const auto& [page, json] : _asked) pages.push_back(page);
    return pages;
  }
  // The last request to a page.
  Json Last(const std::string& page) const {
    std::lock_guard lock(_mutex);
    for (auto it = _asked.rbegin(); it != _asked.rend(); ++it)
      if (it->first == page) return it->second;
    return Json();
  }
  void Forget() {
    std::lock_guard lock(_mutex);
    _asked.clear();
  }

 private:
  httplib::Server _server;
  mutable std::mutex _mutex;
  std::map<std::string, Page> _pages;
  std::vector<std::pair<std::string, Json>> _asked;
  std::atomic<int> _stall = 0;
  int _port = 0;
  std::thread _thread;
};

}  // namespace squeeze
