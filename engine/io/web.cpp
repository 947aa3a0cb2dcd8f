/*
 * Runs HTTP requests through libcurl on a worker thread and hands the replies back on the thread
 * that polls. Send builds a Transfer on the caller's thread and queues it; the worker moves it
 * from queued_ to running_ to ended_, and Poll takes the ended ones and calls back. One mutex
 * guards the three lists, while the trust and route tables, transfers and holding_replies have no
 * lock, so the calls that use them have to come from one thread. Trust and route are looked up
 * when a Transfer is built, so they have to be set before the Send they are meant for.
 */
#include "engine/io/web.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace tumblo {
namespace {

template <auto Release>
struct ReleaseWith {
  void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;
using HeaderList = Owned<curl_slist, curl_slist_free_all>;

std::map<std::string, std::string> trusted_ca_files;
std::map<std::string, int> loopback_ports;
std::atomic<bool> one_at_a_time = false;

// The list is released before the append, because curl returns the head that owns all of it; a
// reset that still held the old head would free the lines just extended.
void Append(HeaderList& list, const std::string& line) { list.reset(curl_slist_append(list.release(), line.c_str())); }

class Transfer {
 public:
  // curl keeps the address of this object for Receive, so a Transfer must not move in memory. The
  // lists keep to that: they build it in place and splice it from one to the next.
  Transfer(const WebRequest& request, Callback<const WebReply&> done)
      : max_reply_bytes_(request.max_reply_bytes), done_(std::move(done)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, request.allow_file ? "http,https,file" : "http,https");
    Set(CURLOPT_TIMEOUT, long{request.timeout_seconds});
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    SetRoute(Web::HostOf(request.url));
    SetContent(request);
  }

  CURL* Handle() const { return curl_.get(); }

  // Runs on the worker before the transfer reaches ended_. Receive's refusal comes back as
  // CURLE_WRITE_ERROR, hence the special text. A status of 300 or more is an error too, such as
  // the 302 of a POST, which follows no redirect; a file has status 0 and passes.
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    reply_.status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR) {
      reply_.error = "The reply is too large";
    } else if (result != CURLE_OK) {
      reply_.error = curl_easy_strerror(result);
    } else if (status >= 300) {
      reply_.error = fmt::format("HTTP {}", status);
    }
  }

  void Deliver() const { done_(reply_); }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(Handle(), option, value);
  }

  void SetRoute(const std::string& host) {
    if (const auto trusted = trusted_ca_files.find(host); trusted != trusted_ca_files.end()) {
      Set(CURLOPT_CAINFO, trusted->second.c_str());
      // Clears the default directory as well, or the certificates in it would still be accepted
      // beside the given file.
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    const auto routed = loopback_ports.find(host);
    if (routed != loopback_ports.end()) {
      // The empty field after the host matches whatever port the address names, so requests to its
      // ports 80 and 443 both end at the same local port.
      Append(route_, fmt::format("{}::127.0.0.1:{}", host, routed->second));
      Set(CURLOPT_CONNECT_TO, route_.get());
    }
    // A proxy could not reach this machine's loopback.
    if (routed != loopback_ports.end() || host == "localhost" || host == "127.0.0.1") Set(CURLOPT_PROXY, "");
  }

  void SetContent(const WebRequest& request) {
    for (const auto& [name, value] : request.headers) Append(headers_, name + ": " + value);
    Append(headers_, "Expect:");  // saves a round trip before a large body
    Set(CURLOPT_HTTPHEADER, headers_.get());

    if (!request.form.empty()) {
      form_.reset(curl_mime_init(Handle()));
      for (const FormPart& given : request.form) {
        curl_mimepart* part = curl_mime_addpart(form_.get());
        curl_mime_name(part, given.name.c_str());
        curl_mime_data(part, given.bytes.data(), given.bytes.size());
        if (!given.file_name.empty()) curl_mime_filename(part, given.file_name.c_str());
        if (!given.content_type.empty()) curl_mime_type(part, given.content_type.c_str());
      }
      Set(CURLOPT_MIMEPOST, form_.get());
    } else if (request.method == WebRequest::Method::Post) {
      // The size comes first: COPYPOSTFIELDS copies that many bytes at once, and without it would
      // stop at the first zero byte of a binary body.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    } else {
      // Only a GET follows a redirect, and never from https down to http.
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, 5L);
      Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    }
  }

  // Returning less than count makes curl end the transfer with a write error. With a limit of 100
  // and 90 bytes held, a block of 10 still fits and one of 11 is refused whole.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* user) {
    Transfer& self = *static_cast<Transfer*>(user);
    if (self.reply_.body.size() + count > self.max_reply_bytes_) return 0;
    self.reply_.body.append(bytes, count);
    return count;
  }

  // The handle refers to these three, so it is declared after them and goes first.
  HeaderList headers_;
  HeaderList route_;
  Owned<curl_mime, curl_mime_free> form_;
  Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};
  std::size_t max_reply_bytes_;
  WebReply reply_;
  Callback<const WebReply&> done_;
};

// The transfers run on a thread of their own, so that a frame never waits for the network or the encryption.
class Transfers {
 public:
  Transfers() : worker_([this] { Work(); }) {}

