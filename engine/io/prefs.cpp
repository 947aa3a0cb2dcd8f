#include "engine/io/prefs.h"

#include <future>
#include <map>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "protocol/record.h"

namespace tumblo {
namespace {

std::map<std::string, Json, std::less<>> values;
bool changed = false;
std::uint64_t changes = 0;  // made since the store was opened
std::uint64_t written = 0;  // of those, how many are on disk
std::future<bool> writing;
std::uint64_t changes_writing = 0;  // what the write under way covers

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
  if (!writing.valid()) return true;
  if (!wait && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  if (writing.get()) {
    written = std::max(written, changes_writing);
  } else {
    changed = true;
  }
  return true;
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

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, WriteJson(value)); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Prefs::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key)) == 0) return;
  changed = true;
  ++changes;
}

std::uint64_t Prefs::Changes() { return changes; }

std::uint64_t Prefs::Written() { return written; }

void Prefs::Save() {
  TakeFinishedWrite(true);
  if (!changed) return;
  changed = !Files::Write(StoreFile(), StoreText());
  if (!changed) written = changes;
}

void Prefs::SaveInBackground() {
  if (!changed || !TakeFinishedWrite(false)) return;
  changed = false;
  changes_writing = changes;
  writing =
      std::async(std::launch::async, [file = StoreFile(), text = StoreText()] { return Files::Write(file, text); });
}

void Prefs::NoteFinishedWrite(bool wait) { TakeFinishedWrite(wait); }

void Prefs::Open() {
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
