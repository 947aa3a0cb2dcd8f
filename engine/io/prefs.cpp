#include "engine/io/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "protocol/record.h"

namespace tumblo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, Json, std::less<>>;

// The store is a snapshot of all of it, and a journal of what changed since: one line a hand-over, an object of the
// keys that changed with their new values, null for a key deleted. The journal's first line names the snapshot that
// it goes on from, so that a journal left from before the last snapshot is never replayed over it.
constexpr const char* kSnapshot = "prefs.json";
constexpr const char* kJournal = "prefs.log";

// A change reaches the file soon after the end of its frame, so a kill loses none of it. Making it last through a
// power cut waits: the board changes the store in most frames, and a sync after each cost more than the rest of the
// write.
// What nobody waits for is synced twice a second, so a power cut loses at most the last half second. A kept request
// waits to be sent until it is synced, so it asks for the sync at once, but a sync follows the last one by at least a
// tenth of a second: a steady stream of requests then makes ten a second, and none of them waits long.
constexpr auto kSyncEvery = std::chrono::milliseconds(500);
constexpr auto kHurriedSyncEvery = std::chrono::milliseconds(100);
// Once the journal has grown past this, and past the snapshot, the next sync writes a fresh snapshot instead: a
// write then costs at most about twice what changed, and a start reads little more than the store itself.
constexpr std::size_t kJournalBytes = 256 * 1024;
// Frames that come further apart than this, as they do at 60 a second, each wake the writer, which writes their line
// at once. Waking a thread is dear, and where frames follow closer, as on simulated time, the writer is left asleep:
// it looks by itself once this has passed after its last write, and writes what came meanwhile in one go, so the
// frames' changes still reach the file within that long.
constexpr auto kLinger = std::chrono::milliseconds(2);

// The journal's first line: the FNV-1a hash of the snapshot's bytes, as a JSON text.
std::string HeaderOf(std::string_view snapshot) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char byte : snapshot) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  return fmt::format("\"{:016x}\"\n", hash);
}

std::string SnapshotText(const Values& values) { return Json(Json::Object(values.begin(), values.end())).Dump(); }

// What the folder holds, as Open reads it.
struct Stored {
  enum class Journal {
    None,
    Whole,
    Torn,     // its last line was cut short, as by a power cut; dropped
    Damaged,  // a line that cannot be read has more after it; replayed up to there
    Foreign,  // of another snapshot; ignored
  };

  Values values;
  bool has_snapshot = false;
  bool damaged_snapshot = false;
  std::string header = HeaderOf("");
  std::size_t snapshot_bytes = 0;
  bool has_journal = false;
  Journal journal = Journal::None;
};

Stored::Journal Replay(std::string_view journal, std::string_view header, Values& values) {
  if (!journal.starts_with(header)) return Stored::Journal::Foreign;
  journal.remove_prefix(header.size());
  while (!journal.empty()) {
    const std::size_t end = journal.find('\n');
    const std::optional<Json> line = end == journal.npos ? std::nullopt : Json::Parse(journal.substr(0, end));
    const Json::Object* changes = line ? line->As<Json::Object>() : nullptr;
    if (!changes) {
      return end == journal.npos || end + 1 == journal.size() ? Stored::Journal::Torn : Stored::Journal::Damaged;
    }
    for (const auto& [key, value] : *changes) {
      if (value.IsNull()) {
        values.erase(key);
      } else {
        values.insert_or_assign(key, value);
      }
    }
    journal.remove_prefix(end + 1);
  }
  return Stored::Journal::Whole;
}

