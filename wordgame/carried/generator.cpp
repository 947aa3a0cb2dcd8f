/*
 * Tries out the login reply, event reporting, downloads, bundles, file writing and a timer, and
 * logs most results. The one fixed chain starts at HttpLoginCallBack, which stores the player's
 * uid and calls DoEventReport, whose answer arrives in ReportCallBack. The other methods stand
 * alone, and the routines hand their results to the caller's callback or to the log.
 */
#include "wordgame/carried/generator.h"

#include <fmt/chrono.h>

#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "engine/scene/node.h"
#include "framework/carried/ab_loader.h"
#include "framework/config/game_config.h"
#include "framework/core/secrets.h"
#include "online/http/http_client.h"
#include "online/http/request.h"
#include "protocol/account.h"
#include "protocol/events.h"

namespace tumblo {
namespace {

constexpr int kTestEvents = 10;
constexpr char kTimer[] = "DoTimerCall";

}  // namespace

TEMPLATE_COMPONENT(Generator);

void Generator::HttpLoginCallBack(bool isSuccess, const std::string& loginInfo) {
  Log::Info("{}", isSuccess ? MaskJson(loginInfo) : loginInfo);
  // A refused or unreadable login ends here: uid keeps its earlier value and no events are sent.
  const Outcome<PlayerInfo> login = Request<PlayerInfo>::Judge(isSuccess, loginInfo);
  if (!login.Ok()) return;
  uid = login.data.uid;
  DoEventReport();
}

// Uses whatever uid holds, which is 0 before a login.
void Generator::DoEventReport() {
  const DeveloperSettings& test = GameConfig::settings.developer;
  const std::int64_t now = WallClock::UtcMillis();
  EventBody batch{.commonParam = {.uid = uid,
                                  .appVersion = "1.0.0",
                                  .platform = "android",
                                  .country = "US",
                                  .language = "en",
                                  .deviceId = test.device_id,
                                  .accessType = "4g",
                                  .phone = test.phone,
                                  .system = "7.0"}};
  for (int i = 0; i < kTestEvents; ++i) {
    batch.events.push_back({.userTimestamp = now,
                            .eventType = fmt::format("quenlo_Test_{}", i),
                            .today = fmt::format("{:%Y-%m-%d}", fmt::localtime(std::time_t{now / 1000})),
                            .placementId = test.placement_id});
  }
  HTTPClient::Instance()->Post("/event/report", ToJson(batch), {this, &Generator::ReportCallBack});
}

void Generator::ReportCallBack(bool isSuccess, const std::string& reportBack) {
  Log::Info("ReportIsSuccess--->{}", isSuccess);
  Log::Info("reportBack--->{}", isSuccess ? MaskJson(reportBack) : reportBack);
}

Routine Generator::LoadJson() {
  const WebRequest request{.url = GameConfig::settings.developer.json_url};
  // Without an address in the settings there is no request and no log line.
  if (request.url.empty()) co_return;
  const WebReply reply = co_await Web::Fetch(request);
  Log::Info("{}", reply.Ok() ? reply.body : reply.error);
}

// The address is taken by value because the routine goes on after its caller has returned. `ready`
// is called only if the reply holds a picture, so a failed download passes without a call.
Routine Generator::LoadImageWWWCoroutine(std::string url, Callback<Sprite> ready) {
  Log::Info("开始加载：{}", MaskAddress(url));
  const WebRequest request{.url = url};
  const WebReply reply = co_await Web::Fetch(request);
  if (const Sprite picture = PictureIn(reply)) ready(picture);
}

void Generator::loadOver(AssetBundle::Handle bundle) {
  Log::Info("AB加载完毕");
  if (const Template login = Load(*bundle, "Login")) login.Instantiate(Object());
}

// Waits a frame, so `ready` never runs inside the caller's own call. It is called even if the
// template was not found, and has to test what it gets.
Routine Generator::LoadAssetAsyncCoroutine(AssetBundle::Handle bundle, std::string name, Callback<Template> ready) {
  co_await NextFrame();
  ready(Load(*bundle, name));
}

void Generator::CreateModelFile(const std::string& path, const std::string& name, std::string_view bytes, int length) {
  Log::Info("正在写入：{}/{}", path, name);
  // Checked before the paths are joined, as an absolute name would replace `path` altogether.
  if (!StaysInFolder(name)) return Log::Warning("{} leads out of its folder", name);
  const std::filesystem::path file = std::filesystem::path(path) / name;
  std::error_code unreadable;
  // If the check itself fails, this counts as not existing and the write is still tried.
  if (std::filesystem::exists(file, unreadable)) return;
  // The length is held to what there is: of 5 bytes, a length of 3 writes 3, 9 writes all 5 and -1
  // writes an empty file.
  if (Files::Write(file, bytes.substr(0, std::max(length, 0)))) Log::Info("写入成功！{}/{}", path, name);
}

// The first call comes after a full period, not at once. DoTimerCall cancels it by the same name.
void Generator::StartTimer(float period) { InvokeRepeating(kTimer, period, period, {this, &Generator::DoTimerCall}); }

void Generator::DoTimerCall() {
  // Logs the count before raising it: 0 the first time, 1 if the timer is started again.
  Log::Info("{}", callFlag++);
  CancelInvoke(kTimer);
}

Routine Generator::WaitAndPrint(float waitTime) { co_await Seconds(waitTime); }

}  // namespace tumblo
