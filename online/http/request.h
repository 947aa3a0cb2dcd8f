// A typed request to the game server, and what can come of it.
//
//   Request<PlayerInfo>("/account/modify", EditProfileBody{.name = name}).Send({this, &Profile::OnSaved});
//   Request<BaseData>("/index/baseData").SendUntilAnswered({this, &Shop::OnRefreshed});  // the common body
//   Request<>("/commodity/dealOrder", order).SendUntilAnswered();                        // no data is needed
//
//   void Profile::OnSaved(const Outcome<PlayerInfo>& outcome) {
//     if (outcome.Ok()) Show(outcome.data);
//     if (outcome.Refused()) ShowTip(outcome.message);
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "framework/config/play_zone.h"
#include "protocol/record.h"

namespace tumblo {

class KeptRequests;

// For a reply whose data nobody reads.
struct NoData {};

// What an outcome is, apart from its data.
struct Verdict {
  enum class Kind { Ok, Refused, Failed };

  Kind kind = Kind::Failed;
  int code = 0;
  std::string message;  // the server's; after a failure, the reason
  std::string text;     // the whole reply, for the few screens that show or search it

  int status = 0;  // after a refusal by HTTP status (only the kept store hears one so), that status; code is 0

  bool Ok() const { return kind == Kind::Ok; }
  // The server answered with a code other than 0, or said so by an HTTP status.
  bool Refused() const { return kind == Kind::Refused; }
  // No usable answer: the transport failed, or the reply was undecipherable, was not JSON, had the wrong types, or
  // lacked the data that is needed.
  bool Failed() const { return kind == Kind::Failed; }
};

template <class Data = NoData>
struct Outcome : Verdict {
  Data data{};  // only when it is Ok
};

namespace request_detail {

// A reply as its envelope says, with the data not yet read into their record: it is opened once, however many
// listeners read it.
struct Opened {
  Verdict verdict;
  Json data;
};

Opened Open(bool delivered, const std::string& text);

// How many replies of this run have deciphered and read as the server's envelope, to whichever request. Anything
// between the game and the server can answer with a status, but only the server can answer so: once it has, it is
// reachable and is itself.
std::uint64_t ServerReplies();

// Whether an HTTP status may say that the server will never take the request as it is: 4xx, but for a session that it
// does not know (401), a request that came too slowly (408), one sent to the wrong host (421) or too early (425), and
// too many requests (429), which are about the moment. Such a status can come from anything on the way, for every
// request alike, so it is the server's word on one request only when the server has been heard from besides.
bool TurnsDown(int status);
// The refusal that such a status comes to.
Opened TurnedDown(int status, const std::string& error);

inline constexpr char kCommonParam[] = "commonParam";

// The body as it is sent: the fields with the common parameters at their place among them.
std::string WithCommonParam(const Json::Object& fields, std::size_t common_at);

// A request that is repeated waits this long before its second attempt, twice that before its third, and so on up to
// its longest pause: a server that is down hears from each client only a few times a minute.
constexpr float kFirstPause = 0.25f;
constexpr float kLongestPause = 30;

// Posts the body again and again for as long as `settle` returns false.
void Post(std::string path, std::string body, float longest_pause,
          std::function<bool(bool delivered, const std::string& text)> settle);

}  // namespace request_detail

template <class Data = NoData>
class [[nodiscard]] Request {
 public:
  using Done = Callback<const Outcome<Data>&>;
  using Check = bool (*)(const Data&);

  // With nothing but the common parameters: PlayZone::CommonJSON, as it stands when it is sent.
  explicit Request(std::string_view path) : path_(path), only_common_(true) {}

  // The body's `commonParam` is filled in as it is sent, from PlayZone::BaseParam; whatever it holds is left out.
  template <Record Body>
  Request(std::string_view path, const Body& body) : path_(path) {
    ForEachField(body, [this](const char* name, const auto& field) {
      if (std::string_view(name) == request_detail::kCommonParam) {
        common_at_ = fields_.size();
      } else {
        fields_.emplace_back(name, WriteJson(field));
      }
    });
  }

  // Data that fail this check make the request a failed one.
  Request& Needs(Check check) {
    check_ = check;
    return *this;
  }

  // Attempts after a failure come ever more slowly, down to one in that many seconds (30 unless given), and never on
  // the next frame. The first goes out at once.
  Request& BackOff(float seconds) {
    longest_pause_ = seconds;
    return *this;
  }

  // Each calls back once. The request is made, and repeated, even when nobody is left to hear of it.
  void Send(Done done = {}) const { Start(Repeat::Never, std::move(done)); }
  // Sends the same body again after every failure, so the outcome is Ok or Refused.
  void SendUntilAnswered(Done done = {}) const { Start(Repeat::OnFailure, std::move(done)); }
  // And after every refusal too, so the outcome is Ok.
  void SendUntilAccepted(Done done = {}) const { Start(Repeat::UnlessOk, std::move(done)); }

  // What a reply of HTTPClient comes to, for one that did not come by Send.
  static Outcome<Data> Judge(bool delivered, const std::string& text, Check check = nullptr) {
    return Read(request_detail::Open(delivered, text), check);
  }

  // What an opened reply comes to: only the data are read.
  static Outcome<Data> Read(const request_detail::Opened& reply, Check check = nullptr) {
    Outcome<Data> outcome{reply.verdict};
    if constexpr (!std::same_as<Data, NoData>) {
      if (outcome.Ok() &&
          (reply.data.IsNull() || !ReadJson(reply.data, outcome.data) || (check && !check(outcome.data)))) {
        return {{.message = "The reply lacks its data"}};
      }
    }
    return outcome;
  }

 private:
  friend class KeptRequests;

  enum class Repeat { Never, OnFailure, UnlessOk };

  void Start(Repeat repeat, Done done) const {
    request_detail::Post(path_,
                         only_common_ ? PlayZone::CommonJSON : request_detail::WithCommonParam(fields_, common_at_),
                         longest_pause_, [repeat, done, check = check_](bool delivered, const std::string& text) {
                           const Outcome<Data> outcome = Judge(delivered, text, check);
                           if (outcome.Failed() && repeat != Repeat::Never) return false;
                           if (outcome.Refused() && repeat == Repeat::UnlessOk) return false;
                           done(outcome);
                           return true;
                         });
  }

  std::string path_;
  Json::Object fields_;        // the body's, but for its common parameters
  std::size_t common_at_ = 0;  // where those go among them
  bool only_common_ = false;
  Check check_ = nullptr;
  float longest_pause_ = request_detail::kLongestPause;
};

}  // namespace tumblo
