/*
 * Serves HTTPS on a loopback port by joining three layers: plain sockets, an OpenSSL stream over
 * each of them, and httplib's request processing on top. The constructor loads the certificate and
 * claims the port, but connections are taken only after Start, by an acceptor thread that gives
 * each one an entry in a list and a thread of its own. That thread shakes hands, then loops over
 * requests, translating each for the handler and its response back. Stop ends the acceptor first,
 * because the list is the acceptor's while it runs, then cuts the connections and joins their
 * threads.
 */
#include "server/net/https_listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <list>
#include <system_error>
#include <thread>

namespace tumblo::server {
namespace {

// 2 MiB, the longest body accepted; the limit below for a whole request comes to 4 MiB.
constexpr std::size_t kMaxBodyBytes = 2 << 20;
// Everything read for one request. It also bounds what has no declared length: headers, and bodies sent in chunks.
constexpr std::size_t kMaxRequestBytes = 2 * kMaxBodyBytes;
// A connection that arrives when this many are open is closed at once, before any handshake.
constexpr std::size_t kMaxConnections = 256;
constexpr timeval kSilenceLimit = {.tv_sec = 90};

// Owns the descriptor and cannot be copied, so it is closed exactly once. Cut only shuts the
// connection down: the number stays taken until the destructor, so a thread still using it cannot
// hit a newer socket with the same number.
class Socket {
 public:
  explicit Socket(int descriptor) : descriptor_(descriptor) {}
  ~Socket() { ::close(descriptor_); }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  int Descriptor() const { return descriptor_; }
  // The option's length is taken from the value's type, so pass exactly what the option expects:
  // an int for SO_REUSEADDR, a timeval for SO_RCVTIMEO. A failure is not reported.
  void Set(int level, int option, const auto& value) const {
    ::setsockopt(descriptor_, level, option, &value, sizeof value);
  }
  // Wakes whoever is waiting on it.
  void Cut() const { ::shutdown(descriptor_, SHUT_RDWR); }

 private:
  const int descriptor_;
};

// Lets httplib talk through OpenSSL. It borrows the socket, which must outlive it; freeing the SSL
// object does not close a descriptor given by SSL_set_fd.
class TlsStream final : public httplib::Stream {
 public:
  TlsStream(SSL_CTX& context, const Socket& socket) : tls_(SSL_new(&context), SSL_free), socket_(socket) {}

  // The null test comes first because SSL_new may have failed.
  bool Handshake() { return tls_ && SSL_set_fd(tls_.get(), socket()) && SSL_accept(tls_.get()) == 1; }
  // Refills the reading allowance. It starts at zero, so nothing can be read before the first
  // call, and what one request leaves over is not added to the next.
  void BeginRequest() { bytes_left_ = kMaxRequestBytes; }

  ssize_t read(char* bytes, size_t size) override {
    std::size_t count = 0;
    // A timeout, a closed connection and a spent allowance all end as -1. With 10 bytes left, a
    // read of 4096 gets at most 10, and once those are used up the next one fails.
    if (bytes_left_ == 0 || !SSL_read_ex(tls_.get(), bytes, std::min(size, bytes_left_), &count)) return -1;
    bytes_left_ -= count;
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* bytes, size_t size) override {
    std::size_t count = 0;
    return SSL_write_ex(tls_.get(), bytes, size, &count) ? static_cast<ssize_t>(count) : -1;
  }

  // Reads and writes simply block, up to the socket's own time limit.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string& ip, int&) const override { ip = "127.0.0.1"; }
  void get_local_ip_and_port(std::string& ip, int&) const override { ip = "127.0.0.1"; }
  socket_t socket() const override { return socket_.Descriptor(); }

 private:
  std::unique_ptr<SSL, decltype(&SSL_free)> tls_;
  const Socket& socket_;
  std::size_t bytes_left_ = 0;
};

// A method other than POST stays Get, which covers HEAD, since httplib sends HEAD to the Get
// handlers too.
Request Translate(const httplib::Request& from) {
  Request request{.path = from.path, .fields = {from.params.begin(), from.params.end()}, .body = from.body};
  if (from.method == "POST")
    request.method = from.is_multipart_form_data() ? Request::Method::Form : Request::Method::Post;
  // Form parts are added after the query, so a part replaces a query field of the same name.
  for (const auto& [name, part] : from.files) request.fields[name] = part.content;
  return request;
}

void Translate(const Response& from, httplib::Response& response) {
  response.status = from.status;
  if (from.dropped) {
    // Promises a byte and never sends it. A client would quietly try again if no reply had begun.
    response.set_content_provider(1, from.content_type, [](size_t, size_t, httplib::DataSink&) { return false; });
  } else {
    response.set_content(from.body, from.content_type);
  }
}

// Ranges and compression gain nothing here, and a compressed body could grow past every limit.
void RefuseExtras(httplib::Request& request) {
  // httplib calls this after parsing the headers and before reading the body, so with
  // Content-Encoding gone a gzipped body is passed on as its raw bytes.
  request.ranges.clear();
  request.headers.erase("Accept-Encoding");
  request.headers.erase("Content-Encoding");
}

}  // namespace

// The library reads and writes HTTP, but the sockets are ours: its own loop waits out idle connections when it
// stops, and lets a few of them starve all others.
class HttpsListener::Connections : httplib::Server {
 public:
  Connections(const Certificate& certificate, int port) {
    // The certificate goes in before the key because OpenSSL then also checks that the two belong
    // together; a mismatched pair fails here and not at the first handshake.
    if (!context_ || SSL_CTX_use_certificate_chain_file(context_.get(), certificate.certificate_file.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context_.get(), certificate.key_file.c_str(), SSL_FILETYPE_PEM) != 1) {
      throw std::runtime_error(fmt::format("{} or its key is damaged; delete it to have a new one made",
                                           certificate.certificate_file.string()));
    }
    SSL_CTX_set_min_proto_version(context_.get(), TLS1_2_VERSION);
    Listen(port);
    // httplib takes an invalid socket here as a sign that it is shutting down, although its own
    // accept loop is never run.
    svr_sock_ = listening_.Descriptor();
    set_payload_max_length(kMaxBodyBytes);
    set_keep_alive_timeout(kSilenceLimit.tv_sec);
  }

