#include "online/http/kept_requests.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "online/http/http_client.h"

namespace tumblo {
namespace {

// The server's refusal of a token that it does not know.
constexpr int kNotLoggedIn = 401;
// A request that every client makes now and then, which changes nothing: its answer shows that the server can be
// reached.
constexpr char kProbe[] = "/index/appTime";

// One request as the settings store keeps it.
struct KeptRecord {
  RECORD;
  FIELD(std::string, path);
  FIELD(Json, body);
};

const Json::Object& MembersOf(const Json& body) {
  static const Json::Object kNone;
  const Json::Object* members = body.As<Json::Object>();
  return members ? *members : kNone;
}

std::optional<KeptRequests::Handle> NumberIn(std::string_view key, std::size_t prefix) {
  KeptRequests::Handle number = 0;
  const char* end = key.data() + key.size();
  const auto [stop, error] = std::from_chars(key.data() + prefix, end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

KeptRequests::KeptRequests(std::string_view name) : key_(fmt::format("kept.{}", name)) {
  const std::string prefix = key_ + ".";
  std::vector<std::pair<Handle, std::string>> keys;
  for (std::string& key : Prefs::KeysStartingWith(prefix)) {
    if (const auto number = NumberIn(key, prefix.size())) keys.emplace_back(*number, std::move(key));
  }
  // The keys come in the order of their bytes, where 10 is before 9.
  std::ranges::sort(keys);
  for (const auto& [number, key] : keys) {
    KeptRecord kept;
    if (!ReadJson(Prefs::GetJson(key), kept)) {
      Log::Warning("{} is not a kept request, and is dropped", key);
      Prefs::DeleteKey(key);
      continue;
    }
    entries_.push_back({number, std::move(kept.path), std::move(kept.body), {}, 0});
  }
  if (!entries_.empty()) next_number_ = entries_.back().number + 1;

  // An earlier version kept the whole list as one text under the name. It goes over to a key an entry in this frame,
  // so that the settings store's next write holds the one or the other.
  if (Prefs::HasKey(key_)) {
    for (KeptRecord& kept :
         FromJson<std::vector<KeptRecord>>(Prefs::GetString(key_)).value_or(std::vector<KeptRecord>())) {
      Entry& entry = entries_.emplace_back(next_number_++, std::move(kept.path), std::move(kept.body), Listener{}, 0);
      Store(entry);
    }
    Prefs::DeleteKey(key_);
  }
  // The first may have gone out before a kill, with its reply lost.
  if (!entries_.empty()) entries_.front().gone = true;
}

void KeptRequests::Start() {
  if (std::exchange(started_, true)) return;
  SendFirst();
}

KeptRequests::Handle KeptRequests::Keep(std::string path, Json::Object body, Listener done) {
  Entry& entry = entries_.emplace_back(next_number_++, std::move(path), Json(std::move(body)), std::move(done));
  Store(entry);
  Changed(entry);
  if (started_ && !in_flight_) SendFirst();
  return entry.number;
}

bool KeptRequests::Replace(Handle handle, const std::string& path, Json::Object body) {
  const auto entry = std::ranges::lower_bound(entries_, handle, {}, &Entry::number);
  if (entry == entries_.end() || entry->number != handle || entry->gone || entry->path != path) return false;
  entry->body = std::move(body);
  Store(*entry);
  Changed(*entry);
  return true;
}

std::string KeptRequests::KeyOf(Handle number) const { return fmt::format("{}.{}", key_, number); }

void KeptRequests::Store(const Entry& entry) const {
  Prefs::SetJson(KeyOf(entry.number), Json::Object{{"path", entry.path}, {"body", entry.body}});
}

// Whatever else the frame changes goes to disk with the entry, in the settings store's own write after the frame: a
// frame never waits for the disk.
void KeptRequests::Changed(Entry& entry) {
  entry.held_in.reset();
  if (!std::exchange(noting_, true)) StartRoutine(this, NoteWhenFrameEnds());
}

Routine KeptRequests::NoteWhenFrameEnds() {
  co_await EndOfFrame();
  noting_ = false;
  const std::uint64_t changes = Prefs::Changes();
  for (Entry& entry : entries_) {
    if (!entry.held_in) entry.held_in = changes;
  }
  if (std::exchange(first_waits_for_frame_, false)) SendFirst();
}

bool KeptRequests::FirstIsOnDisk() const {
  const Entry& first = entries_.front();
  return first.held_in && Prefs::IsOnDisk(*first.held_in);
}

// Nothing leaves the list meanwhile, as nothing of it is under way; the first may still be amended.
Routine KeptRequests::SendOnceOnDisk() {
  co_await Until([this] { return FirstIsOnDisk(); });
  SendFirst();
}

void KeptRequests::SendFirst() {
  in_flight_ = !entries_.empty();
  if (!in_flight_) return;
  // The end of the frame that made or amended it tells what holds it, and it goes from there at once if it can.
  if (!entries_.front().held_in) {
    first_waits_for_frame_ = true;
    return;
  }
  if (!FirstIsOnDisk()) {
    StartRoutine(this, SendOnceOnDisk());
    return;
  }
  // A login is under way, and a request without its token would be refused.
  if (PlayZone::BaseParam.accessToken.IsEmpty()) return TryAgainLater();
  Entry& first = entries_.front();
  first.gone = true;
  HTTPClient::Instance()->PostWithStatus(first.path, request_detail::WithCommonParam(MembersOf(first.body), 0),
                                         {this, &KeptRequests::OnReply});
}

void KeptRequests::TryAgainLater() {
  After(pause_, {this, &KeptRequests::SendFirst});
  pause_ = std::min(2 * pause_, request_detail::kLongestPause);
}

void KeptRequests::AskTheServer() {
  if (std::exchange(asking_, true)) return;
  Request<>(kProbe).Send({this, &KeptRequests::OnServerAsked});
}

void KeptRequests::OnServerAsked(const Outcome<>&) { asking_ = false; }

void KeptRequests::OnReply(int status, bool delivered, const std::string& text) {
  Entry& first = entries_.front();
  const bool turned_down = !delivered && request_detail::TurnsDown(status);
  const std::optional<std::uint64_t> turned_down_before = std::exchange(first.turned_down_at, std::nullopt);
  if (turned_down) {
    // A status may come from anything on the way, for every request alike. It is the server's own word on this one
    // only if the server has answered another request since this one was last turned down so; until then it is asked
    // for the time, so that a request that it will never take holds back nothing for long.
    const std::uint64_t heard = request_detail::ServerReplies();
    if (!turned_down_before || heard == *turned_down_before) {
      first.turned_down_at = heard;
      AskTheServer();
      return TryAgainLater();
    }
  }
  const request_detail::Opened reply =
      turned_down ? request_detail::TurnedDown(status, text) : request_detail::Open(delivered, text);
  const Verdict& verdict = reply.verdict;
  if (verdict.Failed() || (verdict.Refused() && verdict.code == kNotLoggedIn)) return TryAgainLater();

  const Entry answered = std::move(entries_.front());
  entries_.pop_front();
  Prefs::DeleteKey(KeyOf(answered.number));
  // The next one goes out only once the answered one is gone from the disk as well: after a power cut the first that
  // the store holds is the only one that may have gone out, and any later one may still be amended.
  if (!entries_.empty()) Changed(entries_.front());
  if (turned_down) Log::Warning("{} is turned down with HTTP {}, and is not kept any longer", answered.path, status);
  pause_ = request_detail::kFirstPause;
  if (const auto handlers = handlers_.find(answered.path); handlers != handlers_.end()) {
    // A handler may add to the list.
    for (const Listener& handler : std::vector(handlers->second)) handler(reply);
  }
  if (answered.done) answered.done(reply);
  SendFirst();
}

}  // namespace tumblo
