#include "framework/startup/game_setting.h"

#include "engine/engine.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "framework/config/stored_keys.h"
#include "framework/core/looper.h"
#include "framework/startup/phone_info.h"

namespace tumblo {
namespace {

void StoreOnce(std::string_view key, std::string_view value) {
  if (!Prefs::HasKey(key)) Prefs::SetString(key, value);
}

}  // namespace

void GameSetting::SettingGame() {
  // The engine knows no other orientation than portrait, and only one pointer.
  Display::SetKeepAwake(true);
  Engine::SetTargetFrameRate(60);
  PlayZone::GoogleAppScore = fmt::format("{}/store/apps/details?id={}", GameConfig::settings.pages.store,
                                         Web::PercentEncode(Device::Instance().PackageId()));
  Looper::Log("{}", PlayZone::GoogleAppScore);
  SetPhoneInfo();
  GameConfig::GameEndHeight = GetGameScreenHeight(Display::Size());
}

void GameSetting::SetPhoneInfo() {
  StoreOnce(stored::kDeviceId, PhoneInfo::GetDeviceId());
  StoreOnce(stored::kPhone, PhoneInfo::GetPhone());
  StoreOnce(stored::kPlatform, PhoneInfo::GetPlatform());
}

int GameSetting::GetGameScreenHeight(PixelSize screen) {
  // The boards are laid out from the result of exactly these single-precision steps: do not simplify them.
  constexpr float kBaseHeight = GameConfig::GameBaseHeight;
  const float scale = GameConfig::GameBaseWidth / static_cast<float>(screen.width);
  return static_cast<int>(kBaseHeight - scale * (kBaseHeight / scale - static_cast<float>(screen.height)));
}

}  // namespace tumblo
