#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace squeeze {

class TcpSocket;

// A typed message of the message server: the JSON {"_iMessageType":N,"_Body":"..."}, keys in this order.
struct NetworkMessage {
  int _iMessageType = 0;
  std::string _Body;
};

// Hears each message that arrives, on the main thread.
class INetworkReceiver {
 public:
  virtual ~INetworkReceiver() = default;
  virtual void ReceiveMessage(const NetworkMessage& message) = 0;
};

// The client of the message server: one connection to one host and port, each message sent as a frame of its
// JSON's length in characters, "#" and the JSON, and the frames that arrive cut from the byte stream and
// handed on, one a physics step.
class NetworkProcess {
 public:
  static constexpr int kDefaultPort = 7474;
  static constexpr size_t kReceiveBufferSize = 1024;
  static constexpr int kSendTimeoutMilliseconds = 10000;
  // The settings key of the host, which is this computer unless set.
  static constexpr const char* kHostSetting = "message_server_host";

  static NetworkProcess& Instance();
  static bool Exists() { return static_cast<bool>(_instance); }

  ~NetworkProcess();

  void Init();
  bool ConnectServer(const std::string& strHostaddress, int iPort);
  bool Connect() { return ConnectServer(_strIP, _iPort); }
  void SendMessage(const NetworkMessage& message);
  // Sends every byte from `offset`, trying again after an error, for at most `timeout` milliseconds.
  bool SendPacket(TcpSocket& socket, std::span<const uint8_t> buffer, size_t offset, size_t size,
                  int timeout);
  // Each physics step: a receive if none is under way, one frame cut from the bytes, the frames delivered.
  void Process();
  void CheckByteBuffer();
  void CheckPacketList();
  void CheckReceiveAsync();
  bool CheckConnectServer() const;
  void SetNetworkReceiver(INetworkReceiver* receiver) { _NetworkReceiver = receiver; }
  // Closes the connection, empties everything and forgets the shared instance.
  static void Destroy();

  std::string _strIP;
  int _iPort = kDefaultPort;

  // The frames' JSON, oldest first, not yet delivered.
  const std::vector<std::string>& Packets() const { return _listPacket; }
  // For tests: bytes as a receive would bring them.
  void ReceiveBytes(std::span<const uint8_t> bytes);

 private:
  NetworkProcess();
  void SetSoketRecevieCallBack();
  void ReceiveComplete(std::span<const uint8_t> bytes, const std::string& error);
  void Disconnect();

  static inline std::unique_ptr<NetworkProcess> _instance;

  std::unique_ptr<TcpSocket> _Socket;
  std::mutex _lock;
  std::vector<uint8_t> _listBytes;
  std::vector<std::string> _listPacket;
  INetworkReceiver* _NetworkReceiver = nullptr;
  // A receive is under way: set before it starts, cleared when it completes.
  std::atomic<bool> _bReceiveAsyncProcessing = false;
  // Set by a receive that found the connection closed or broken, under the lock; the main thread then closes.
  bool _bLost = false;
  // Cleared first of all when the client goes away, so that a receive that completes meanwhile does nothing.
  bool _bArmed = true;
};

// The scene's front of the client: it moves the client on every physics step, and closes it when it goes.
class NetworkManager_tovrik : public Component {
 public:
  void SetNetworkReceiver(INetworkReceiver* receiver) {
    NetworkProcess::Instance().SetNetworkReceiver(receiver);
  }
  bool Connect() { return NetworkProcess::Instance().Connect(); }
  void Send(const NetworkMessage& message) { NetworkProcess::Instance().SendMessage(message); }

 private:
  void OnPhysicsStep() override { NetworkProcess::Instance().Process(); }
  void OnDestroyed() override { NetworkProcess::Destroy(); }
};

}  // namespace squeeze
