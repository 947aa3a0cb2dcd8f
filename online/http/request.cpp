/*
 * Posts a request body again and again until the given settle function accepts the reply, and
 * turns raw replies into verdicts. Post starts Make, which passes each reply to settle and, on
 * false, schedules the next attempt through After. Request::Start supplies a settle that judges
 * the reply by way of Open.
 */
#include "online/http/request.h"

#include <algorithm>

#include "engine/motion/routine.h"
#include "online/http/http_client.h"

namespace tumblo::request_detail {
namespace {

struct Attempt {
  std::string path;
  std::string body;
  float pause;  // before the next one
  float longest_pause;
  std::function<bool(bool delivered, const std::string& text)> settle;
};

void Make(const Attempt& attempt) {
  const Ref<HTTPClient> client = HTTPClient::Instance();
  client->Post(attempt.path, attempt.body, {client, [client, attempt](bool delivered, const std::string& text) {
                                              if (attempt.settle(delivered, text)) return;
                                              Attempt next = attempt;
                                              // With the default limits the waits are 0.25, 0.5,
                                              // 1, 2, 4, 8, 16 and then 30 seconds, as 32 is cut
                                              // to the longest pause.
                                              next.pause = std::min(2 * attempt.pause, attempt.longest_pause);
                                              After(attempt.pause, {client, [next] { Make(next); }});
                                            }});
}

std::uint64_t server_replies = 0;

}  // namespace

Opened Open(bool delivered, const std::string& text) {
  if (!delivered) return {{.message = text}};
  // The data's type is judged later: a refusal may hold anything there.
  std::optional<Reply<Json>> reply = FromJson<Reply<Json>>(text);
  if (!reply) return {{.message = "The reply cannot be read"}};
  // Counted before the code is looked at, so a refusal counts as much as an acceptance.
  ++server_replies;
  Opened opened{{reply->code == 0 ? Verdict::Kind::Ok : Verdict::Kind::Refused, reply->code, reply->message, text}};
  if (reply->data) opened.data = std::move(*reply->data);
  return opened;
}

std::uint64_t ServerReplies() { return server_replies; }

bool TurnsDown(int status) {
  if (status < 400 || status >= 500) return false;
  return status != 401 && status != 408 && status != 421 && status != 425 && status != 429;
}

Opened TurnedDown(int status, const std::string& error) {
  return {{.kind = Verdict::Kind::Refused, .message = error, .status = status}};
}

std::string WithCommonParam(const Json::Object& fields, std::size_t common_at) {
  Json::Object whole;
  whole.reserve(fields.size() + 1);
  // For fields a and b, a common_at of 1 gives a, commonParam, b. An index past the end is cut to
  // the size and puts it last.
  const auto at = fields.begin() + static_cast<std::ptrdiff_t>(std::min(common_at, fields.size()));
  whole.insert(whole.end(), fields.begin(), at);
  whole.emplace_back(kCommonParam, WriteJson(PlayZone::BaseParam));
  whole.insert(whole.end(), at, fields.end());
  return Json(std::move(whole)).Dump();
}

void Post(std::string path, std::string body, float longest_pause,
          std::function<bool(bool delivered, const std::string& text)> settle) {
  // A longest pause below kFirstPause also shortens the first wait: 0.1 gives 0.1, not 0.25.
  Make({std::move(path), std::move(body), std::min(kFirstPause, longest_pause), longest_pause, std::move(settle)});
}

}  // namespace tumblo::request_detail