Stored ReadStore(const fs::path& folder) {
  Stored stored;
  std::error_code error;
  if (fs::exists(folder / kSnapshot, error)) {
    stored.has_snapshot = true;
    const std::string text = Files::Read(folder / kSnapshot).value_or("");
    if (auto values = FromJson<TextMap<Json>>(text)) {
      stored.values.insert(std::make_move_iterator(values->begin()), std::make_move_iterator(values->end()));
    } else {
      stored.damaged_snapshot = true;
    }
    stored.header = HeaderOf(text);
    stored.snapshot_bytes = text.size();
  }
  stored.has_journal = fs::exists(folder / kJournal, error);
  if (stored.has_journal && !stored.damaged_snapshot) {
    stored.journal = Replay(Files::Read(folder / kJournal).value_or(""), stored.header, stored.values);
  }
  return stored;
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// One thread, kept for the whole run, writes the store, so that a frame only hands it what changed. It keeps a copy of
// all of the store, from which it writes the snapshot. On simulated time the main thread may add the lines to the
// journal itself, rather than wait for the writer.
class Writer {
 public:
  // Nothing may be under way: see Close.
  void Open(fs::path folder, Values values, std::string header, std::size_t snapshot_bytes, bool compact,
            std::uint64_t covers) {
    const std::scoped_lock lock(mutex_, files_mutex_);
    folder_ = std::move(folder);
    mirror_ = std::move(values);
    header_ = std::move(header);
    snapshot_bytes_ = snapshot_bytes;
    compact_ = compact;
    broken_ = false;
    applied_ = tried_ = handed_ = hurried_ = urgent_ = covers;
    in_file_ = on_disk_ = covers;
    last_sync_ = Clock::now();
    if (!thread_.joinable()) thread_ = std::jthread([this] { Run(); });
    wake_.notify_one();
  }

  // Finishes all that was handed over and lets go of the folder's files.
  void Close() {
    Finish(handed_);
    const std::scoped_lock lock(mutex_, files_mutex_);
    CloseJournal();
  }

  // The journal's line of the changes, with the count of all changes made once they are in.
  void Hand(std::string line, std::uint64_t covers) {
    bool wake = false;
    {
      const std::scoped_lock lock(mutex_);
      queue_.push_back({std::move(line), covers});
      handed_ = covers;
      wake = looks_by_ != Clock::time_point::min() && looks_by_ > Clock::now() + kLinger;
    }
    if (wake) wake_.notify_one();
  }

  // Adds what has been handed over to the file on the calling thread, in its place among the writer's own lines, so
  // that nothing waits for the writer to wake. False where the journal is in doubt: only the writer's next snapshot
  // can keep it then.
  bool WriteHanded() {
    const std::scoped_lock files(files_mutex_);
    std::uint64_t covers = 0;
    {
      const std::scoped_lock lock(mutex_);
      if (compact_) return false;
      covers = LinesOf(queue_);
    }
    return AppendLines(covers);
  }

  // Asks for a sync soon of what has been handed over up to there.
  void Hurry(std::uint64_t covers) {
    {
      const std::scoped_lock lock(mutex_);
      if (covers <= hurried_) return;
      hurried_ = std::min(covers, handed_);
    }
    wake_.notify_one();
  }

  // Syncs at once what has been handed over up to there, and waits until the writer has nothing more to do.
  void Finish(std::uint64_t covers) {
    std::unique_lock lock(mutex_);
    urgent_ = std::max(urgent_, std::min(covers, handed_));
    wake_.notify_one();
    finished_.wait(lock, [&] { return Idle() && tried_ >= urgent_; });
  }

  // Until what was handed over is in the file, and a sync that was asked for has been made.
  void AwaitWritten() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return Idle() && tried_ >= std::max(hurried_, urgent_); });
  }

  std::uint64_t OnDisk() const { return on_disk_.load(std::memory_order_acquire); }
  std::uint64_t InFile() const { return in_file_.load(std::memory_order_acquire); }

  // Safe on any thread; never sees a write half made.
  Stored ReadBack() {
    const std::scoped_lock lock(files_mutex_);
    return folder_.empty() ? Stored{} : ReadStore(folder_);
  }

  // Finishes what is under way and what was handed over, with a last sync.
  ~Writer() {
    if (!thread_.joinable()) return;
    {
      const std::scoped_lock lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
  }

 private:
  struct Batch {
    std::string line;
    std::uint64_t covers;
  };

  // Under the lock.
  bool Idle() const { return queue_.empty() && !busy_ && !compact_; }

  // Under the lock: when the next sync is due, if one is.
  Clock::time_point SyncDue() const {
    if (compact_ || stop_ || urgent_ > tried_) return Clock::time_point::min();
    if (applied_ == on_disk_.load(std::memory_order_relaxed)) return Clock::time_point::max();
    return last_sync_ + (hurried_ > tried_ ? kHurriedSyncEvery : kSyncEvery);
  }

  void Run() {
    std::unique_lock lock(mutex_);
    Clock::time_point last_round;
    Clock::time_point linger_until = Clock::time_point::max();
    while (true) {
      const Clock::time_point now = Clock::now();
      if (linger_until <= now) linger_until = Clock::time_point::max();
      const Clock::time_point due = SyncDue();
      if (queue_.empty() && due > now) {
        looks_by_ = std::min(due, linger_until);
        if (looks_by_ == Clock::time_point::max()) {
          wake_.wait(lock);
        } else {
          wake_.wait_until(lock, looks_by_);
        }
        looks_by_ = Clock::time_point::min();
        continue;
      }
      // What is taken from the queue is added to the file before the lock on the files is let go, so that a line
      // written on another thread meanwhile cannot come before it.
      lock.unlock();
      const std::scoped_lock files(files_mutex_);
      lock.lock();
      std::vector<Batch> batches = std::exchange(queue_, {});
      const bool compact = std::exchange(compact_, false);
      busy_ = true;
      lock.unlock();
      Apply(batches);
      broken_ = broken_ || compact;
      AppendLines(LinesOf(batches));
      lock.lock();
      const bool sync = compact || SyncDue() <= Clock::now();
      lock.unlock();
      const bool snapshot = broken_ || journal_bytes_ > std::max(kJournalBytes, snapshot_bytes_);
      if (sync && (snapshot ? Compact() : SyncJournal())) on_disk_.store(applied_, std::memory_order_release);
      lock.lock();
      busy_ = false;
      if (sync) {
        tried_ = applied_;
        last_sync_ = Clock::now();
      }
      // Hand-overs that come close after one another are looked for, rather than woken for.
      if (!batches.empty()) {
        if (now - last_round < 2 * kLinger) linger_until = Clock::now() + kLinger;
        last_round = now;
      }
      finished_.notify_all();
      if (stop_ && queue_.empty()) return;
    }
  }

  // Takes the changes into the copy.
  void Apply(const std::vector<Batch>& batches) {
    for (const Batch& batch : batches) {
      const std::optional<Json> changes = Json::Parse(batch.line);
      for (const auto& [key, value] : *changes->As<Json::Object>()) {
        if (value.IsNull()) {
          mirror_.erase(key);
        } else {
          mirror_.insert_or_assign(key, value);
        }
      }
      applied_ = batch.covers;
    }
  }

  // Under the lock on the files: puts the lines of those that are not in the file yet in lines_, and returns the
  // count of changes that they bring it up to.
  std::uint64_t LinesOf(const std::vector<Batch>& batches) {
    lines_.clear();
    std::uint64_t covers = in_file_.load(std::memory_order_relaxed);
    for (const Batch& batch : batches) {
      if (batch.covers <= covers) continue;
      lines_ += batch.line;
      lines_ += '\n';
      covers = batch.covers;
    }
    return covers;
  }

  // Under the lock on the files: adds lines_ to the journal, which then holds the changes up to there. False where
  // the journal is in doubt.
  bool AppendLines(std::uint64_t covers) {
    if (broken_) return false;
    if (lines_.empty()) return true;
    if (!Append(lines_)) return false;
    in_file_.store(covers, std::memory_order_release);
    return true;
  }

  // A failed write leaves the journal in doubt, so nothing more is added to it until a fresh snapshot replaces it.
  bool Append(std::string_view lines) {
    if (journal_ < 0) {
      journal_ = open((folder_ / kJournal).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
      journal_bytes_ = 0;
      journal_listed_ = false;
      if (journal_ < 0 || !WriteAll(journal_, header_)) return Failed("cannot write");
      journal_bytes_ = header_.size();
    }
    if (!WriteAll(journal_, lines)) return Failed("cannot write");
    journal_bytes_ += lines.size();
    return true;
  }

  bool SyncJournal() {
    if (journal_ < 0) return true;
    if (fdatasync(journal_) != 0) return Failed("cannot sync");
    // A new file is only found after a power cut once its folder lists it.
    if (!journal_listed_) journal_listed_ = Files::SyncFolder(folder_);
    return journal_listed_;
  }

  // Once the snapshot has replaced the old one, the old journal is foreign to it, whatever state it is in, so it
  // may go in any order after.
  bool Compact() {
    const std::string text = SnapshotText(mirror_);
    if (!Files::Write(folder_ / kSnapshot, text)) return false;
    header_ = HeaderOf(text);
    snapshot_bytes_ = text.size();
    CloseJournal();
    unlink((folder_ / kJournal).c_str());
    broken_ = false;
    in_file_.store(applied_, std::memory_order_release);
    return true;
  }

  // What was added to the journal may not have reached it whole.
  bool Failed(std::string_view what) {
    Log::Warning("{} {}: {}", what, (folder_ / kJournal).string(), std::strerror(errno));
    CloseJournal();
    broken_ = true;
    return false;
  }

  void CloseJournal() {
    if (journal_ >= 0) close(std::exchange(journal_, -1));
  }

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  // Under mutex_.
  std::vector<Batch> queue_;
  bool busy_ = false;  // from taking the queue to the end of the round
  bool stop_ = false;
  bool compact_ = false;  // the store has been opened, and a fresh snapshot is wanted before anything is journalled
  std::uint64_t handed_ = 0, hurried_ = 0, urgent_ = 0;
  std::uint64_t tried_ = 0;  // the changes that the last sync was for, whether it worked or not
  Clock::time_point last_sync_;
  // When the writer looks at the queue next by itself: the least while it is at work, the most while it waits to be
  // woken.
  Clock::time_point looks_by_ = Clock::time_point::min();

  // The thread's own, and files_mutex_ is held while the files are touched.
  std::mutex files_mutex_;
  fs::path folder_;
  Values mirror_;
  std::string header_;
  std::size_t snapshot_bytes_ = 0;
  int journal_ = -1;
  std::size_t journal_bytes_ = 0;
  bool journal_listed_ = false;
  bool broken_ = false;  // the journal is in doubt: nothing is added to it, and the next sync writes a snapshot
  std::string lines_;    // what is being added to the journal
  std::uint64_t applied_ = 0;
  std::atomic<std::uint64_t> in_file_ = 0, on_disk_ = 0;

  std::jthread thread_;
};

Values values;
std::set<std::string, std::less<>> unsent;  // the keys changed since the last hand-over
std::uint64_t changes = 0;                  // made since the process started
std::uint64_t handed = 0;                   // of those, how many the writer has
std::uint64_t hurried = 0;                  // the most that IsOnDisk has asked about
bool repeatable = false;
Writer writer;

// The line is written here, of the changed keys alone, so that the frame hands over one block of memory and the
// writer builds its copy of the values in its own.
void HandOver() {
  if (unsent.empty()) return;
  Json::Object batch;
  batch.reserve(unsent.size());
  while (!unsent.empty()) {
    auto key = unsent.extract(unsent.begin());
    const auto entry = values.find(key.value());
    batch.emplace_back(std::move(key.value()), entry != values.end() ? entry->second : Json());
  }
  handed = changes;
  writer.Hand(Json(std::move(batch)).Dump(), changes);
}

void Changed(std::string_view key) {
  ++changes;
  if (!unsent.contains(key)) unsent.emplace(key);
}

template <class T>
T Get(std::string_view key, T fallback) {
  const auto entry = values.find(key);
  T value{};
  return entry != values.end() && ReadJson(entry->second, value) ? value : fallback;
}

void Set(std::string_view key, Json value) {
  if (value.IsNull()) return Prefs::DeleteKey(key);
  auto entry = values.find(key);
  if (entry == values.end()) {
    entry = values.emplace(std::string(key), std::move(value)).first;
  } else if (entry->second == value) {
    return;
  } else {
    entry->second = std::move(value);
  }
  Changed(entry->first);
}

void SetAside(const fs::path& damaged) {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", damaged.string(), number);
  }
  fs::rename(damaged, aside, error);
  if (error) throw std::runtime_error(fmt::format("{} is damaged and cannot be set aside", damaged.string()));
  Log::Warning("the stored settings were damaged; they are kept as {}", aside.string());
}

