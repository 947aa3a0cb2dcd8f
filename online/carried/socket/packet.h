// The packets of the socket connection, their frames on the wire, and those who would handle them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace tumblo {

enum class PacketType : std::int32_t { Heartbeat, Reconnect };

std::string NameOf(PacketType type);

struct PacketBase {
  tumblo::PacketType PacketType = tumblo::PacketType::Heartbeat;
  int Code = 0;
  int Playerid = 0;
  std::string Msg;
  std::string Data;
};

// A frame is a big-endian 32-bit length that counts itself, then the payload.
struct NetEncode {
  static constexpr std::uint32_t kLengthBytes = 4;
  static constexpr std::uint32_t kLongestFrame = 1 << 20;

  static std::string Encode(std::string_view data);
  // Takes the next payload off the cache; nothing while it is incomplete, or when the cache is corrupt.
  static std::optional<std::string> Decode(std::string& cache);
  // Whether it begins with a length that no frame can have.
  static bool IsCorrupt(std::string_view cache);
};

class IMSG : public Tracked {
 public:
  virtual void AnalyticData(const PacketBase& msg) = 0;
  virtual void UpData(const std::string& key, const std::string& value) = 0;
};

class IBaseMsg {
 public:
  virtual ~IBaseMsg() = default;

  virtual void regist() = 0;
  virtual Ref<IMSG> getProxy(PacketType key) = 0;
  virtual void RegistProxy(PacketType key, Ref<IMSG> proxy) = 0;
  virtual void dispenseMsg(const PacketBase& msg) = 0;
};

// A table of handlers of its own, for a feature with several kinds of packet.
class ProxyBase : public IBaseMsg {
 public:
  void regist() override {}
  Ref<IMSG> getProxy(PacketType key) override;
  void RegistProxy(PacketType key, Ref<IMSG> proxy) override { ProxyPool[key] = proxy; }
  void dispenseMsg(const PacketBase&) override {}

 private:
  std::map<PacketType, Ref<IMSG>> ProxyPool;
};

}  // namespace tumblo
