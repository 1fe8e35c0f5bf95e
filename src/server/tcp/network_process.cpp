/*
 * Exchanges length-prefixed JSON messages with a server over one TCP connection. SendMessage
 * frames a message and blocks until it is sent or times out. Incoming bytes take a longer way: the
 * socket's callback appends them to a buffer, and Process, called regularly, closes a lost
 * connection, starts the next receive, cuts a frame from the buffer and hands the parsed message
 * to the receiver. The buffer and the lost and armed flags are shared with the callback, so they
 * are touched under the lock.
 */
#include "server/tcp/network_process.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/settings.h"
#include "engine/platform/socket.h"

namespace squeeze {
namespace {

constexpr uint8_t kMark = '#';
constexpr const char* kLoopback = "127.0.0.1";

// The bytes that the first `characters` whole characters from `from` take, or none when fewer have arrived.
// A byte that begins no character counts as one.
std::optional<size_t> BytesOfCharacters(std::span<const uint8_t> bytes, size_t from, size_t characters) {
  // Lengths count characters while the buffer holds bytes, so the lead byte of each UTF-8
  // character tells how far to step: two characters of "é}" take 2 + 1 = 3 bytes. A character cut
  // off by the end of the buffer gives none.
  size_t at = from;
  for (size_t counted = 0; counted < characters; ++counted) {
    if (at >= bytes.size()) return std::nullopt;
    const uint8_t lead = bytes[at];
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 1;
    if (at + length > bytes.size()) return std::nullopt;
    at += length;
  }
  return at - from;
}

// The length before the mark: a decimal number above 0, or 0 for anything else.
size_t LengthOf(std::span<const uint8_t> digits) {
  // Testing the digits first keeps out a minus sign, which from_chars would accept. "32" gives 32;
  // a number too large for an int gives 0, like an empty prefix.
  if (digits.empty() || !std::ranges::all_of(digits, [](uint8_t c) { return c >= '0' && c <= '9'; }))
    return 0;
  int length = 0;
  const char* first = reinterpret_cast<const char*>(digits.data());
  const auto [end, failed] = std::from_chars(first, first + digits.size(), length);
  return failed == std::errc() && end == first + digits.size() && length > 0 ? static_cast<size_t>(length)
                                                                             : 0;
}

// Type 1 with the body "hi" makes a JSON text of 32 characters, so the frame starts with "32#".
// Invalid UTF-8 in the body is replaced, where the default handler would make dump throw.
std::string Frame(const NetworkMessage& message) {
  nlohmann::ordered_json json;
  json["_iMessageType"] = message._iMessageType;
  json["_Body"] = message._Body;
  const std::string text = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return fmt::format("{}#{}", DecodeUtf8(text).size(), text);
}

// Broken JSON yields a discarded value, not an exception, and fails the object test. A missing key
// leaves its default; one of the wrong type refuses the message before get could throw.
std::optional<NetworkMessage> Parse(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  NetworkMessage message;
  const auto type = json.find("_iMessageType");
  const auto body = json.find("_Body");
  if (type != json.end() && !type->is_number_integer()) return std::nullopt;
  if (body != json.end() && !body->is_string()) return std::nullopt;
  if (type != json.end()) message._iMessageType = type->get<int>();
  if (body != json.end()) message._Body = body->get<std::string>();
  return message;
}

}  // namespace

NetworkProcess& NetworkProcess::Instance() {
  if (!_instance) _instance.reset(new NetworkProcess());
  return *_instance;
}

NetworkProcess::NetworkProcess() {
  _strIP = Settings::Find() ? Settings::GetString(kHostSetting, kLoopback) : kLoopback;
  Init();
}

NetworkProcess::~NetworkProcess() {
  {
    const std::lock_guard guard(_lock);
    // The lock is released before the socket goes, so that a callback still running can take it,
    // see this flag and leave.
    _bArmed = false;
  }
  _Socket.reset();
}

void NetworkProcess::Init() {
  const std::lock_guard guard(_lock);
  _listBytes.clear();
  _listPacket.clear();
}

void NetworkProcess::Destroy() { _instance.reset(); }

// ---- The connection

bool NetworkProcess::ConnectServer(const std::string& strHostaddress, int iPort) {
  Disconnect();
  auto socket = std::make_unique<TcpSocket>();
  std::string error;
  if (!socket->Connect(strHostaddress, iPort, error)) {
    LogError("the message server cannot be reached: {}", error);
    return false;
  }
  _Socket = std::move(socket);
  {
    const std::lock_guard guard(_lock);
    // A loss noted for the previous connection would otherwise make the next Process close this
    // new one.
    _bLost = false;
  }
  CheckReceiveAsync();
  return true;
}

bool NetworkProcess::CheckConnectServer() const { return _Socket && _Socket->IsConnected(); }

void NetworkProcess::Disconnect() {
  if (!_Socket) return;
  _Socket->Close();
  _Socket.reset();
  // Left set, it would keep CheckReceiveAsync from starting a receive on the next connection.
  _bReceiveAsyncProcessing = false;
}

// ---- Sending

void NetworkProcess::SendMessage(const NetworkMessage& message) {
  if (!CheckConnectServer()) return;
  const std::string frame = Frame(message);
  const std::span bytes(reinterpret_cast<const uint8_t*>(frame.data()), frame.size());
  SendPacket(*_Socket, bytes, 0, bytes.size(), kSendTimeoutMilliseconds);
}

bool NetworkProcess::SendPacket(TcpSocket& socket, std::span<const uint8_t> buffer, size_t offset,
                                size_t size, int timeout) {
  const auto start = std::chrono::steady_clock::now();
  size_t sent = 0;
  while (sent < size) {
    // The time is checked between tries, so a single Send is not interrupted by it. The caller's
    // thread waits here throughout.
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeout)) {
      LogError("a message to the message server was not sent: Time Out");
      return false;
    }
    std::string error;
    const long count = socket.Send(buffer.subspan(offset + sent, size - sent), error);
    if (count < 0) {
      LogError("a message to the message server met an error and is sent again: {}", error);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    sent += static_cast<size_t>(count);
  }
  return true;
}

