/*
 * Connects by blocking, then hands the descriptor to a thread that serves the connection's
 * receives. A receive passes its capacity and completion to that thread under the mutex and wakes
 * it; the thread polls, reads once and calls the completion. Close raises a flag that both of the
 * thread's waits check, joins the thread unless called from it, and then gives the descriptor
 * back. Connect starts by closing whatever was open.
 */
#include "engine/platform/socket.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace squeeze {
namespace {

// How often a receive that waits looks whether the socket was closed meanwhile.
constexpr int kPollMilliseconds = 50;

std::string Reason() { return std::strerror(errno); }

}  // namespace

TcpSocket::~TcpSocket() { Close(); }

bool TcpSocket::Connect(const std::string& host, int port, std::string& error) {
  Close();
  _closed = false;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (const int failed = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); failed != 0 || !found) {
    error = fmt::format("cannot resolve {}: {}", host, gai_strerror(failed));
    return false;
  }
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) {
    error = Reason();
    freeaddrinfo(found);
    return false;
  }
  const bool connected = connect(descriptor, found->ai_addr, found->ai_addrlen) == 0;
  freeaddrinfo(found);
  if (!connected) {
    error = fmt::format("cannot connect to {}:{}: {}", host, port, Reason());
    close(descriptor);
    return false;
  }
  _descriptor = descriptor;
  _thread = std::thread(&TcpSocket::ReceiveLoop, this);
  return true;
}

long TcpSocket::Send(std::span<const uint8_t> bytes, std::string& error) {
  if (!IsConnected()) {
    error = "not connected";
    return -1;
  }
  // Without MSG_NOSIGNAL, a send to a peer that has gone would raise SIGPIPE, which by default
  // ends the whole process.
  const ssize_t sent = send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent < 0) error = Reason();
  return sent;
}

bool TcpSocket::Receive(size_t capacity, Received done) {
  if (!IsConnected() || _receiving) return false;
  {
    const std::lock_guard lock(_mutex);
    _capacity = capacity;
    _done = std::move(done);
    _receiving = true;
  }
  _asked.notify_one();
  return true;
}

void TcpSocket::ReceiveLoop() {
  std::vector<uint8_t> buffer;
  while (true) {
    Received done;
    {
      std::unique_lock lock(_mutex);
      _asked.wait(lock, [&] { return _closed || _receiving; });
      if (_closed) return;
      done = std::move(_done);
      buffer.resize(_capacity);
    }
    std::string error;
    ssize_t count = -1;
    // The poll returns 0 after each 50 ms without data, and the loop then looks at the flag again;
    // a signal that interrupts the poll counts the same.
    while (!_closed) {
      pollfd ready{_descriptor, POLLIN, 0};
      const int polled = poll(&ready, 1, kPollMilliseconds);
      if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
      count = polled < 0 ? -1 : recv(_descriptor, buffer.data(), buffer.size(), 0);
      if (count < 0) error = Reason();
      break;
    }
    if (_closed) return;
    // Cleared before the completion runs, so that the completion can itself ask for the next
    // receive.
    _receiving = false;
    done(std::span<const uint8_t>(buffer.data(), count > 0 ? static_cast<size_t>(count) : 0), error);
  }
}

void TcpSocket::Close() {
  {
    // Set under the lock: otherwise the thread could find the flag down, miss the notify and sleep
    // for good, and the join would hang.
    const std::lock_guard lock(_mutex);
    _closed = true;
  }
  _asked.notify_one();
  if (_descriptor >= 0) shutdown(_descriptor, SHUT_RDWR);
  if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) _thread.join();
  if (_descriptor >= 0) close(_descriptor);
  _descriptor = -1;
  _receiving = false;
}

}  // namespace squeeze
