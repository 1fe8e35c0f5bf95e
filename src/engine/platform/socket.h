#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace squeeze {

// A TCP connection over the system's sockets: the host resolved and connected to, blocking; bytes sent from
// the caller's thread; and receives, one at a time, on a thread of the socket's own.
class TcpSocket {
 public:
  // What a receive brings: the bytes, none when the peer has closed, or an error.
  using Received = std::function<void(std::span<const uint8_t> bytes, const std::string& error)>;

  TcpSocket() = default;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  // Closes, and waits for a receive under way to give up; its completion is not called then.
  ~TcpSocket();

  // Resolves the host to its first IPv4 address and connects. False, with the reason, when it cannot.
  bool Connect(const std::string& host, int port, std::string& error);
  bool IsConnected() const { return _descriptor >= 0 && !_closed; }
  // Sends what it can of the bytes: how many went out, or -1 with the reason.
  long Send(std::span<const uint8_t> bytes, std::string& error);
  // Starts one receive of at most `capacity` bytes; `done` runs on the receive thread when it completes.
  // False when a receive is already under way, or the socket is not connected.
  bool Receive(size_t capacity, Received done);
  bool IsReceiving() const { return _receiving; }
  void Close();

 private:
  void ReceiveLoop();

  int _descriptor = -1;
  std::atomic<bool> _closed = false;
  std::atomic<bool> _receiving = false;
  std::mutex _mutex;
  std::condition_variable _asked;
  size_t _capacity = 0;
  Received _done;
  std::thread _thread;
};

}  // namespace squeeze
