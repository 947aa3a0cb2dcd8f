#include "engine/io/prefs.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "protocol/record.h"

namespace tumblo {
namespace {

std::map<std::string, Json, std::less<>> values;
bool changed = false;
std::uint64_t changes = 0;  // made since the store was opened
std::uint64_t written = 0;  // of those, how many are on disk
bool repeatable = false;

// One thread, kept for the whole run, writes the store. A thread started for each write cost a frame of play about as
// much as the rest of it, now that the store changes in most frames of play.
class Writer {
 public:
  // Hands over a write; the caller makes sure that none is under way.
  void Start(std::filesystem::path file, std::string text, std::uint64_t covers) {
    {
      const std::scoped_lock lock(mutex_);
      job_ = Job{std::move(file), std::move(text)};
      busy_ = true;
      covers_ = covers;
      if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }
    wake_.notify_one();
  }

  // Whether no write is under way, after waiting for it if told to; a finished one is handed to `take` once.
  template <class Take>
  bool Idle(bool wait, const Take& take) {
    std::unique_lock lock(mutex_);
    if (wait) finished_.wait(lock, [this] { return !busy_; });
    if (busy_) return false;
    if (std::exchange(unread_, false)) take(succeeded_, covers_);
    return true;
  }

  // Finishes the write under way. The stop is asked for under the lock, so that the thread cannot miss it.
  ~Writer() {
    if (!thread_.joinable()) return;
    {
      const std::scoped_lock lock(mutex_);
      thread_.request_stop();
    }
    wake_.notify_one();
  }

 private:
  struct Job {
    std::filesystem::path file;
    std::string text;
  };

  void Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return job_.has_value() || stop.stop_requested(); });
      if (!job_) return;
      const Job job = *std::exchange(job_, std::nullopt);
      lock.unlock();
      const bool succeeded = Files::Write(job.file, job.text);
      lock.lock();
      succeeded_ = succeeded;
      unread_ = true;
      busy_ = false;
      finished_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::optional<Job> job_;
  bool busy_ = false;    // from the hand-over to the end of the write
  bool unread_ = false;  // a write has finished, and the store has not heard how
  bool succeeded_ = false;
  std::uint64_t covers_ = 0;
  std::jthread thread_;
};

Writer writer;

std::filesystem::path StoreFile() { return Files::DataFolder() / "prefs.json"; }

std::string StoreText() { return Json(Json::Object(values.begin(), values.end())).Dump(); }

template <class T>
T Get(std::string_view key, T fallback) {
  const auto entry = values.find(key);
  T value{};
  return entry != values.end() && ReadJson(entry->second, value) ? value : fallback;
}

void Set(std::string_view key, Json value) {
  Json& stored = values[std::string(key)];
  if (stored == value) return;
  stored = std::move(value);
  changed = true;
  ++changes;
}

// Returns false while the write is still under way, unless told to wait for it.
bool TakeFinishedWrite(bool wait) {
  return writer.Idle(wait, [](bool succeeded, std::uint64_t covers) {
    if (succeeded) {
      written = std::max(written, covers);
    } else {
      changed = true;
    }
  });
}

// Once no write is under way.
void StartWrite() {
  changed = false;
  writer.Start(StoreFile(), StoreText(), changes);
}

void SetAside(const std::filesystem::path& damaged) {
  std::error_code error;
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", damaged.string(), number);
  }
  std::filesystem::rename(damaged, aside, error);
  if (error) throw std::runtime_error(fmt::format("{} is damaged and cannot be set aside", damaged.string()));
  Log::Warning("the stored settings were damaged; they are kept as {}", aside.string());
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
  if (values.erase(std::string(key)) == 0) return;
  changed = true;
  ++changes;
}

std::uint64_t Prefs::Changes() { return changes; }

bool Prefs::IsOnDisk(std::uint64_t count) {
  if (written >= count) return true;
  TakeFinishedWrite(repeatable);
  // On simulated time the answer may not hang on the speed of the disk, so the write is made and waited for. Only
  // this waits: the write after each frame does not.
  if (repeatable && written < count && changed) {
    StartWrite();
    TakeFinishedWrite(true);
  }
  return written >= count;
}

void Prefs::Save() {
  TakeFinishedWrite(true);
  if (!changed) return;
  changed = !Files::Write(StoreFile(), StoreText());
  if (!changed) written = changes;
}

void Prefs::SaveInBackground() {
  if (changed && TakeFinishedWrite(false)) StartWrite();
}

void Prefs::Open(bool repeatable_writes) {
  repeatable = repeatable_writes;
  values.clear();
  changed = false;
  written = changes;
  std::error_code error;
  if (!std::filesystem::exists(StoreFile(), error)) return;
  const auto stored = FromJson<TextMap<Json>>(Files::Read(StoreFile()).value_or(""));
  if (stored) {
    values.insert(stored->begin(), stored->end());
  } else {
    SetAside(StoreFile());
  }
}

}  // namespace tumblo
