/*
 * Sends the game's web requests and turns each reply into one call of the caller's callback. The
 * public methods settle the address, the body and whether the exchange is enciphered; most go on
 * through PostRequest or GetRequest, and all requests end in Send. There the reply is deciphered
 * if need be, logged under a masked address, and handed over as text or as an error. Callers reach
 * the client through Instance, which works once the component has awoken.
 */
#include "online/http/http_client.h"

#include "engine/io/files.h"
#include "engine/io/web.h"
#include "framework/config/play_zone.h"
#include "framework/core/looper.h"
#include "framework/core/secrets.h"
#include "online/http/aes_helper.h"

namespace tumblo {
namespace {

constexpr char ConnectTypeKey[] = "Content-Type";
constexpr char ConnectTypeValue[] = "application/json";

// Joined as they stand, with no slash added, so exactly one of the two has to supply it.
std::string OnServer(std::string_view path) { return GameConfig::settings.server.base_url + std::string(path); }

// Masking parses the whole text, which is not worth doing for a line that nobody will see.
std::string ForDebugLog(std::string_view json) { return GameConfig::EnableDebug ? MaskJson(json) : ""; }

// Fits a callback that takes no status to the form that Send uses. What is lost is the difference
// between, say, a 401 and no reply at all (status 0): both arrive as false with an error text.
HTTPClient::Heard WithoutStatus(HTTPClient::Done callback) {
  return {kNoOwner, [callback](int, bool delivered, const std::string& text) { callback(delivered, text); }};
}

void Send(Ref<HTTPClient> client, const WebRequest& request, bool enciphered, HTTPClient::Heard callback) {
  // The callback runs after the caller's request is gone, so it captures copies, and the address
  // already masked for the log.
  Web::Send(request, {client, [enciphered, callback, address = MaskAddress(request.url)](const WebReply& reply) {
                        // Both branches give an optional. A plain body always fills it, so an
                        // empty one still counts as delivered; only a failed deciphering leaves it
                        // empty.
                        const auto text = enciphered ? AESHelper::Decrypt(reply.body) : reply.body;
                        if (reply.Ok() && text) {
                          Looper::Log("{} Sever:{}", address, ForDebugLog(*text));
                          return callback(reply.status, true, *text);
                        }
                        // A good reply that cannot be deciphered has no error of its own, so it
                        // gets one here. Its status is passed on unchanged, which means a caller
                        // can hear a successful status together with false.
                        const std::string error = reply.Ok() ? "The reply cannot be deciphered" : reply.error;
                        Looper::LogWarning("{} Sever:{}\n{}", address, error, ForDebugLog(reply.body));
                        callback(reply.status, false, error);
                      }});
}

void Send(Ref<HTTPClient> client, const WebRequest& request, bool enciphered, HTTPClient::Done callback) {
  Send(client, request, enciphered, WithoutStatus(std::move(callback)));
}

}  // namespace

TEMPLATE_COMPONENT(HTTPClient);

// Before OnAwake has run this logs and returns an empty reference, so nothing may call through it
// until then.
Ref<HTTPClient> HTTPClient::Instance() {
  if (!instacne) Looper::Log("Awake error");
  return instacne;
}

// The flag covers both directions: with needEncry false the body goes out plain and the reply is
// read as plain text.
void HTTPClient::Post(std::string_view methodName, std::string_view jsonString, Done callback, bool needEncry) {
  PostRequest(OnServer(methodName), jsonString, WithoutStatus(std::move(callback)), needEncry);
}

void HTTPClient::PostWithStatus(std::string_view methodName, std::string_view jsonString, Heard callback) {
  PostRequest(OnServer(methodName), jsonString, std::move(callback), true);
}

void HTTPClient::NormalPost(std::string_view url, std::string_view jsonString, Done callback) {
  PostRequest(std::string(url), jsonString, WithoutStatus(std::move(callback)), false);
}

// With useBasePath false, methodName is the whole address.
void HTTPClient::Get(std::string_view methodName, Done callback, bool useBasePath) {
  GetRequest(useBasePath ? OnServer(methodName) : std::string(methodName), std::move(callback));
}

void HTTPClient::DiverAppGet(Done callback) {
  const Settings& settings = GameConfig::settings;
  // Escaped, so that a stored id holding "&" or "#" cannot change the query; a usual id reads the same either way.
  GetRequest(
      fmt::format("{}/promo/api?appId={}&deviceId={}", settings.AddressOf(settings.promotion),
                  Web::PercentEncode(settings.store.package_id), Web::PercentEncode(PlayZone::BaseParam.deviceId)),
      std::move(callback));
}

// Builds its own request because GetRequest has no place for the extra cache header.
void HTTPClient::WordnikGet(std::string url, Done callback) {
  const WebRequest request{.url = std::move(url),
                           .headers = {{"cache-control", "no-cache"}, {ConnectTypeKey, ConnectTypeValue}}};
  Send(this, request, false, std::move(callback));
}

// Sent as form fields, not JSON. The picture is encoded as PNG during this call, before anything
// is sent, and the size fields come from the same bitmap.
void HTTPClient::UpPhotoPost(std::string_view upUrl, int uid, const Bitmap& t2d, Done callback) {
  const UploadSettings& account = GameConfig::settings.upload;
  const WebRequest request{.method = WebRequest::Method::Post,
                           .url = OnServer(upUrl),
                           .form = {{"uid", std::to_string(uid)},
                                    {"userName", account.user_name},
                                    {"userToken", account.token},
                                    {"file", t2d.EncodePng(), "file.png", "image/png"},
                                    {"width", std::to_string(t2d.size.width)},
                                    {"height", std::to_string(t2d.size.height)}}};
  Send(this, request, false, std::move(callback));
}

void HTTPClient::LoadPhoto(std::string_view loadUrl, const std::filesystem::path& storageUrl, Callback<bool> call) {
  // A file that is already there is reported at once, before LoadPhoto returns. An error while
  // looking counts as no file, so the download goes ahead instead of throwing.
  if (std::error_code ignored; std::filesystem::exists(storageUrl, ignored)) return call(true);
  const WebRequest request{.url = std::string(loadUrl), .headers = {{ConnectTypeKey, "image/jpeg"}}};
  Send(this, request, false, {kNoOwner, [storageUrl, call](bool delivered, const std::string& bytes) {
                                // Decoding first keeps a reply that is no picture, such as an
                                // error page, from being stored and then found as a valid file
                                // next time. Without a photo, nothing is written and the caller
                                // hears false.
                                const std::optional<Bitmap> photo = delivered ? Bitmap::Decode(bytes) : std::nullopt;
                                call(photo && Files::Write(storageUrl, photo->EncodeJpeg()));
                              }});
}

void HTTPClient::PostRequest(std::string url, std::string_view json, Heard callback, bool enciphered) {
  // Logged before the request is built, as the address is moved into it and the body may be
  // enciphered there.
  Looper::Log("Client:url:{} postData:{}", MaskAddress(url), ForDebugLog(json));
  const WebRequest request{.method = WebRequest::Method::Post,
                           .url = std::move(url),
                           .headers = {{ConnectTypeKey, ConnectTypeValue}},
                           .body = enciphered ? AESHelper::Encrypt(json) : std::string(json),
                           .timeout_seconds = GameConfig::HTTP_POST_TIME_OUT};
  // The same flag that enciphered the body tells Send to decipher the reply.
  Send(this, request, enciphered, std::move(callback));
}

void HTTPClient::GetRequest(std::string url, Done callback) {
  Send(this, {.url = std::move(url), .headers = {{ConnectTypeKey, ConnectTypeValue}}}, false, std::move(callback));
}

}  // namespace tumblo
