/*
 * Notes calls as text and lets Serve decide whether an answer reports success. The push and
 * attribution listeners are kept as members, so later tokens, messages and attributions reach the
 * game by the same way as the first.
 */
#include "platform/desktop/recording_services.h"

#include <fmt/format.h>

#include "platform/device.h"

namespace tumblo {
namespace {

// An identifier that stays the same on one device without giving away the device's own.
std::string SampleId(std::string_view kind) {
  // The kind is hashed along with the id, so "push" and "ad" differ in their digits as well as in
  // their prefix.
  return fmt::format("sample-{}-{:016x}", kind, std::hash<std::string>()(Device::Instance().Id().append(kind)));
}

}  // namespace

void RecordingAnalytics::CheckDependencies(Answer<int> status) {
  Serve("CheckDependencies", {}, [status](bool ok) { status(ok ? kAvailable : kUnavailableOther); });
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  Record("LogEvent", fmt::format("{}, {}={}", name, parameter, value));
}

void RecordingAnalytics::ListenForPush(Answer<std::string> token, Answer<PushMessage> message) {
  // Both are stored before Serve, because the first token already goes out through token_. When
  // the script fails no token comes, but the listeners stay for later ones.
  token_ = std::move(token);
  message_ = std::move(message);
  Serve("ListenForPush", {}, [this](bool ok) {
    if (ok) RenewToken(SampleId("push"));
  });
}

void RecordingSocial::Initialize(Answer<> done) {
  Serve("Initialize", {}, [this, done](bool ok) {
    initialized_ = ok;
    // Failure is answered too, so the listener has to ask IsInitialized how it went.
    done();
  });
}

void RecordingSocial::LogIn(const std::vector<std::string>& read_permissions, Answer<> done) {
  Serve("LogIn", fmt::format("{}", fmt::join(read_permissions, ", ")), [this, done](bool ok) {
    // A failed login also ends an earlier one.
    logged_in_ = ok;
    done();
  });
}

void RecordingSocial::LogOut() {
  Record("LogOut");
  logged_in_ = false;
}

std::string RecordingSocial::AccessToken() const { return logged_in_ ? SampleId("social") : ""; }

void RecordingSocial::LogEvent(const SocialEvent& event) {
  // An event "buy" with the value 2.5 and the parameter item=hat is noted as "buy, 2.5, item=hat".
  std::string arguments = event.name;
  if (event.value_to_sum) arguments += fmt::format(", {}", *event.value_to_sum);
  for (const auto& [name, value] : event.parameters) arguments += fmt::format(", {}={}", name, value);
  Record("LogEvent", arguments);
}

void RecordingAttribution::Launch(const AttributionConfig& config, Answer<Attribution> changed) {
  changed_ = std::move(changed);
  Serve("Launch", config.production ? "production" : "sandbox", [this](bool ok) {
    // A failed launch gives no answer, though Attribute can still reach the listener afterwards.
    if (ok) Attribute({.adid = SampleId("ad"), .network = "Organic", .tracker_name = "Organic"});
  });
}

void RecordingAttribution::Track(const AttributionEvent& event) {
  std::string arguments = fmt::format("{}, {}={}", event.token, event.partner_parameter, event.partner_value);
  // The g format keeps six significant digits: 4.99 stays "4.99", while 1234.567 is noted as
  // "1234.57".
  if (event.revenue) arguments += fmt::format(", {:g} {}", *event.revenue, event.currency);
  if (!event.transaction_id.empty()) arguments += ", " + event.transaction_id;
  Record("Track", arguments);
}

}  // namespace tumblo
