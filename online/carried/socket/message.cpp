/*
 * Runs the life of one socket connection. Connect creates a client, whose callbacks lead either to
 * LinkOK, which starts the heartbeat and the queue's loop, or to connectException, which may begin
 * the reconnection. Packets given to DispenseMessage are filtered by handler and code, then wait
 * in a queue that MessageQueue empties one at a time. NetState mirrors the link for other code, so
 * it has to change together with LinkOk.
 */
#include "online/carried/socket/message.h"

#include "framework/config/game_config.h"
#include "online/carried/socket/net_state.h"
#include "online/carried/socket/tip_reconnect.h"

namespace tumblo {
namespace {

constexpr float kHeartbeatSeconds = 1.5f;
constexpr float kFirstReconnectSeconds = 1;
constexpr float kReconnectSeconds = 2;

// A packet's Code: both show its message. After a refusal the packet is dropped quietly; after a notice it goes on.
constexpr int kRefusal = 2;
constexpr int kNotice = 3;

void Tell(std::string_view message) {
  if (!Message::ShowTip) return Log::Info("{}", message);
  Message::ShowTip(message);
}

}  // namespace

void Message::CloseSocket() {
  Log::Info("Client 关闭socket链接！");
  stopHeartBeat();
  GameUtil::removeLoop({this, &Message::MessageQueue});
  socket.reset();
  LinkOk = false;
  NetState::NetLinkState = NetState::Link::LinkDisconnect;
}

void Message::startHeartBeat() {
  // While heartbeat_ is set, another call starts nothing, so two beats never run side by side.
  if (!heartbeat_) heartbeat_ = StartRoutine(this, Beat());
}

void Message::stopHeartBeat() {
  if (heartbeat_) heartbeat_->Stop();
}

void Message::SendMessage(std::string_view /*data*/, PacketType type) { Log::Info("发送消息{}", NameOf(type)); }

// Without a registered handler a packet is dropped before its code is read. Otherwise code 0 is
// queued silently, 3 is shown and queued, 2 is shown and dropped, and another, such as 5, is
// shown, dropped and logged.
void Message::DispenseMessage(const PacketBase& msg) {
  if (!getMessage(msg.PacketType)) return Log::Warning("消息没有注册！{}", NameOf(msg.PacketType));
  if (msg.Code != 0) Tell(msg.Msg);
  if (msg.Code == 0 || msg.Code == kNotice) {
    // Heartbeats stay out of the queue, where they would take a turn from the other packets.
    if (msg.PacketType != PacketType::Heartbeat) MsgQueue.push_back(msg);
  } else if (msg.Code != kRefusal) {
    Log::Warning("implMsg == {} with code {}", NameOf(msg.PacketType), msg.Code);
  }
}

void Message::Connect(bool reconnection) {
  if (GameConfig::ip.empty()) return;
  // Closing first also stops the heartbeat and removes the loop that the old link registered,
  // before LinkOK registers it again.
  if (socket) CloseSocket();
  socket = std::make_unique<NetClient>();
  // Both callbacks must be set before StartClient, whose routine calls them.
  socket->connectCallBack = {this, &Message::LinkOK};
  socket->connectException = {this, &Message::connectException};
  socket->StartClient(GameConfig::ip, GameConfig::port, reconnection);
}

void Message::LinkOK() {
  Log::Info("链接成功");
  LinkOk = true;
  NetState::NetLinkState = NetState::Link::LinkSuccess;
  // The flag is cleared as it is read, so one restored link sends one Reconnect packet.
  if (std::exchange(socket->isResStart, false)) {
    HideScreen<TipReconnect>();
    SendMessage({}, PacketType::Reconnect);
  }
  NetState::NetEnable = NetState::Availability::NORMALNETWORK;
  NetState::ResStartIng = false;
  startHeartBeat();
  GameUtil::registLoop({this, &Message::MessageQueue});
}

void Message::connectException(int errorCode, bool ServerClose) {
  Log::Warning("链接服务器错误！ 代码:{}", errorCode);
  if (!NetState::isInGame) return;
  if (ServerClose) {
    // Leaving the game state makes later failures return at the check above, so no reconnection
    // starts after the server has closed.
    NetState::isInGame = false;
    return Tell("服务器关闭,请稍后登录！");
  }
  stopHeartBeat();
  NetState::ResStartIng = false;
  LinkOk = false;
  TipReconnect::getInstance()->ShowMsg("网络异常正在尝试重连！");
  Log::Info("异常重连服务器");
  GameUtil::ResConnActInvoke(kFirstReconnectSeconds, {this, &Message::ReconnctionServer});
}

void Message::ReconnctionServer() {
  // The chain of tries ends at the first call that finds the link restored; until then each call
  // makes a new client and schedules the next.
  if (LinkOk) return;
  ResStart();
  GameUtil::ResConnActInvoke(kReconnectSeconds, {this, &Message::ReconnctionServer});
}

void Message::MessageQueue() {
  if (implMsg || MsgQueue.empty()) return;
  // The type is read before the packet is popped. If it is a delaying type, implMsg becomes true
  // and later calls return at once until it is cleared.
  implMsg = delayMessage.contains(MsgQueue.front().PacketType);
  MsgQueue.pop_front();
}

Routine Message::Beat() {
  for (;;) {
    // The wait comes first, so the first heartbeat goes out 1.5 seconds after the start.
    co_await Seconds(kHeartbeatSeconds);
    doSendHeartbeat();
  }
}

}  // namespace tumblo
