#include "server/local_server.h"

#include <fmt/format.h>

#include <mutex>

#include "protocol/cipher.h"
#include "server/core/api.h"
#include "server/core/files.h"
#include "server/core/game_content.h"
#include "server/core/secrets.h"
#include "server/features/features.h"
#include "server/net/certificate.h"
#include "server/net/https_listener.h"

namespace tumblo::server {
namespace {

// ".test" is reserved, so the name can never lead to someone else's machine.
constexpr const char* kFixedHost = "game.tumblo.test";
constexpr const char* kLocalhost = "localhost";
constexpr std::size_t kMaxEncipheredBody = 512 << 10;

ClientSettings SettingsFor(LocalServer::Address address, int port, const Certificate& certificate,
                           const Secrets& secrets) {
  const bool is_fixed = address == LocalServer::Address::Fixed;
  const std::string host = is_fixed ? kFixedHost : kLocalhost;
  const std::string url = is_fixed ? fmt::format("https://{}", host) : fmt::format("https://{}:{}", host, port);
  return {.host = host,
          .port = port,
          .base_url = url,
          .ca_file = certificate.certificate_file,
          .key = secrets.key,
          .iv = secrets.iv,
          .dictionary_key = secrets.dictionary_key,
          .upload_token = secrets.upload_token};
}

}  // namespace

class LocalServer::Running {
 public:
  explicit Running(Options options)
      : folder_(MakePrivateFolder(options.data_folder)),
        clock_(std::move(options.clock)),
        secrets_(LoadOrMakeSecrets(folder_)),
        certificate_(LoadOrMakeCertificate(folder_, {kFixedHost, kLocalhost})),
        database_(folder_ / "server.db"),
        listener_(certificate_, options.port),
        settings_(SettingsFor(options.address, listener_.Port(), certificate_, secrets_)),
        content_(LoadGameContent(settings_.base_url)),
        api_({database_, content_, secrets_, settings_.base_url, options.seed}) {
    if (options.edit_content) options.edit_content(content_);
    Database::Transaction tables(database_);
    AddFeatures(api_);
    tables.Commit();
    listener_.Start([this](Request request) { return Answer(std::move(request)); });
  }

  ~Running() { listener_.Stop(); }

  const ClientSettings& Settings() const { return settings_; }

  void SetHook(Hook hook) {
    const std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
  }

  void EditContent(const ContentEdit& edit) {
    const std::lock_guard lock(mutex_);
    edit(content_);
  }

 private:
  Response Answer(Request request) {
    if (request.method == Request::Method::Post) {
      if (request.body.size() > kMaxEncipheredBody) return Response::Status(413);
      std::optional<std::string> plain = Decipher(request.body, secrets_.key, secrets_.iv);
      if (!plain) return Response::Status(400);
      request.body = std::move(*plain);
    }

    const Serve serve = [&] { return api_.Serve(request, ServerTime(clock_())); };
    std::unique_lock lock(mutex_);
    Response response = hook_ ? hook_(request, serve) : serve();
    lock.unlock();

    if (response.enciphered) response.body = Encipher(response.body, secrets_.key, secrets_.iv);
    return response;
  }

  const std::filesystem::path folder_;
  const WallClock clock_;
  const Secrets secrets_;
  const Certificate certificate_;
  Database database_;
  HttpsListener listener_;
  const ClientSettings settings_;
  GameContent content_;
  Api api_;
  Hook hook_;
  std::mutex mutex_;  // requests are served one at a time, so no feature needs a lock of its own
};

LocalServer::LocalServer(Options options) : running_(std::make_unique<Running>(std::move(options))) {}

LocalServer::~LocalServer() = default;

const ClientSettings& LocalServer::Settings() const { return running_->Settings(); }

void LocalServer::SetHook(Hook hook) { running_->SetHook(std::move(hook)); }

void LocalServer::EditContent(const ContentEdit& edit) { running_->EditContent(edit); }

}  // namespace tumblo::server
