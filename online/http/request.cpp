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
                                              next.pause = std::min(2 * attempt.pause, attempt.longest_pause);
                                              After(attempt.pause, {client, [next] { Make(next); }});
                                            }});
}

}  // namespace

Verdict OpenEnvelope(bool delivered, const std::string& text, Json& data) {
  if (!delivered) return {.message = text};
  // The data's type is judged later: a refusal may hold anything there.
  std::optional<Reply<Json>> reply = FromJson<Reply<Json>>(text);
  if (!reply) return {.message = "The reply cannot be read"};
  if (reply->data) data = std::move(*reply->data);
  return {reply->code == 0 ? Verdict::Kind::Ok : Verdict::Kind::Refused, reply->code, reply->message, text};
}

void Post(std::string path, std::string body, float longest_pause,
          std::function<bool(bool delivered, const std::string& text)> settle) {
  Make({std::move(path), std::move(body), std::min(kFirstPause, longest_pause), longest_pause, std::move(settle)});
}

}  // namespace tumblo::request_detail
