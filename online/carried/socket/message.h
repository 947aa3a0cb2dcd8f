// The hub of the socket connection: its handlers, its queue of packets, the heartbeat and the reconnection.
//
// No packet has a meaning, so sending only writes a log line, and no handler is ever called.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "framework/core/singleton.h"
#include "online/carried/socket/net_client.h"

namespace tumblo {

class Message : public Singleton<Message> {
 public:
  // Both do nothing while the settings name no socket server.
  void NetStart() { Connect(false); }
  void ResStart() { Connect(true); }
  void CloseSocket();
  Ref<NetClient> Socket() const { return socket.get(); }
  bool IsLinked() const { return LinkOk; }

  void startHeartBeat();
  void stopHeartBeat();

  void RegistProxy(PacketType key, Ref<IMSG> handler) { MessagePool[key] = handler; }
  void RemoveMessage(PacketType key) { MessagePool.erase(key); }
  Ref<IMSG> getMessage(PacketType key) const { return MessagePool.contains(key) ? MessagePool.at(key) : nullptr; }
  // A packet of that kind holds the queue until SetImplMsg(false).
  void RegistDelayMsg(PacketType key) { delayMessage.insert(key); }
  void SetImplMsg(bool flag) { implMsg = flag; }
  int QueuedPackets() const { return static_cast<int>(MsgQueue.size()); }

  void SendMessage(std::string_view data, PacketType type);
  void DispenseMessage(const PacketBase& msg);

  // The general pop-up, with OK, in which the server's words are shown. It belongs to a game, so the app names it;
  // until then they reach only the log.
  static inline void (*ShowTip)(std::string_view message) = nullptr;

 private:
  void Connect(bool reconnection);
  void LinkOK();
  void connectException(int errorCode, bool ServerClose);
  void ReconnctionServer();
  void MessageQueue();
  Routine Beat();
  void doSendHeartbeat() { SendMessage({}, PacketType::Heartbeat); }

  std::unique_ptr<NetClient> socket;
  bool LinkOk = false;
  std::map<PacketType, Ref<IMSG>> MessagePool;
  std::set<PacketType> delayMessage;
  std::deque<PacketBase> MsgQueue;
  bool implMsg = false;
  Ref<RunningRoutine> heartbeat_;
};

}  // namespace tumblo
