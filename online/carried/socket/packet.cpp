/*
 * Writes and reads length-prefixed frames, and finds the handler registered for a packet type.
 * Decode takes one whole frame off the front of the cache, so a reader can append bytes and call
 * it until nothing comes back; IsCorrupt then tells a broken cache from one that waits for more.
 */
#include "online/carried/socket/packet.h"

#include "engine/core/log.h"

namespace tumblo {
namespace {

std::uint32_t LengthOf(std::string_view frame) {
  std::uint32_t length = 0;
  for (const unsigned char byte : frame.substr(0, NetEncode::kLengthBytes)) length = length << 8 | byte;
  return length;
}

}  // namespace

std::string NameOf(PacketType type) {
  if (type == PacketType::Heartbeat) return "Heartbeat";
  return type == PacketType::Reconnect ? "Reconnect" : std::to_string(static_cast<int>(type));
}

std::string NetEncode::Encode(std::string_view data) {
  const std::size_t length = data.size() + kLengthBytes;
  std::string frame;
  for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(length >> shift & 0xFF);
  return frame.append(data);
}

std::optional<std::string> NetEncode::Decode(std::string& cache) {
  const std::uint32_t length = LengthOf(cache);
  // With fewer than four bytes the length is only part of a number, so the size is tested first.
  // The cache is left untouched on each of these exits.
  if (cache.size() < kLengthBytes || IsCorrupt(cache) || cache.size() < length) return std::nullopt;
  // The length counts itself: "hello" travels as length 9, so 5 bytes are taken from offset 4 and
  // 9 are erased. Length 4 gives an empty payload, which is not the same as nothing.
  std::string payload = cache.substr(kLengthBytes, length - kLengthBytes);
  cache.erase(0, length);
  return payload;
}

bool NetEncode::IsCorrupt(std::string_view cache) {
  return cache.size() >= kLengthBytes && (LengthOf(cache) < kLengthBytes || LengthOf(cache) > kLongestFrame);
}

Ref<IMSG> ProxyBase::getProxy(PacketType key) {
  if (!ProxyPool.contains(key)) Log::Error("没有找到代理{}", NameOf(key));
  // Indexing the map with an unknown key would insert an empty entry, hence the contains test.
  return ProxyPool.contains(key) ? ProxyPool[key] : nullptr;
}

}  // namespace tumblo
