#include "engine/io/prefs.h"

#include <fcntl.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/files.h"
#include "protocol/record.h"

namespace tumblo {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, Json, std::less<>>;

// The store is a snapshot of all of it, and a journal of what changed since, in records of one line each: a number,
// an object of keys with their new values (null for a key deleted), and a check of the two. Each frame that changes
// the store adds a record to the journal, numbered one after the last; the snapshot is a record of all the values,
// numbered as the last record that it takes in. So a journal's records that the snapshot has taken in are told by
// their numbers, whatever the two files' bytes, and a record that fails its check is damage, never data.
constexpr const char* kSnapshot = "prefs.json";
constexpr const char* kJournal = "prefs.log";

// A frame's record goes to the journal at the end of the frame, on the main thread: a write to memory that the system
// keeps for the file, so a kill loses nothing that a finished frame changed. Making it last through a power cut takes
// a sync, which the store's own thread makes, as a sync after each frame would cost more than the rest of the frame.
// What nobody waits for is synced twice a second; a kept request waits to be sent until it is synced, so asking about
// it brings the next sync to a tenth of a second after the last. A steady stream of requests then makes ten a second.
constexpr double kSyncEvery = 0.5;
constexpr double kHurriedSyncEvery = 0.1;
// Once the journal has grown past this, and past the snapshot, a fresh snapshot takes the place of the sync: a start
// then reads little more than the store itself.
constexpr std::size_t kJournalBytes = 256 * 1024;
// What a sync or a snapshot takes on simulated time.
constexpr double kSimulatedDiskSeconds = 0.05;

std::uint64_t CheckOf(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  return hash;
}

// FNV-1a changes with any one byte that changes, and with most other damage.
std::string RecordOf(std::uint64_t number, std::string_view changes) {
  const std::string body = fmt::format("{} {}", number, changes);
  return fmt::format("{} {:016x}\n", body, CheckOf(body));
}

struct Record {
  std::uint64_t number = 0;
  Json changes;  // an object
};

// A line without its end; nothing where its check fails or it cannot be read.
std::optional<Record> ReadRecord(std::string_view line) {
  const std::size_t number_end = line.find(' ');
  const std::size_t check_start = line.rfind(' ');
  if (number_end == line.npos || check_start <= number_end) return std::nullopt;
  const std::string_view body = line.substr(0, check_start);
  const std::string_view check = line.substr(check_start + 1);
  std::uint64_t stated = 0;
  Record record;
  if (check.size() != 16 || std::from_chars(check.begin(), check.end(), stated, 16).ptr != check.end() ||
      stated != CheckOf(body) ||
      std::from_chars(body.begin(), body.begin() + number_end, record.number).ptr != body.begin() + number_end) {
    return std::nullopt;
  }
  std::optional<Json> changes = Json::Parse(body.substr(number_end + 1));
  if (!changes || !changes->As<Json::Object>()) return std::nullopt;
  record.changes = std::move(*changes);
  return record;
}

void Apply(const Json& changes, Values& values) {
  for (const auto& [key, value] : *changes.As<Json::Object>()) {
    if (value.IsNull()) {
      values.erase(key);
    } else {
      values.insert_or_assign(key, value);
    }
  }
}

std::string SnapshotText(std::uint64_t number, const Values& values) {
  return RecordOf(number, Json(Json::Object(values.begin(), values.end())).Dump());
}

// What the folder holds, as Open reads it.
struct Stored {
  enum class Snapshot { None, Whole, Damaged };