  // Must run before the members go: destroying a thread that is still joinable ends the program.
  // After an earlier Stop it finds nothing left to do.
  ~Connections() override { Stop(); }

  int Port() const { return port_; }

  // Call it once. A second call would assign over a running thread, which ends the program, and
  // after Stop the acceptor would return at once. The handler is called from the connections'
  // threads, so several calls can run at the same time.
  void Start(HttpsListener::Handler handler) {
    const auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
      Translate(handler(Translate(request)), response);
    };
    Get(".*", answer).Post(".*", answer);
    acceptor_ = std::thread(&Connections::Accept, this);
  }

  // The flag is set before the cut, so that the acceptor, woken from accept4, sees it and leaves.
  // After the join no one else touches the list. All sockets are cut before clear() joins the
  // first thread, so the connections wind down together. A handler must not call this, as it would
  // wait for its own thread.
  void Stop() {
    stopping_ = true;
    listening_.Cut();
    if (acceptor_.joinable()) acceptor_.join();
    for (const Connection& connection : open_) connection.socket.Cut();
    open_.clear();
  }

 private:
  // Its thread keeps a reference to it, so it must stay at one address; that is why the
  // connections are in a std::list, which does not move its elements.
  struct Connection {
    explicit Connection(int descriptor) : socket(descriptor) {}

    Socket socket;
    std::atomic<bool> ended = false;
    std::jthread thread;  // last, so that it is joined before the socket closes
  };

  // For port 0 the system picks a free one, and getsockname writes it back into the address, from
  // which port_ is read.
  void Listen(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* any_address = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int socket = listening_.Descriptor();
    listening_.Set(SOL_SOCKET, SO_REUSEADDR, 1);
    if (::bind(socket, any_address, size) != 0 || ::listen(socket, SOMAXCONN) != 0 ||
        ::getsockname(socket, any_address, &size) != 0) {
      // errno is saved first, since formatting the message could change it.
      const std::error_code error(errno, std::generic_category());
      throw std::system_error(error, fmt::format("cannot listen on port {}", port));
    }
    port_ = ntohs(address.sin_port);
  }

  void Accept() {
    while (!stopping_) {
      const int descriptor = ::accept4(listening_.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC);
      // Ended connections are removed before the count below, so they do not use up the limit.
      // This happens only when accept4 returns, so an ended one may stay in the list until the
      // next client comes.
      open_.remove_if([](const Connection& connection) { return connection.ended.load(); });
      if (descriptor < 0) continue;
      if (open_.size() >= kMaxConnections) {
        ::close(descriptor);
        continue;
      }
      Connection& connection = open_.emplace_back(descriptor);
      connection.thread = std::jthread([this, &connection] {
        Converse(connection.socket);
        // The descriptor is closed only when the acceptor removes the entry, so this is what tells
        // the client now that the connection is over. The flag is set last, so removing the entry
        // has next to nothing to wait for.
        connection.socket.Cut();
        connection.ended = true;
      });
    }
  }

  void Converse(const Socket& socket) {
    // A reply is two writes, and the second would otherwise wait 40 ms for the first one's acknowledgement.
    socket.Set(IPPROTO_TCP, TCP_NODELAY, 1);
    // These limits are what ends an idle or stalled connection: the blocked read or write fails
    // after 90 seconds, and the loop below returns.
    socket.Set(SOL_SOCKET, SO_RCVTIMEO, kSilenceLimit);
    socket.Set(SOL_SOCKET, SO_SNDTIMEO, kSilenceLimit);

    TlsStream stream(*context_, socket);
    if (!stream.Handshake()) return;
    for (bool closed = false; !closed;) {
      stream.BeginRequest();
      if (!process_request(stream, false, closed, RefuseExtras)) return;
    }
  }

  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  const Socket listening_{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::list<Connection> open_;  // the acceptor's, while it runs
  std::thread acceptor_;
};

HttpsListener::HttpsListener(const Certificate& certificate, int port)
    : connections_(std::make_unique<Connections>(certificate, port)) {}

// Defined here because unique_ptr needs the complete Connections to delete it.
HttpsListener::~HttpsListener() = default;

int HttpsListener::Port() const { return connections_->Port(); }

void HttpsListener::Start(Handler handler) { connections_->Start(std::move(handler)); }

void HttpsListener::Stop() { connections_->Stop(); }

}  // namespace tumblo::server
