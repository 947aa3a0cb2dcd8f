/*
 * Builds the app from its parsed options and joins the layers. The settings and the game come
 * first, then the engine, then a local server if the settings name none, the platform, and last
 * the launcher scene, which needs all of these. On a simulated run a single clock object gives the
 * engine its calendar time, and Frame moves that clock along with the engine.
 */
#include "app/application.h"

#include "app/settings_file.h"
#include "balldrop/ball_drop_game.h"
#include "engine/io/web.h"
#include "engine/scene/scene.h"
#include "framework/config/game_config.h"
#include "online/carried/socket/message.h"
#include "wordgame/common/tip.h"
#include "wordgame/word_game.h"

namespace tumblo {
namespace {

// Reads the settings first, so that a bad file is refused before a window opens.
std::unique_ptr<Game> PrepareGame(const Options& options) {
  if (!options.settings.empty()) GameConfig::settings = ReadSettingsFile(options.settings);
  if (options.game == GameKind::Words) return std::make_unique<WordGame>();
  return std::make_unique<BallDropGame>();
}

}  // namespace

Application::Application(const Options& options)
    : simulated_clock_(options.simulated ? std::make_unique<SimulatedClock>(options.data_dir) : nullptr),
      game_(PrepareGame(options)),
      engine_({.display = {.title = "Tumblo", .size = options.window, .headless = options.simulated},
               .data_folder = options.data_dir,
               .seed = options.seed,
               .wall_clock = WallClockSource(),
               .simulated = options.simulated}) {
  // Written at once, so that the folder keeps its starting moment even if a later step here throws
  // and the destructor never runs.
  if (simulated_clock_) simulated_clock_->Save();

  const Settings& settings = GameConfig::settings;
  // StartServer fills in the same global settings that this reference names, so the certificate
  // test has to come after it to cover the local server too.
  if (settings.server.base_url.empty()) StartServer(options);
  if (!settings.server.ca_file.empty()) Web::TrustFor(Web::HostOf(settings.server.base_url), settings.server.ca_file);

  Message::ShowTip = [](std::string_view message) { Tip::getInstance()->SetMsg(message, {}, true); };
  platform_ = std::make_unique<DesktopPlatform>(options.simulated);
  platform_->device.facts.package_id = settings.store.package_id;
  Scene::Load(game_->LauncherScene());
}

void Application::StartServer(const Options& options) {
  // The server asks WallClock and not the system clock, so that its calendar agrees with the app's
  // on simulated time.
  const auto clock = [] {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(WallClock::UtcMillis()));
  };
  server_.emplace(
      server::LocalServer::Options{.data_folder = options.data_dir / "server", .clock = clock, .seed = options.seed});

  const server::ClientSettings& local = server_->Settings();
  Web::RouteToLoopback(local.host, local.port);
  Settings& settings = GameConfig::settings;
  settings.server = {local.base_url, local.ca_file, local.key, local.iv};
  settings.upload.token = local.upload_token;
  // A dictionary named in the settings keeps its own key.
  if (settings.dictionary.base_url.empty()) settings.dictionary.key = local.dictionary_key;
}

Application::~Application() {
  if (simulated_clock_) simulated_clock_->Save();
}

void Application::Frame() {
  // The clock moves first, so the frame already sees the time at its end. In real time this does
  // nothing.
  SkipWallClock(Time::kFixedStep);
  engine_.Frame();
}

void Application::SkipWallClock(double seconds) {
  if (simulated_clock_) simulated_clock_->Advance(seconds);
}

WallClock::Source Application::WallClockSource() const {
  if (!simulated_clock_) return {};
  // The bare pointer relies on simulated_clock_ being declared before engine_, and so destroyed
  // after it.
  return [clock = simulated_clock_.get()] { return clock->UtcMillis(); };
}

}  // namespace tumblo
