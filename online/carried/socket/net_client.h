// One connection to the socket server. No payload has a meaning, so frames are taken off the wire and dropped,
// and nothing is sent.
#pragma once

#include <string>
#include <string_view>

#include "engine/io/tcp_socket.h"
#include "engine/motion/routine.h"
#include "online/carried/socket/packet.h"

namespace tumblo {

class NetClient : public Tracked {
 public:
  // The codes of failures that are not the system's.
  static constexpr int kNotConnectedOnSend = 444444;
  static constexpr int kNotConnectedOnReceive = 444444444;

  Action connectCallBack;
  Callback<int, bool> connectException;  // the error's code, and whether the server has closed for good
  bool isResStart = false;               // this connection takes the place of a lost one

  void StartClient(const std::string& address, int port, bool resStart);
  void StopClient();
  bool Connected() const { return client.GetState() == TcpSocket::State::Connected; }
  void SendMsg(const PacketBase& msg);

  int FramesReceived() const { return frames_received_; }

 private:
  Routine Run();
  void Receive(std::string_view data);
  void ReadData();

  TcpSocket client;
  std::string receiveCache;
  Ref<RunningRoutine> running_;
  int frames_received_ = 0;
};

}  // namespace tumblo
