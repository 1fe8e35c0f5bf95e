#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/server.h"
#include "engine/platform/files.h"
#include "protocol/encoding.h"
#include "protocol/reply.h"

namespace squeeze::backend {

using Json = nlohmann::ordered_json;

// The form the game posts: the encoded JSON text and its length.
inline std::string FormOf(std::string_view json) {
  const std::string data = protocol::Encode(json);
  return httplib::detail::params_to_query_str(
      {{std::string(protocol::kDataField), data},
       {std::string(protocol::kSizeField), std::to_string(data.size())}});
}

// What came back from one post.
struct Answer {
  int status = 0;  // 0: no answer at all
  std::string body;
  // The reply's JSON, when the body is framed and holds an object.
  std::optional<Json> Read() const {
    const auto text = protocol::ReadReply(body);
    if (!text) return std::nullopt;
    Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    return json;
  }
};

inline Answer PostForm(int port, std::string_view page, const std::string& form) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  const auto result = client.Post("/" + std::string(page), form, "application/x-www-form-urlencoded");
  if (!result) return {};
  return {result->status, result->body};
}

// An upload of a save set, as the game sends it.
inline Json Upload(const std::string& userId, const std::string& device, const Json& gameData) {
  return {{"user_id", userId},       {"device_id", device}, {"type", "0"},
          {"game_data", gameData},   {"user_name", "Mina"}, {"user_xp", "100"},
          {"frn_name", "Sunny Cups"}};
}
inline Json Owner(const std::string& userId, const std::string& device) {
  return {{"user_id", userId}, {"device_id", device}, {"type", "0"}};
}

// A server of its own on a fresh folder, reached over loopback HTTP as the game reaches it.
class BackendTest : public testing::Test {
 protected:
  explicit BackendTest(ServerSettings settings = {}) { Start(std::move(settings)); }

  void Start(ServerSettings settings = {}) {
    server.reset();
    server.emplace(ServerOptions{
        .dataFolder = folder.Get(), .settings = std::move(settings), .log = [this](std::string_view line) {
          const std::lock_guard lock(logMutex);
          log.emplace_back(line);
        }});
  }

  Answer PostRaw(std::string_view page, const std::string& form) {
    return PostForm(server->Port(), page, form);
  }

  // The reply to a request; a failed test when it is not a framed JSON object.
  Json Send(std::string_view page, const Json& request) { return SendText(page, request.dump()); }
  Json SendText(std::string_view page, std::string_view json) {
    const Answer answer = PostRaw(page, FormOf(json));
    const auto reply = answer.Read();
    EXPECT_TRUE(reply) << page << ": " << answer.status << " " << answer.body;
    return reply.value_or(Json::object());
  }

  // A guest account of a device, as the game makes one.
  std::string SignUpGuest(const std::string& device) {
    return Send("2_signup.php", {{"platform_type", "1"}, {"platform_id", device}})["user_id"];
  }

  TemporaryFolder folder;
  std::mutex logMutex;
  std::vector<std::string> log;
  std::optional<Server> server;
};

}  // namespace squeeze::backend