// Drafts of the snapshot as they were once named, which the data folder's own clean-up does not know.
void RemoveOldDrafts(const fs::path& folder) {
  const std::string prefix = std::string(kSnapshot) + ".";
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
        std::all_of(name.begin() + prefix.size(), name.end(), [](unsigned char c) { return std::isalnum(c); })) {
      fs::remove(entry.path(), error);
    }
  }
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return values.contains(key); }
int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

Json Prefs::GetJson(std::string_view key) {
  const auto entry = values.find(key);
  return entry != values.end() ? entry->second : Json();
}

std::vector<std::string> Prefs::KeysStartingWith(std::string_view prefix) {
  std::vector<std::string> keys;
  for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry) {
    keys.push_back(entry->first);
  }
  return keys;
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, WriteJson(value)); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Prefs::SetJson(std::string_view key, Json value) { Set(key, std::move(value)); }

void Prefs::DeleteKey(std::string_view key) {
  const auto entry = values.find(key);
  if (entry == values.end()) return;
  values.erase(entry);
  Changed(key);
}

std::uint64_t Prefs::Changes() { return changes; }

bool Prefs::IsOnDisk(std::uint64_t count) {
  // A simulated run can be killed but cannot lose power, so what is in the file is as good as synced there; and the
  // answer may not hang on the speed of the disk or of another thread, so the changes asked about are written here.
  if (repeatable) {
    if (writer.InFile() >= count) return true;
    if (count > handed) HandOver();
    if (!writer.WriteHanded()) writer.Finish(count);
    return writer.InFile() >= count;
  }
  if (writer.OnDisk() >= count) return true;
  if (count > handed) HandOver();
  if (count > hurried) {
    hurried = count;
    writer.Hurry(count);
  }
  return writer.OnDisk() >= count;
}

