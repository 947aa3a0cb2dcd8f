/*
 * Runs the launch as a small state machine. OnStart prepares the device, the shared parameters,
 * sound and pools, then starts NetCheck, which holds the state at Waiting until a network is
 * found. From there OnUpdate takes one step a frame: the SDKs, then the main loop and the login,
 * then the loop's own updates. A failure of the loop leads to Error, which quits.
 */
#include "framework/startup/launcher.h"

#include "engine/engine.h"
#include "engine/io/prefs.h"
#include "framework/config/stored_keys.h"
#include "framework/resources/pool_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/startup/game_setting.h"
#include "framework/startup/launcher_tools.h"
#include "framework/startup/main_looper.h"
#include "framework/startup/phone_info.h"

namespace tumblo {
namespace {

constexpr float netWait = 2;

}  // namespace

TEMPLATE_COMPONENT(Launcher);

void Launcher::OnStart() {
  // This comes before SetCommonParam, which reads the version back through PhoneInfo. SettingGame
  // also goes first, as it stores the device facts that SetCommonParam looks up in Prefs.
  PlayZone::AppVersion = Device::Instance().AppVersion();
  GameSetting::SettingGame();
  LauncherTools::Init();
  SetCommonParam();
  SoundManager::inst().Register(Object());
  PoolManager::Instance().InitPoolParent();
  Game::Current().OnLaunch();
  StartRoutine(this, NetCheck());
}

void Launcher::SetCommonParam() {
  PlayZone::BaseParam = {
      .uid = Prefs::GetInt(stored::kServerId),
      .appVersion = PhoneInfo::GetAppVersion(),
      .platform = Prefs::GetString(stored::kPlatform, PhoneInfo::GetPlatform()),
      .country = PhoneInfo::GetCountry(),
      .language = PhoneInfo::GetLanguage(),
      .deviceId = Prefs::GetString(stored::kDeviceId, PhoneInfo::GetDeviceId()),
      .accessType = PhoneInfo::GetAccessType(),
      .phone = Prefs::GetString(stored::kPhone, PhoneInfo::GetPhone()),
      .system = PhoneInfo::GetSystem(),
      .accessToken = Prefs::GetString(stored::kServerToken),
  };
}

Routine Launcher::NetCheck() {
  Looper::Log("NetCheck--->");
  // The wait comes before the test, so even a connected device spends netWait seconds here, and an
  // offline one is asked again at that interval.
  do {
    co_await Seconds(netWait);
  } while (Device::Instance().Network() == Reachability::None);

  // The network may have changed since OnStart filled in BaseParam, so its type is read again
  // before the JSON is built.
  PlayZone::BaseParam.accessType = PhoneInfo::GetAccessType();
  PlayZone::BuildCommonJSON();
  Game::Current().OnNetworkFound();
  mState = EnumState::SDKInit;
}

void Launcher::OnUpdate() {
  switch (mState) {
    case EnumState::Waiting:
      break;
    case EnumState::SDKInit:
      // The state moves on before the call, so StartSdks is not run again on the next frame.
      mState = EnumState::LooperInit;
      Game::Current().StartSdks();
      break;
    case EnumState::LooperInit:
      mLooper = std::make_unique<MainLooper>();
      mState = mLooper->Init() ? EnumState::MainLooper : EnumState::Error;
      DoLogin();
      break;
    case EnumState::MainLooper:
      if (!mLooper->Update()) mState = EnumState::Error;
      break;
    case EnumState::Error:
      ExitGame();
      break;
  }
}

void Launcher::DoLogin() {
  PlayZone::IPHONE_ISBangsScreen = false;
  // Every new version logs in afresh.
  const bool reusable = Prefs::HasKey(stored::kServerToken) && Prefs::HasKey(stored::kAppVersion) &&
                        Prefs::GetString(stored::kAppVersion) == PlayZone::AppVersion;
  Game::Current().LogIn(reusable);
}

void Launcher::ExitGame() { Engine::Quit(); }

void Launcher::NetWorkErrorTip(bool tryAgain) {
  if (!tryAgain) ExitGame();
}

void Launcher::OnQuit() {
  // There is no looper until the LooperInit step, so quitting earlier skips OnExit.
  if (mLooper) mLooper->Exit();
}

}  // namespace tumblo
