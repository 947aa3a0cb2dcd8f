// What the server has dealt in advance: bucket rewards, or props.
//
// Entries come out batch after batch. While no newer batch has arrived, the last one goes round and round.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace tumblo {

template <class Entry>
class ServerQueue {
 public:
  template <class Accepts>
  void Append(const std::vector<Entry>& batch, Accepts accepts) {
    SERVER_ONCE_SORT_COUNTS = static_cast<int>(batch.size());
    std::ranges::copy_if(batch, std::back_inserter(ServerShowSort), accepts);
  }

  std::optional<Entry> Take() {
    if (ServerShowSort.empty()) return std::nullopt;
    const Entry taken = ServerShowSort[SHOW_NEXT_INDEX++];
    if (Size() > SERVER_ONCE_SORT_COUNTS) {
      ServerShowSort.erase(ServerShowSort.begin(), ServerShowSort.begin() + SHOW_NEXT_INDEX);
      SHOW_NEXT_INDEX = 0;
    }
    SetNextIndex(SHOW_NEXT_INDEX);
    return taken;
  }

  const std::vector<Entry>& Entries() const { return ServerShowSort; }
  int Size() const { return static_cast<int>(ServerShowSort.size()); }
  int NextIndex() const { return SHOW_NEXT_INDEX; }
  void SetNextIndex(int index) { SHOW_NEXT_INDEX = index < Size() ? index : 0; }

 private:
  std::vector<Entry> ServerShowSort;
  int SERVER_ONCE_SORT_COUNTS = 0;  // the last batch, as it was sent
  int SHOW_NEXT_INDEX = 0;
};

}  // namespace tumblo
