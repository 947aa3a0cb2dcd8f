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
std::future<bool> writing;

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

void Prefs::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Prefs::Save() {
  if (writing.valid() && !writing.get()) changed = true;
  if (changed) changed = !Files::Write(StoreFile(), StoreText());
}

void Prefs::SaveInBackground() {
  if (!changed || (writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) return;
  changed = false;
  writing =
      std::async(std::launch::async, [file = StoreFile(), text = StoreText()] { return Files::Write(file, text); });
}

void Prefs::Open() {
  values.clear();
  changed = false;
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