  // The worker is joined before the handles are removed, since two threads must not work on the
  // multi handle at once. The easy handles leave it before the lists clean them up. Transfers
  // still in a list are dropped without a callback.
  ~Transfers() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_.get());
    worker_.join();
    for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_.get(), transfer.Handle());
  }

  void Add(const WebRequest& request, Callback<const WebReply&> done) {
    {
      const std::scoped_lock lock(mutex_);
      queued_.emplace_back(request, std::move(done));
    }
    if (!one_at_a_time) curl_multi_wakeup(multi_.get());
  }

  int InFlight() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(queued_.size() + running_.size() + ended_.size());
  }

  // Until nothing is queued or under way.
  void AwaitAll(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    if (queued_.empty() && running_.empty()) return;
    // Lets Work start queued transfers, each once the one before has ended. After the deadline the
    // flag falls again: the one under way goes on, but the next stays queued.
    released_ = true;
    curl_multi_wakeup(multi_.get());
    settled_.wait_until(lock, deadline, [this] { return queued_.empty() && running_.empty(); });
    released_ = false;
  }

  void Deliver() {
    // The ended transfers move to a local list so that the callbacks run without the mutex; one
    // that calls Send would otherwise lock it twice and hang.
    std::list<Transfer> ended;
    {
      const std::scoped_lock lock(mutex_);
      ended.splice(ended.end(), ended_);
    }
    for (; !ended.empty(); ended.pop_front()) Guard("reply", [&] { ended.front().Deliver(); });
  }

 private:
  void Work() {
    for (std::unique_lock lock(mutex_); !stopping_;) {
      while (!queued_.empty() && (!one_at_a_time || (released_ && running_.empty()))) {
        curl_multi_add_handle(multi_.get(), queued_.front().Handle());
        running_.splice(running_.end(), queued_, queued_.begin());
      }
      // Only this thread changes the running transfers, so curl works on them unlocked.
      lock.unlock();
      int count = 0;
      curl_multi_perform(multi_.get(), &count);
      // Copied out first, because removing a handle from the multi handle invalidates the message
      // that curl returned for it.
      std::vector<std::pair<CURL*, CURLcode>> finished;
      while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        finished.emplace_back(message->easy_handle, message->data.result);
      }
      for (const auto& [handle, result] : finished) {
        const auto transfer = std::ranges::find(running_, handle, &Transfer::Handle);
        transfer->Finish(result);
        curl_multi_remove_handle(multi_.get(), handle);
      }
      // Sleeps only if nothing ended, so that a queued transfer waiting for its turn starts
      // without delay. A wakeup sent while this thread is busy ends the next poll at once.
      if (finished.empty()) curl_multi_poll(multi_.get(), nullptr, 0, kIdleMillis, nullptr);
      lock.lock();
      for (const auto& [handle, result] : finished) {
        ended_.splice(ended_.end(), running_, std::ranges::find(running_, handle, &Transfer::Handle));
      }
      if (queued_.empty() && running_.empty()) settled_.notify_all();
    }
  }

  static constexpr int kIdleMillis = 1000;  // new work wakes it at once

  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  mutable std::mutex mutex_;
  std::condition_variable settled_;
  std::list<Transfer> queued_, running_, ended_;
  bool released_ = false;  // by AwaitAll, for requests sent one at a time
  bool stopping_ = false;
  // Declared last, so that the thread starts when the other members exist.
  std::thread worker_;
};

std::unique_ptr<Transfers> transfers;  // made by the first request
bool holding_replies = false;

}  // namespace

void Web::Send(const WebRequest& request, Callback<const WebReply&> done) {
  if (!transfers) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers = std::make_unique<Transfers>();
  }
  transfers->Add(request, std::move(done));
}

Web::Pending Web::Fetch(const WebRequest& request) {
  Pending pending;
  // The callback shares the slot, so the reply has a place to land even if the routine that waited
  // is gone.
  Send(request, {kNoOwner, [slot = pending.reply_](const WebReply& reply) { *slot = reply; }});
  return pending;
}

std::string Web::PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~").find(c) != std::string_view::npos;
    // The cast keeps bytes from 80 hex up positive: the bytes C3 A9 become %C3%A9. A space becomes
    // %20.
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string Web::HostOf(const std::string& address) {
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  char* host = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK) {
    curl_url_get(url.get(), CURLUPART_HOST, &host, 0);
  }
  return host ? std::string(Owned<char, curl_free>(host).get()) : std::string();
}

void Web::TrustFor(std::string host, std::string ca_file) { trusted_ca_files[std::move(host)] = std::move(ca_file); }

void Web::RouteToLoopback(std::string host, int port) { loopback_ports[std::move(host)] = port; }

void Web::HoldReplies(bool hold) { holding_replies = hold; }

void Web::SendOneAtATime() { one_at_a_time = true; }

// While replies are held, they gather in ended_ and InFlight goes on counting them.
void Web::Poll() {
  if (transfers && !holding_replies) transfers->Deliver();
}

int Web::InFlight() { return transfers ? transfers->InFlight() : 0; }

void Web::WaitForAll(float seconds) {
  using Clock = std::chrono::steady_clock;
  const auto wait = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
  if (transfers) transfers->AwaitAll(Clock::now() + wait);
}

void Web::Close() { transfers.reset(); }

}  // namespace tumblo
