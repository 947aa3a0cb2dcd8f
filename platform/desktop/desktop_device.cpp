/*
 * Describes this computer by its uname and locale variables, and gives it an id that outlasts the
 * run. An id among the given facts wins; otherwise the one in the data folder is read, or made and
 * written there. What cannot be found out keeps its default.
 */
#include "platform/desktop/desktop_device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <random>

#include "engine/io/files.h"

namespace tumblo {
namespace {

constexpr std::size_t kIdDigits = 32;

// The first match wins, so "zh_TW" and "zh_HK" must stand before the bare "zh".
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh", "ChineseSimplified"},
    {"de", "German"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
};

// The id is the key to the player's account, so it comes from the system's entropy and not from the game's seed.
std::string KeptId() {
  const std::filesystem::path file = Files::DataFolder() / "device_id";
  std::string id = Files::Read(file).value_or("");
  if (id.size() == kIdDigits) return id;

  std::random_device entropy;
  // Four numbers of eight hex digits each make the 32 characters that the check above expects of a
  // kept id.
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  // A failed write is let pass: the id holds for this run, and the next one makes another.
  std::ignore = Files::Write(file, id);
  return id;
}

}  // namespace

void DeviceFacts::SetLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view code = name.substr(0, name.find('_'));
  // "de_AT.UTF-8" gives the name "de_AT" and the code "de"; 5 is 2 + 3, so the region is "AT". A
  // bare "de" leaves the region alone.
  if (name.size() == code.size() + 3) region = name.substr(code.size() + 1);
  for (const auto& [key, english_name] : kLanguages) {
    if (key != name && key != code) continue;
    language = english_name;
    return;
  }
}

DeviceFacts DeviceFacts::OfThisComputer() {
  DeviceFacts facts;
  if (utsname system{}; uname(&system) == 0) {
    facts.model = fmt::format("Desktop {}", system.machine);
    facts.operating_system = fmt::format("{} {}", system.sysname, system.release);
  }
  // The order is that of POSIX, where LC_ALL overrides the others; a variable that is set but
  // empty counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (!locale || !*locale) continue;
    facts.SetLocale(locale);
    break;
  }
  return facts;
}

DesktopDevice::DesktopDevice(DeviceFacts given) : facts(std::move(given)) {
  if (facts.id.empty()) facts.id = KeptId();
}

}  // namespace tumblo
