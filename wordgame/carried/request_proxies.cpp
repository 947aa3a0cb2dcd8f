/*
 * Each proxy fills a body, posts it and keeps the reply. InitPostData comes first, then
 * SetPostData, which posts at once if asked to; MSGCall receives the answer and leaves the judging
 * to Receive.
 */
#include "wordgame/carried/request_proxies.h"

#include "framework/config/play_zone.h"
#include "framework/core/secrets.h"
#include "online/http/http_client.h"
#include "wordgame/rewards/currency_tip.h"

namespace tumblo {
namespace {

// Keeps a reply that can be read. Returns whether it brought its data; if not, the player is shown its text, less
// any secret.
template <class Data>
bool Receive(bool success, const std::string& text, std::optional<Reply<Data>>& kept) {
  auto reply = success ? FromJson<Reply<Data>>(text) : std::nullopt;
  const bool accepted = reply && reply->code == 0 && reply->data;
  // A refusal replaces the kept reply too, while a failed or unreadable one leaves the earlier
  // reply in place.
  if (reply) kept = std::move(reply);
  if (!accepted) CurrencyTip::GetInstance()->SetTip(Json::Parse(text) ? MaskJson(text) : text);
  return accepted;
}

}  // namespace

// Takes the parameters as they are now, so it has to run again to pick up a later token or uid.
void WRLoginProxy::InitPostData() { body_.commonParam = PlayZone::BaseParam; }

void WRLoginProxy::SetPostData(bool autoPost, std::span<const Json> args) {
  bool social = false;
  std::string text;
  if (args.size() < 2 || !ReadJson(args[0], social) || !ReadJson(args[1], text)) {
    return Log::Error("A login needs a flag and a text");
  }
  (social ? body_.facebookToken : body_.deviceId) = text;
  if (autoPost) DoPost();
}

void WRLoginProxy::DoPost() {
  HTTPClient::Instance()->Post("/account/login", ToJson(body_), {this, &WRLoginProxy::MSGCall});
}

void WRLoginProxy::MSGCall(bool success, const std::string& data) {
  // Past this line the reply is known to hold data. Storing the token and uid lets bodies that are
  // initialised from now on carry them.
  if (!Receive(success, data, reply_)) return;
  PlayZone::BaseParam.accessToken = reply_->data->accessToken;
  PlayZone::BaseParam.uid = reply_->data->uid;
}

void WRBaseDataProxy::InitPostData() { body_.commonParam = PlayZone::BaseParam; }

void WRBaseDataProxy::SetPostData(bool autoPost, std::span<const Json>) {
  if (autoPost) DoPost();
}

void WRBaseDataProxy::DoPost() {
  HTTPClient::Instance()->Post("/index/baseData", ToJson(body_), {this, &WRBaseDataProxy::MSGCall});
}

void WRBaseDataProxy::MSGCall(bool success, const std::string& data) { Receive(success, data, reply_); }

}  // namespace tumblo
