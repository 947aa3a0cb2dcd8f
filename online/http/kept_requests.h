// Requests that carry something the player has earned, kept on the device until the server has answered them.
//
//   KeptRequests claims("wordClaims");
//   claims.OnAnswer<PlayerInfo>("/reward/add", {kNoOwner, &TakeClaimAnswer});  // at launch, before Start
//   claims.Start();                                                              // once the game is set up
//   claims.Send(Request<PlayerInfo>("/reward/add", body), {this, &Screen::OnPaid});
//
// A request is put in the settings store in the frame that sends it, with whatever that frame changed, so after a kill
// both or neither are on disk; its first attempt waits until they are. The requests of one store then go out one at
// a time, in the order they were made, so a level's report reaches the server before its claim and a server that is
// down hears one request, with the growing pauses of a repeated Request. Only an answer ends one: an Ok, a refusal,
// or a reply that the server sent but that lacks what is needed. A refusal for a wrong token is about the session,
// not the request, and counts as a failure. What is still kept at a kill goes out again after the next Start.
//
// The body's `commonParam` is filled in at every attempt from PlayZone::BaseParam, as it then stands: a later login
// brings another token, and the server takes the request under that one. A request's own callback is heard only in
// the run that sent it; an answer that comes after a restart is heard by the handlers of its path, which hear every
// answer, before the request's own callback.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/routine.h"
#include "online/http/request.h"

namespace tumblo {

class KeptRequests : public Tracked {
 public:
  // Reads what the settings store keeps under that name, so it is made once the store is open, from a game's launch
  // on. Nothing is sent before Start.
  explicit KeptRequests(std::string_view name);

  // Every answer to the path, from this run's requests and from those kept by an earlier one.
  template <class Data = NoData>
  void OnAnswer(std::string_view path, Callback<const Outcome<Data>&> handler) {
    handlers_[std::string(path)].push_back(
        [handler](bool delivered, const std::string& text) { handler(Request<Data>::Judge(delivered, text)); });
  }

  // Keeps the request and sends it in its turn. `done` hears the answer if it comes in this run.
  template <class Data>
  void Send(const Request<Data>& request, typename Request<Data>::Done done = {}) {
    Keep(request.path_, request.body_, [done, check = request.check_](bool delivered, const std::string& text) {
      done(Request<Data>::Judge(delivered, text, check));
    });
  }

  // Sends what is kept, and from then on what is sent. Called once the login has a token and the game is ready for
  // the answers.
  void Start();

  // The bodies still waiting on the path, oldest first, without their common parameters.
  template <Record Body>
  std::vector<Body> Waiting(std::string_view path) const {
    std::vector<Body> bodies;
    for (const Entry& entry : entries_) {
      if (entry.path == path) ReadJson(entry.body, bodies.emplace_back());
    }
    return bodies;
  }

  bool Empty() const { return entries_.empty(); }

 private:
  using Listener = std::function<void(bool delivered, const std::string& text)>;

  struct Entry {
    std::string path;
    Json body;  // without `commonParam`
    Listener done;
    bool on_disk;
  };

  void Keep(const std::string& path, const std::string& body, Listener done);
  void Store() const;
  Routine WriteThenSend();
  void SendFirst();
  void TryAgainLater();
  void OnReply(bool delivered, const std::string& text);

  std::string key_;
  std::deque<Entry> entries_;
  std::map<std::string, std::vector<Listener>, std::less<>> handlers_;
  bool started_ = false;
  bool in_flight_ = false;  // the first entry has been sent, or waits for its next attempt
  float pause_ = request_detail::kFirstPause;
};

}  // namespace tumblo
