// Requests that carry something the player has earned, kept on the device until the server has answered them.
//
//   KeptRequests claims("claims");
//   claims.OnAnswer<PlayerInfo>("/reward/add", {kNoOwner, &TakeClaimAnswer});  // at launch, before Start
//   claims.Start();                                                              // once the game is set up
//   claims.Send(Request<PlayerInfo>("/reward/add", body), {this, &Screen::OnPaid});
//
// A request is put in the settings store in the frame that sends it, with whatever that frame changed, so after a kill
// both or neither are on disk; its first attempt waits until they are. The requests of one store then go out one at
// a time, in the order they were made, so a level's report reaches the server before its claim and a server that is
// down hears one request, with the growing pauses of a repeated Request. Only the server's answer ends one: an Ok, a
// refusal, a reply that the server sent but that lacks what is needed, or an HTTP status that turns the request down
// (see request_detail::TurnsDown) a second time, when the server has answered another request in between, so that
// the status is not a proxy's or a captive network's; that is heard as a refusal. A refusal for a wrong token is about
// the session, not the request, and counts as a failure. What is still kept at a kill goes out again after the next
// Start.
//
// Only the first request of a store has ever gone out, in this run or before a kill: the next one goes out only once
// the answered one is deleted on disk. Every later one may still be amended, so that one that waits can take in what
// comes after it (Amend), and a long outage leaves few of them.
//
// Each request is kept under a key of its own, so a new one writes one key, an answer deletes one and an amendment
// rewrites one. The body's `commonParam` is filled in at every attempt from PlayZone::BaseParam, as it then stands: a
// later login brings another token, and the server takes the request under that one. A request's own callback is
// heard only in the run that sent it; an answer that comes after a restart is heard by the handlers of its path,
// which hear every answer, before the request's own callback.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/routine.h"
#include "online/http/request.h"

namespace tumblo {

class KeptRequests : public Tracked {
 public:
  // Names a kept request for as long as it is kept, also across a kill.
  using Handle = std::uint64_t;

  template <Record Body>
  struct Kept {
    Handle handle;
    Body body;  // without its common parameters
  };

  // Reads what the settings store keeps under that name, so it is made once the store is open, from a game's launch
  // on. Nothing is sent before Start.
  explicit KeptRequests(std::string_view name);

  // Every answer to the path, from this run's requests and from those kept by an earlier one.
  template <class Data = NoData>
  void OnAnswer(std::string_view path, Callback<const Outcome<Data>&> handler) {
    handlers_[std::string(path)].push_back(
        [handler](const request_detail::Opened& reply) { handler(Request<Data>::Read(reply)); });
  }

  // Keeps the request and sends it in its turn. `done` hears the answer if it comes in this run.
  template <class Data>
  Handle Send(Request<Data> request, typename Request<Data>::Done done = {}) {
    return Keep(std::move(request.path_), std::move(request.fields_),
                [done, check = request.check_](const request_detail::Opened& reply) {
                  done(Request<Data>::Read(reply, check));
                });
  }

  // Gives a kept request another body, for the same path, which goes out in place of the one it had; its callbacks
  // stay. False once the request has gone out (it may have reached the server), or is no longer kept.
  template <class Data>
  bool Amend(Handle handle, Request<Data> request) {
    return Replace(handle, request.path_, std::move(request.fields_));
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
  // The same, with their handles.
  template <Record Body>
  std::vector<Kept<Body>> WaitingWithHandles(std::string_view path) const {
    std::vector<Kept<Body>> kept;
    for (const Entry& entry : entries_) {
      if (entry.path != path) continue;
      kept.push_back({.handle = entry.number, .body = {}});
      ReadJson(entry.body, kept.back().body);
    }
    return kept;
  }

  bool Empty() const { return entries_.empty(); }

 private:
  using Listener = std::function<void(const request_detail::Opened& reply)>;

  struct Entry {
    Handle number;  // in its key; later entries have greater ones
    std::string path;
    Json body;  // without `commonParam`
    Listener done;
    // The count of the settings store's changes that holds the entry as it now is, once the frame that made or amended
    // it has ended.
    std::optional<std::uint64_t> held_in;
    // It has been posted, in this run or perhaps before a kill, so it may no longer change.
    bool gone = false;
    // Its last attempt was turned down by an HTTP status, when the server had given that many replies.
    std::optional<std::uint64_t> turned_down_at;
  };

  Handle Keep(std::string path, Json::Object body, Listener done);
  bool Replace(Handle handle, const std::string& path, Json::Object body);
  void Store(const Entry& entry) const;
  std::string KeyOf(Handle number) const;
  void Changed(Entry& entry);
  Routine NoteWhenFrameEnds();
  Routine SendOnceOnDisk();
  bool FirstIsOnDisk() const;
  void SendFirst();
  void TryAgainLater();
  void AskTheServer();
  void OnServerAsked(const Outcome<>& outcome);
  void OnReply(int status, bool delivered, const std::string& text);

  std::string key_;
  std::deque<Entry> entries_;
  Handle next_number_ = 1;
  std::map<std::string, std::vector<Listener>, std::less<>> handlers_;
  bool started_ = false;
  bool in_flight_ = false;  // the first entry has been sent, or waits for its next attempt or for the disk
  bool noting_ = false;     // a routine waits for the end of the frame, to note what holds the entries changed in it
  bool first_waits_for_frame_ = false;  // and then sends the first
  bool asking_ = false;                 // whether the server can be reached, after a status turned the first down
  float pause_ = request_detail::kFirstPause;
};

}  // namespace tumblo
