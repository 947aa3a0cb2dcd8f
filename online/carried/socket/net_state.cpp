/*
 * Maps the device's reachability to the static NetType and NetEnable. CheckNetType takes the
 * present network as the starting point; CheckNetState compares later readings with it, tells the
 * player of a loss or a change, and calls ResStart once a network is there again.
 */
#include "online/carried/socket/net_state.h"

#include "online/carried/socket/message.h"
#include "online/carried/socket/tip_reconnect.h"

namespace tumblo {

NetState::Nettype NetState::GetNetType(Reachability netreach) {
  if (netreach == Reachability::LocalNetwork) return Nettype::WIFI;
  return netreach == Reachability::CarrierData ? Nettype::INTERNET : Nettype::NONE;
}

void NetState::CheckNetType() {
  NetType = GetNetType(Device::Instance().Network());
  NetEnable = NetType == Nettype::NONE ? Availability::NONE : Availability::NORMALNETWORK;
}

void NetState::CheckNetState() {
  if (!Message::Instance().Socket()) return;
  const Nettype now = GetNetType(Device::Instance().Network());
  if (NetEnable == Availability::NONE) {
    // With no network the test ends before the exchange, so ResStartIng is set only when a restart
    // really begins, and while it stays true further checks leave here.
    if (now == Nettype::NONE || std::exchange(ResStartIng, true)) return;
    NetEnable = Availability::NORMALNETWORK;
    Message::Instance().ResStart();
  } else if (now == Nettype::NONE) {
    NetEnable = Availability::NONE;
    TipReconnect::getInstance()->ShowMsg("没有检测到网络连接,请检查网络！");
  } else if (now != NetType) {
    NetType = now;
    TipReconnect::getInstance()->CloseMsg("正在切换网络！");
    // A network is present, yet it is marked as gone so that the next check takes the restoring
    // branch: WIFI to INTERNET ends in ResStart one check later.
    NetEnable = Availability::NONE;
  }
}

}  // namespace tumblo
