#include "online/http/kept_requests.h"

#include <algorithm>

#include "engine/io/prefs.h"
#include "online/http/http_client.h"

namespace tumblo {
namespace {

// The server's refusal of a token that it does not know.
constexpr int kNotLoggedIn = 401;
constexpr char kCommonParam[] = "commonParam";

struct KeptRecord {
  RECORD;
  FIELD(std::string, path);
  FIELD(Json, body);
};

Json WithoutCommonParam(std::string_view body) {
  std::optional<Json> json = Json::Parse(body);
  const Json::Object* members = json ? json->As<Json::Object>() : nullptr;
  if (!members) return Json::Object{};
  Json::Object rest = *members;
  std::erase_if(rest, [](const auto& member) { return member.first == kCommonParam; });
  return rest;
}

std::string WithCommonParam(const Json& body) {
  Json::Object whole{{kCommonParam, WriteJson(PlayZone::BaseParam)}};
  if (const Json::Object* members = body.As<Json::Object>())
    whole.insert(whole.end(), members->begin(), members->end());
  return Json(std::move(whole)).Dump();
}

}  // namespace

KeptRequests::KeptRequests(std::string_view name) : key_(fmt::format("kept.{}", name)) {
  for (KeptRecord& kept :
       FromJson<std::vector<KeptRecord>>(Prefs::GetString(key_)).value_or(std::vector<KeptRecord>())) {
    entries_.push_back({std::move(kept.path), std::move(kept.body), {}, true});
  }
}

void KeptRequests::Start() {
  if (std::exchange(started_, true)) return;
  SendFirst();
}

void KeptRequests::Keep(const std::string& path, const std::string& body, Listener done) {
  entries_.push_back({path, WithoutCommonParam(body), std::move(done), false});
  Store();
  if (started_ && !in_flight_) SendFirst();
}

void KeptRequests::Store() const {
  if (entries_.empty()) return Prefs::DeleteKey(key_);
  std::vector<KeptRecord> kept;
  for (const Entry& entry : entries_) kept.push_back({.path = entry.path, .body = entry.body});
  Prefs::SetString(key_, ToJson(kept));
}

Routine KeptRequests::WriteThenSend() {
  // Whatever else this frame changes goes to disk with it, in the settings store's own write after the frame: a
  // frame never waits for the disk. Nothing leaves the list meanwhile, as nothing of it is under way.
  co_await EndOfFrame();
  const std::uint64_t changes = Prefs::Changes();
  const std::size_t covered = entries_.size();
  if (!Prefs::IsOnDisk(changes)) co_await Until([changes] { return Prefs::IsOnDisk(changes); });
  for (std::size_t index = 0; index < covered; ++index) entries_[index].on_disk = true;
  SendFirst();
}

void KeptRequests::SendFirst() {
  in_flight_ = !entries_.empty();
  if (!in_flight_) return;
  const Entry& first = entries_.front();
  if (!first.on_disk) {
    StartRoutine(this, WriteThenSend());
    return;
  }
  // A login is under way, and a request without its token would be refused.
  if (PlayZone::BaseParam.accessToken.IsEmpty()) return TryAgainLater();
  HTTPClient::Instance()->Post(first.path, WithCommonParam(first.body), {this, &KeptRequests::OnReply});
}

void KeptRequests::TryAgainLater() {
  After(pause_, {this, &KeptRequests::SendFirst});
  pause_ = std::min(2 * pause_, request_detail::kLongestPause);
}

void KeptRequests::OnReply(bool delivered, const std::string& text) {
  Json data;
  const Verdict verdict = request_detail::OpenEnvelope(delivered, text, data);
  if (verdict.Failed() || (verdict.Refused() && verdict.code == kNotLoggedIn)) return TryAgainLater();

  const Entry answered = std::move(entries_.front());
  entries_.pop_front();
  Store();
  pause_ = request_detail::kFirstPause;
  if (const auto handlers = handlers_.find(answered.path); handlers != handlers_.end()) {
    // A handler may add to the list.
    for (const Listener& handler : std::vector(handlers->second)) handler(delivered, text);
  }
  if (answered.done) answered.done(delivered, text);
  SendFirst();
}

}  // namespace tumblo
