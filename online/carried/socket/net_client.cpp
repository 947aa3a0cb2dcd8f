/*
 * Polls one TCP connection from a routine: it waits out the connecting phase, reports the result,
 * then collects bytes and takes frames off them until the link ends or the data is corrupt. The
 * outcome reaches the owner through the two callbacks, which have to be set before StartClient.
 */
#include "online/carried/socket/net_client.h"

#include <cerrno>

#include "framework/screens/loads.h"
#include "online/carried/socket/net_state.h"

namespace tumblo {
namespace {

constexpr float kPollSeconds = 0.2f;

}  // namespace

void NetClient::StartClient(const std::string& address, int port, bool resStart) {
  // Ends an earlier run and empties the cache, so leftover bytes are not joined to the new
  // connection's first frame.
  StopClient();
  isResStart = resStart;
  Log::Info("{}", address.find(':') == std::string::npos ? "Connect InterNetwork" : "Connect InterNetworkV6");
  client.Connect(address, port);
  running_ = StartRoutine(this, Run());
}

void NetClient::StopClient() {
  if (running_) running_->Stop();
  client.Close();
  receiveCache.clear();
}

void NetClient::SendMsg(const PacketBase& msg) {
  if (Connected()) return;
  HideScreen<Loads>();
  // The callback may drop this client, so the line after it uses just the packet and no member.
  connectException(kNotConnectedOnSend, false);
  Log::Warning("SendMsg not Connected : {}", NameOf(msg.PacketType));
}

// A callback may drop this client, so nothing follows one but a wait or the end.
Routine NetClient::Run() {
  do {
    co_await Seconds(kPollSeconds);
    // Bytes that arrive as the connection opens are kept, and the first Receive decodes them with
    // what follows.
    receiveCache += client.Poll();
  } while (client.GetState() == TcpSocket::State::Connecting);
  if (!Connected()) {
    Log::Warning("{}", client.Error());
    connectException(kNotConnectedOnReceive, false);
    co_return;
  }
  connectCallBack();

  do {
    co_await Seconds(kPollSeconds);
    Receive(client.Poll());
  } while (Connected() && !NetEncode::IsCorrupt(receiveCache));

  // The loop above ends with the link still up only when the cache is corrupt, so this side closes
  // it and reports a protocol error.
  if (Connected()) {
    client.Close();
    connectException(EPROTO, false);
  } else if (client.ErrorCode() != 0) {
    // The server counts as closed for good if the error's text holds this phrase and NetEnable is
    // not NONE. A link that ends with error code 0 calls nothing.
    const bool forced = client.Error().find("远程主机强迫关闭") != std::string::npos;
    connectException(client.ErrorCode(), forced && NetState::NetEnable != NetState::Availability::NONE);
  }
}

void NetClient::Receive(std::string_view data) {
  receiveCache += data;
  ReadData();
}

// One poll can bring several frames, hence the loop; an incomplete one stays in the cache until
// more bytes arrive.
void NetClient::ReadData() {
  while (NetEncode::Decode(receiveCache)) ++frames_received_;
}

}  // namespace tumblo