// ---- Receiving

void NetworkProcess::CheckReceiveAsync() {
  if (!CheckConnectServer() || _bReceiveAsyncProcessing) return;
  SetSoketRecevieCallBack();
}

void NetworkProcess::SetSoketRecevieCallBack() {
  // Set before the call, because the callback may finish before Receive returns. Set afterwards,
  // it would undo the callback's clearing and no further receive would start.
  _bReceiveAsyncProcessing = true;
  if (!_Socket->Receive(kReceiveBufferSize, [this](std::span<const uint8_t> bytes, const std::string& error) {
        ReceiveComplete(bytes, error);
      }))
    _bReceiveAsyncProcessing = false;
}

void NetworkProcess::ReceiveComplete(std::span<const uint8_t> bytes, const std::string& error) {
  {
    const std::lock_guard guard(_lock);
    if (!_bArmed) return;
    if (!error.empty()) {
      // An error discards what has arrived, while an ordinary close keeps it, so whole frames
      // already received are still delivered.
      _listBytes.clear();
      _bLost = true;
    } else if (bytes.empty()) {
      // The peer has closed.
      _bLost = true;
    } else {
      _listBytes.insert(_listBytes.end(), bytes.begin(), bytes.end());
    }
  }
  if (!error.empty()) LogError("the message server's connection broke: {}", error);
  // Cleared after the bytes are stored, so the next receive cannot append its own ahead of them.
  _bReceiveAsyncProcessing = false;
}

void NetworkProcess::ReceiveBytes(std::span<const uint8_t> bytes) { ReceiveComplete(bytes, {}); }

void NetworkProcess::Process() {
  bool lost = false;
  {
    const std::lock_guard guard(_lock);
    // Taken and reset in one step under the lock; Disconnect then runs without it, leaving a
    // callback free to finish.
    lost = std::exchange(_bLost, false);
  }
  // A closed or broken connection is over: nothing more is received until the next Connect.
  if (lost) Disconnect();
  CheckReceiveAsync();
  CheckByteBuffer();
  CheckPacketList();
}

// One frame a call, cut from the front of the bytes that have arrived.
void NetworkProcess::CheckByteBuffer() {
  const std::lock_guard guard(_lock);
  if (_listBytes.empty()) return;
  const std::span<const uint8_t> bytes(_listBytes);
  const auto mark = std::ranges::find(bytes, kMark);
  if (mark == bytes.end()) {
    // Digits without their mark are given up.
    _listBytes.clear();
    return;
  }
  const size_t bodyStart = static_cast<size_t>(mark - bytes.begin()) + 1;
  const size_t length = LengthOf(bytes.first(bodyStart - 1));
  if (length == 0) {
    _listBytes.clear();
    return;
  }
  // The next mark bounds the search, and the length decides where the JSON ends. From "2#{}2#{}"
  // the body is "{}2", two characters of it become the packet, and "2#{}" stays for the next call.
  const auto nextMark = std::find(bytes.begin() + static_cast<long>(bodyStart), bytes.end(), kMark);
  const size_t bodyEnd = static_cast<size_t>(nextMark - bytes.begin());
  const std::span<const uint8_t> body = bytes.subspan(bodyStart, bodyEnd - bodyStart);
  if (const std::optional<size_t> json = BytesOfCharacters(body, 0, length)) {
    _listPacket.emplace_back(reinterpret_cast<const char*>(body.data()), *json);
    _listBytes.erase(_listBytes.begin(), _listBytes.begin() + static_cast<long>(bodyStart + *json));
    return;
  }
  // The body is short of its length: more may come, unless another frame has begun behind it. Then this one
  // is given up to its last brace.
  if (nextMark == bytes.end()) return;
  // In "9#{"a":1}3#{}" the body, "{"a":1}3", has eight characters where nine were promised. Its
  // last brace is at 6, so 2 + 6 + 1 = 9 bytes go and "3#{}" remains.
  const auto brace = std::find(body.rbegin(), body.rend(), static_cast<uint8_t>('}'));
  const size_t at = brace == body.rend() ? 0 : static_cast<size_t>(body.rend() - brace) - 1;
  if (brace == body.rend() || at == 0) {
    _listBytes.clear();
    return;
  }
  _listBytes.erase(_listBytes.begin(), _listBytes.begin() + static_cast<long>(bodyStart + at + 1));
}

void NetworkProcess::CheckPacketList() {
  while (!_listPacket.empty()) {
    const std::string packet = std::move(_listPacket.front());
    // Taken off the list before delivery, so a receiver that calls back into this client does not
    // meet the same packet again.
    _listPacket.erase(_listPacket.begin());
    const std::optional<NetworkMessage> message = Parse(packet);
    if (!message) {
      LogError("a frame from the message server is not a message, and is dropped");
      continue;
    }
    if (_NetworkReceiver) _NetworkReceiver->ReceiveMessage(*message);
  }
}

}  // namespace squeeze
