/*
 * Runs the app's message hub against a real TCP listener on the loopback interface. A Peer opens a
 * port and writes it into GameConfig, and NetStart then connects the hub to it, so the Peer has to
 * exist first. Tests send raw bytes or drop the Peer, then watch the hub's counters, the log and
 * the reconnect tip. A Peer that returns must take the same port, or the hub would not find it.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include "framework/config/game_config.h"
#include "online/carried/socket/message.h"
#include "online/carried/socket/net_state.h"
#include "tests/support/online_test.h"

namespace tumblo {
namespace {

// The far end, on the loopback interface.
class Peer {
 public:
  // Port 0 lets the system pick a free one, which getsockname then reads back for the settings.
  // SO_REUSEADDR allows a later Peer to bind a port that was in use a moment ago.
  explicit Peer(int port = 0) {
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener_, 4);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    GameConfig::settings.socket = {"127.0.0.1", ntohs(address.sin_port)};
  }
  // Goes as a crashed server does, with a reset.
  ~Peer() {
    // Lingering for zero seconds makes close send a reset instead of an orderly end. Connection is
    // called here because a Peer that never sent anything has not accepted the link yet.
    const linger at_once{1, 0};
    setsockopt(Connection(), SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    close(connection_);
    close(listener_);
  }

  void Send(std::string_view bytes) { ASSERT_EQ(send(Connection(), bytes.data(), bytes.size(), 0), std::ssize(bytes)); }

 private:
  // Accepts on first use and keeps the result. The listener does not block, so with nobody waiting
  // this gives -1 and the next call tries again.
  int Connection() { return connection_ >= 0 ? connection_ : connection_ = accept(listener_, nullptr, nullptr); }

  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int connection_ = -1;
};

class SocketTest : public OnlineTest {
 protected:
  void SetUp() override {
    EnterGame();
    hub.NetStart();
    ASSERT_TRUE(RunUntil([&] { return hub.IsLinked(); }));
  }

  // Optional, so that a test can destroy the far end and build it anew. As a member it is ready
  // before SetUp starts the hub.
  std::optional<Peer> peer{std::in_place};
  Message& hub = Message::Instance();
};

TEST_F(SocketTest, FramesAreFoundHoweverTheBytesArrive) {
  const std::string frame = NetEncode::Encode("hello");
  // The length is four bytes, highest first, and counts itself: 4 + 5 = 9.
  ASSERT_EQ(frame, std::string("\0\0\0\x09hello", 9));
  // Six bytes hold the whole length but only "he" of the text, so no frame may be counted yet.
  peer->Send(frame.substr(0, 6));
  driver.Wait(1.6);
  EXPECT_EQ(hub.Socket()->FramesReceived(), 0);
  EXPECT_EQ(log.Count("发送消息Heartbeat"), 1);

  // This completes the first frame, adds an empty one and a third, and ends with half a length
  // that must not count.
  peer->Send(frame.substr(6) + NetEncode::Encode("") + frame + frame.substr(0, 2));
  EXPECT_TRUE(RunUntil([&] { return hub.Socket()->FramesReceived() == 3; }));
}

TEST_F(SocketTest, AnImpossibleLengthClosesTheConnection) {
  // 3 is less than the length field itself, the second is 1,048,577, and the last would be -1 as a
  // signed number. The size is passed along because a zero byte would end a C string.
  for (const char* length : {"\0\0\0\3", "\0\x10\0\1", "\xFF\xFF\xFF\xFF"})
    EXPECT_TRUE(NetEncode::IsCorrupt({length, 4}));
  peer->Send({"\0\0\0\3", 4});
  EXPECT_TRUE(RunUntil([&] { return !hub.Socket()->Connected(); }));
}

TEST_F(SocketTest, DuringAGameALostLinkIsRestoredWhenTheServerReturns) {
  NetState::isInGame = true;
  peer.reset();
  Play("until TipReconnect\nwait 6\nexpect TipReconnect 网络异常正在尝试重连！");
  Picture("carried_reconnect");
  EXPECT_FALSE(hub.IsLinked());

  peer.emplace(GameConfig::port);
  EXPECT_TRUE(RunUntil([&] { return hub.IsLinked(); }));
  EXPECT_FALSE(IsShown("TipReconnect"));
  EXPECT_EQ(log.Count("发送消息Reconnect"), 1);
}

TEST_F(SocketTest, ALostNetworkIsAnnouncedAndTheLinkFollowsItBack) {
  NetState::CheckNetType();
  app.Platform().device.facts.network = Reachability::None;
  NetState::CheckNetState();
  Play("wait 0.5\nexpect TipReconnect 没有检测到网络连接,请检查网络！");
  app.Platform().device.facts.network = Reachability::LocalNetwork;
  NetState::CheckNetState();
  EXPECT_TRUE(RunUntil([&] { return !IsShown("TipReconnect"); }));
}

TEST_F(SocketTest, ADelayingPacketHoldsTheQueueAndARefusedOneIsOnlyShown) {
  struct Handler : IMSG {
    void AnalyticData(const PacketBase&) override {}
    void UpData(const std::string&, const std::string&) override {}
  } handler;
  hub.RegistProxy(PacketType::Reconnect, handler);
  hub.RegistDelayMsg(PacketType::Reconnect);
  // Of these four packets two must still be queued after the tip is closed, and SetImplMsg(false)
  // lets go of just one more.
  for (const int code : {0, 3, 0, 2})
    hub.DispenseMessage({.PacketType = PacketType::Reconnect, .Code = code, .Msg = "Full"});
  Play("wait 0.5\nexpect Tip/tip Full");
  Picture("carried_socket_tip");
  Play("tap Tip/btn_ok\nwait 0.5");
  EXPECT_FALSE(IsShown("Tip/tip"));
  EXPECT_EQ(hub.QueuedPackets(), 2);
  hub.SetImplMsg(false);
  Play("wait 0.5");
  EXPECT_EQ(hub.QueuedPackets(), 1);
}

}  // namespace
}  // namespace tumblo