  Values values;
  std::uint64_t number = 0;  // of the last record taken in
  Snapshot snapshot = Snapshot::None;
  std::size_t snapshot_bytes = 0;
  bool has_journal = false;
  std::size_t journal_bytes = 0;
  // Whether the journal can go on as it is: it is of this kind, and all of it was taken in.
  bool journal_goes_on = true;
  bool journal_damaged = false;    // it held what could not be used, so a copy is kept
  std::vector<std::string> flaws;  // what was wrong, for the warning
};

// The kind that the store had before its records were numbered and checked: the snapshot a plain object, and the
// journal's first line a hash of the snapshot's bytes, each line after it an object of changes.
std::string OldHeaderOf(std::string_view snapshot) { return fmt::format("\"{:016x}\"\n", CheckOf(snapshot)); }

void ReadOldJournal(std::string_view journal, std::string_view snapshot, Stored& stored) {
  stored.journal_goes_on = false;
  const std::string header = OldHeaderOf(snapshot);
  if (!journal.starts_with(header)) {
    stored.journal_damaged = true;
    return stored.flaws.push_back("the journal is not of this snapshot");
  }
  journal.remove_prefix(header.size());
  while (!journal.empty()) {
    const std::size_t end = journal.find('\n');
    const std::optional<Json> line = end == journal.npos ? std::nullopt : Json::Parse(journal.substr(0, end));
    if (!line || !line->As<Json::Object>()) {
      stored.journal_damaged = true;
      return stored.flaws.push_back("a line of the journal cannot be read");
    }
    Apply(*line, stored.values);
    journal.remove_prefix(end + 1);
  }
}

// Records that the snapshot has taken in are passed over. Those after it should follow on, one number after
// another; one that does not is taken in all the same, as each holds whole values, and the gap is told.
void ReadJournal(std::string_view journal, Stored& stored) {
  const std::uint64_t base = stored.number;
  bool gap = false, backwards = false;
  int damaged = 0;
  while (!journal.empty()) {
    const std::size_t end = journal.find('\n');
    if (end == journal.npos) {
      stored.flaws.push_back("the journal's last record was cut short");
      stored.journal_damaged = true;
      break;
    }
    std::optional<Record> record = ReadRecord(journal.substr(0, end));
    journal.remove_prefix(end + 1);
    if (!record) {
      ++damaged;
    } else if (record->number <= base) {
      continue;
    } else if (record->number <= stored.number) {
      backwards = true;
    } else {
      gap = gap || record->number != stored.number + 1;
      stored.number = record->number;
      Apply(record->changes, stored.values);
    }
  }
  if (damaged > 0) stored.flaws.push_back(fmt::format("{} of the journal's records failed their check", damaged));
  if (backwards) stored.flaws.push_back("records of the journal came out of order");
  if (gap) stored.flaws.push_back("records between the snapshot and the journal are missing");
  stored.journal_damaged = stored.journal_damaged || damaged > 0 || backwards;
  stored.journal_goes_on = !stored.journal_damaged && !gap;
}

Stored ReadStore(const fs::path& folder) {
  Stored stored;
  std::error_code error;
  std::string snapshot;
  if (fs::exists(folder / kSnapshot, error)) {
    snapshot = Files::Read(folder / kSnapshot).value_or("");
    stored.snapshot_bytes = snapshot.size();
    stored.snapshot = Stored::Snapshot::Damaged;
    if (snapshot.starts_with('{')) {
      if (auto values = FromJson<TextMap<Json>>(snapshot)) {
        stored.values.insert(std::make_move_iterator(values->begin()), std::make_move_iterator(values->end()));
        stored.snapshot = Stored::Snapshot::Whole;
      }
    } else if (snapshot.ends_with('\n')) {
      if (std::optional<Record> record = ReadRecord(std::string_view(snapshot).substr(0, snapshot.size() - 1))) {
        stored.number = record->number;
        Apply(record->changes, stored.values);
        stored.snapshot = Stored::Snapshot::Whole;
      }
    }
    if (stored.snapshot == Stored::Snapshot::Damaged) stored.flaws.push_back("the snapshot failed its check");
  }
  stored.has_journal = fs::exists(folder / kJournal, error);
  if (stored.has_journal) {
    const std::string journal = Files::Read(folder / kJournal).value_or("");
    stored.journal_bytes = journal.size();
    if (journal.starts_with('"')) {
      ReadOldJournal(journal, snapshot, stored);
    } else {
      ReadJournal(journal, stored);
    }
  }
  return stored;
}

// Another name beside it, with a warning: never removed.
void SetAside(const fs::path& file, bool copy) {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  if (copy) {
    fs::copy_file(file, aside, error);
  } else {
    fs::rename(file, aside, error);
  }
  if (error) throw std::runtime_error(fmt::format("{} is damaged and cannot be set aside", file.string()));
  Log::Warning("the stored settings were damaged; {} is kept as {}", file.filename().string(), aside.string());
}

// The journal's files, and the thread that syncs them and writes the snapshot. The main thread adds the records;
// one lock guards all that the two share, and is never held while the thread waits for the disk.
class Store {
 public:
  // Takes over the folder, whose contents are read and may have been folded into a fresh snapshot already; nothing
  // may be under way (see Close).
  // What was read counts as on disk, as the first `base` changes; so it is synced here, with the folder that lists
  // it, where it may still be in the system's memory only, after a kill.
  void Open(fs::path folder, const Stored& stored, bool journal_broken, bool simulated, std::uint64_t base) {
    const std::scoped_lock lock(mutex_);
    folder_ = std::move(folder);
    mirror_ = stored.values;
    number_ = stored.number;
    snapshot_bytes_ = stored.snapshot_bytes;
    journal_bytes_ = stored.has_journal ? stored.journal_bytes : 0;
    journal_listed_ = stored.has_journal;
    broken_ = journal_broken;
    simulated_ = simulated;
    queue_.clear();
    appended_ = on_disk_ = hurried_ = base;
    last_try_ = -kSyncEvery;
    if (stored.has_journal && !broken_) {
      journal_ = FileSystem::Used().Open(folder_ / kJournal, O_WRONLY | O_APPEND);
      broken_ = journal_ < 0 || FileSystem::Used().SyncData(journal_) != 0;
      if (broken_) Failed("cannot sync");
    }
    if (!broken_ && (stored.has_journal || stored.snapshot == Stored::Snapshot::Whole)) {
      broken_ = !Files::SyncFolder(folder_);
    }
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  // Makes all that was added last through a power cut, if it can, and lets go of the folder's files.
  void Close(std::uint64_t covers) {
    if (folder_.empty()) return;
    Settle(covers, false);
    const std::scoped_lock lock(mutex_);
    CloseJournal();
    folder_.clear();
  }

  // Adds the record of a frame's changes, which bring the count of changes to `covers`. Where the journal is in
  // doubt, it waits for the next snapshot instead.
  void Add(std::string changes, std::uint64_t covers) {
    std::unique_lock lock(mutex_);
    if (folder_.empty()) return;
    ++number_;
    if (!broken_) {
      const std::string record = RecordOf(number_, changes);
      // All that came before is in the snapshot, so what the name may still hold can go.
      if (journal_ < 0) {
        journal_ = FileSystem::Used().Open(folder_ / kJournal, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND);
        journal_listed_ = false;
        broken_ = journal_ < 0;
      }
      broken_ = broken_ || !FileSystem::Used().WriteAll(journal_, record);
      if (broken_) {
        Log::Warning("cannot write {}: {}", (folder_ / kJournal).string(), std::strerror(errno));
      } else {
        journal_bytes_ += record.size();
        appended_ = covers;
      }
    }
    queue_.push_back({std::move(changes), number_, covers});
  }

  // At the end of a frame: takes in what the sync or snapshot under way has made last, once it has ended, and starts
  // the next that is due by the engine's clock. Frames come in whole steps, and what is due starts in the step that
  // reaches its time. On real time the frame never waits for the disk. On simulated time a sync or a snapshot is
  // taken to end kSimulatedDiskSeconds after it started, and the frame that reaches that time waits for it if it
  // has not: so a run repeats exactly, and the main thread seldom sleeps.
  void Pace(double now) {
    std::unique_lock lock(mutex_);
    if (job_ && !simulated_ && job_->ended) TakeJob();
    if (job_ && simulated_ && now + 1e-6 >= job_->started + kSimulatedDiskSeconds) AwaitJob(lock);
    if (job_ || now + 1e-6 < last_try_ + (hurried_ > on_disk_ ? kHurriedSyncEvery : kSyncEvery)) return;
    if (StartJob(false, now)) last_try_ = now;
  }

  // Whether the changes up to there are on disk; asking brings the next sync closer.
  bool OnDisk(std::uint64_t covers) {
    const std::scoped_lock lock(mutex_);
    hurried_ = std::max(hurried_, covers);
    return on_disk_ >= covers;
  }

  // Makes what was added up to there last through a power cut, now, and waits for it; with `snapshot`, in a fresh
  // snapshot that takes in the whole journal.
  void Settle(std::uint64_t covers, bool snapshot) {
    std::unique_lock lock(mutex_);
    AwaitJob(lock);
    if (on_disk_ >= covers && !(snapshot && (journal_bytes_ > 0 || !queue_.empty()))) return;
    if (StartJob(snapshot, last_try_)) AwaitJob(lock);
  }

  void AwaitJob() {
    std::unique_lock lock(mutex_);
    AwaitJob(lock);
  }

  // Safe on any thread; never sees a record half added, nor a journal half replaced.
  Stored ReadBack() {
    const std::scoped_lock lock(mutex_);
    return folder_.empty() ? Stored{} : ReadStore(folder_);
  }

 private:
  struct Added {
    std::string changes;
    std::uint64_t number, covers;
  };
  struct Job {
    bool snapshot;
    std::uint64_t number, covers;  // of the last record that it is for
    double started;                // on the engine's clock
    bool ended = false, done = false;
  };

  // Waits for the job under way, if there is one, and takes in what it made last.
  void AwaitJob(std::unique_lock<std::mutex>& lock) {
    done_.wait(lock, [&] { return !job_ || job_->ended; });
    if (job_) TakeJob();
  }

  // Under the lock, once the job has ended.
  void TakeJob() {
    if (job_->done) on_disk_ = std::max(on_disk_, job_->covers);
    job_.reset();
  }

  // Under the lock. False where there is nothing to do.
  bool StartJob(bool snapshot, double now) {
    snapshot = snapshot || broken_ || journal_bytes_ > std::max(kJournalBytes, snapshot_bytes_);
    const std::uint64_t covers = snapshot && !queue_.empty() ? queue_.back().covers : appended_;
    if (!snapshot && covers <= on_disk_) return false;
    job_ = Job{snapshot, number_, covers, now};
    wake_.notify_one();
    return true;
  }

  void Run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, stop, [&] { return job_ && !job_->ended; });
      if (stop.stop_requested()) return;
      const Job job = *job_;
      const bool done = job.snapshot ? WriteSnapshot(lock, job) : SyncJournal(lock);
      job_->ended = true;
      job_->done = done;
      done_.notify_all();
    }
  }

  // With the lock held on entry and on return, but not while the disk is waited for. The records up to the job's
  // were added before it started, to the journal that is open.
  bool SyncJournal(std::unique_lock<std::mutex>& lock) {
    const int journal = journal_;
    const bool listed = journal_listed_;
    const fs::path folder = folder_;
    if (journal < 0) return true;
    lock.unlock();
    // A new file is only found after a power cut once its folder lists it.
    const bool synced = FileSystem::Used().SyncData(journal) == 0 || Failed("cannot sync");
    const bool found = synced && (listed || Files::SyncFolder(folder));
    lock.lock();
    journal_listed_ = journal_listed_ || found;
    return found;
  }

  bool Failed(std::string_view what) {
    Log::Warning("{} {}: {}", what, (folder_ / kJournal).string(), std::strerror(errno));
    return false;
  }

  // Writes the snapshot of the records up to the job's, then starts a journal of those that came after. Until the
  // snapshot is on disk, the old journal goes on as it is: it holds all of those records.
  bool WriteSnapshot(std::unique_lock<std::mutex>& lock, const Job& job) {
    std::deque<Added> taken;
    while (!queue_.empty() && queue_.front().number <= job.number) {
      taken.push_back(std::move(queue_.front()));
      queue_.pop_front();
    }
    const fs::path folder = folder_;
    lock.unlock();
    for (const Added& added : taken) Apply(*Json::Parse(added.changes), mirror_);
    const std::string text = SnapshotText(job.number, mirror_);
    const Files::Written written = Files::Replace(folder / kSnapshot, text);
    lock.lock();
    if (written != Files::Written::OnDisk) {
      // The records stay for the next try.
      queue_.insert(queue_.begin(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
      return false;
    }
    snapshot_bytes_ = text.size();
    StartJournal();
    return true;
  }

  // Under the lock: a journal of the records that the snapshot does not hold takes the place of the old one.
  void StartJournal() {
    FileSystem& system = FileSystem::Used();
    std::string records;
    for (const Added& added : queue_) records += RecordOf(added.number, added.changes);
    fs::path draft;
    const int journal = Files::OpenDraft(folder_ / kJournal, draft);
    if (journal < 0 || !system.WriteAll(journal, records) || system.Rename(draft, folder_ / kJournal) != 0) {
      Failed("cannot start");
      if (journal >= 0) {
        system.Close(journal);
        system.Unlink(draft);
      }
      return;
    }
    CloseJournal();
    journal_ = journal;
    journal_bytes_ = records.size();
    journal_listed_ = false;
    broken_ = false;
    if (!queue_.empty()) appended_ = queue_.back().covers;
  }

  // Under the lock.
  void CloseJournal() {
    if (journal_ >= 0) FileSystem::Used().Close(std::exchange(journal_, -1));
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  // Under mutex_.
  fs::path folder_;
  bool simulated_ = false;
  int journal_ = -1;
  std::size_t journal_bytes_ = 0, snapshot_bytes_ = 0;
  bool journal_listed_ = false;  // its folder has been synced since it was made
  bool broken_ = false;          // a write to the journal failed: nothing more is added until a snapshot replaces it
  std::uint64_t number_ = 0;     // of the last record added
  // Counts of changes: those in the journal, those on disk, and the most that a caller has waited for.
  std::uint64_t appended_ = 0, on_disk_ = 0, hurried_ = 0;
  double last_try_ = 0;  // on the engine's clock, when the last sync or snapshot started
  std::optional<Job> job_;
  std::deque<Added> queue_;  // the records that the snapshot has yet to take in
  // The thread's own: the values as of the last snapshot.
  Values mirror_;

  std::jthread thread_;
};

Values values;
std::set<std::string, std::less<>> unsent;  // the keys changed since the last record
std::uint64_t changes = 0;                  // made since the process started
Store store;

template <class T>
T Get(std::string_view key, T fallback) {
  const auto entry = values.find(key);
  T value{};
  return entry != values.end() && ReadJson(entry->second, value) ? value : fallback;
}

void Changed(std::string_view key) {
  ++changes;
  if (!unsent.contains(key)) unsent.emplace(key);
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

// The record is of the changed keys alone.
void AddRecord() {
  if (unsent.empty()) return;
  Json::Object batch;
  batch.reserve(unsent.size());
  while (!unsent.empty()) {
    auto key = unsent.extract(unsent.begin());
    const auto entry = values.find(key.value());
    batch.emplace_back(std::move(key.value()), entry != values.end() ? entry->second : Json());
  }
  store.Add(Json(std::move(batch)).Dump(), changes);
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
bool Prefs::IsOnDisk(std::uint64_t count) { return store.OnDisk(count); }

void Prefs::Save() {
  AddRecord();
  store.Settle(changes, true);
}

void Prefs::AwaitThread() { store.AwaitJob(); }

void Prefs::FinishFrame(double now) {
  AddRecord();
  store.Pace(now);
}

Json Prefs::Written() {
  const Stored stored = store.ReadBack();
  return Json::Object(stored.values.begin(), stored.values.end());
}

void Prefs::Open(bool simulated) {
  AddRecord();
  store.Close(changes);
  values.clear();
  const fs::path folder = Files::DataFolder();
  Stored stored = ReadStore(folder);
  if (!stored.flaws.empty()) {
    Log::Warning("the stored settings were damaged ({}); what is whole is kept", fmt::join(stored.flaws, "; "));
  }
  if (stored.journal_damaged) SetAside(folder / kJournal, true);
  if (stored.snapshot == Stored::Snapshot::Damaged) SetAside(folder / kSnapshot, false);
  // A journal that cannot go on as it is gives way to a fresh snapshot of all that was read, and a journal after it.
  // Until the snapshot is on disk, the old journal stays as it was, and takes no more records.
  const bool fold = stored.has_journal && !stored.journal_goes_on;
  bool broken = false;
  if (fold) {
    const std::string text = SnapshotText(stored.number, stored.values);
    broken = Files::Replace(folder / kSnapshot, text) != Files::Written::OnDisk;
    if (!broken) {
      FileSystem::Used().Unlink(folder / kJournal);
      stored.snapshot_bytes = text.size();
      stored.has_journal = false;
    }
  }
  values = stored.values;
  store.Open(folder, stored, broken, simulated, changes);
}

}  // namespace tumblo