void Prefs::Save() {
  HandOver();
  writer.Finish(changes);
}

void Prefs::SaveInBackground() { HandOver(); }

void Prefs::WriteHandedOver() {
  if (repeatable) writer.WriteHanded();
}

void Prefs::AwaitWriter() { writer.AwaitWritten(); }

Json Prefs::Written() {
  const Stored stored = writer.ReadBack();
  return Json::Object(stored.values.begin(), stored.values.end());
}

void Prefs::Open(bool repeatable_writes) {
  writer.Close();
  repeatable = repeatable_writes;
  values.clear();
  unsent.clear();
  handed = hurried = changes;
  const fs::path folder = Files::DataFolder();
  RemoveOldDrafts(folder);
  Stored stored = ReadStore(folder);
  if (stored.damaged_snapshot) {
    SetAside(folder / kSnapshot);
    if (stored.has_journal) SetAside(folder / kJournal);
    stored = Stored{};
  } else if (stored.journal == Stored::Journal::Damaged) {
    SetAside(folder / kJournal);
  } else if (stored.journal == Stored::Journal::Torn) {
    Log::Info("the last change to the stored settings was cut short, and is dropped");
  }
  values = stored.values;
  // Later lines may not follow a torn one, nor go on from a journal of another snapshot: the journal starts afresh.
  writer.Open(folder, std::move(stored.values), stored.header, stored.snapshot_bytes,
              !stored.has_snapshot || stored.has_journal, changes);
}

}  // namespace tumblo
