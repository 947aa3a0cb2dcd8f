/*
 * Drives a non-blocking TCP connection from repeated calls to Poll, with host names looked up on a
 * separate thread. Connect leaves a list of addresses or a pending look-up; each Poll advances
 * that until one address accepts, then sends queued bytes and gathers what has arrived. Closing
 * drops the queue and the look-up but keeps the error, so the owner can still read why the
 * connection ended.
 */
#include "engine/io/tcp_socket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <utility>

namespace tumblo {
namespace {

// Checked before each read of up to 16384 bytes, so one poll returns at most 1048575 + 16384
// bytes.
constexpr std::size_t kMostBytesPerPoll = 1 << 20;

std::vector<std::string> Resolve(const std::string& host, int port, int flags) {
  const addrinfo wanted{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  std::vector<std::string> addresses;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    addresses.emplace_back(reinterpret_cast<const char*>(entry->ai_addr), entry->ai_addrlen);
  }
  freeaddrinfo(found);
  return addresses;
}

bool WouldBlock() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

void TcpSocket::Connect(std::string host, int port) {
  Close();
  state_ = State::Connecting;
  // Stands if the look-up finds no address, as then no attempt sets another error.
  error_ = EHOSTUNREACH;
  untried_ = Resolve(host, port, AI_NUMERICHOST);
  if (!untried_.empty()) return TryNextAddress();

  // Detached, so that closing never waits for a name server.
  std::packaged_task<Addresses()> task([host = std::move(host), port] { return Resolve(host, port, 0); });
  lookup_ = task.get_future();
  std::thread(std::move(task)).detach();
}

void TcpSocket::Close() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  state_ = State::Closed;
  // Dropping a packaged task's future does not wait for it; a late result is discarded.
  lookup_ = {};
  untried_.clear();
  unsent_.clear();
}

std::string TcpSocket::Poll() {
  if (state_ == State::Connecting) PollConnection();
  if (state_ == State::Connected && !unsent_.empty()) {
    const ssize_t sent = send(descriptor_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    if (sent > 0) unsent_.erase(0, static_cast<std::size_t>(sent));
    if (sent < 0 && !WouldBlock()) Fail(errno);
  }

  std::string received;
  while (state_ == State::Connected && received.size() < kMostBytesPerPoll) {
    char buffer[16384];
    const ssize_t count = recv(descriptor_, buffer, sizeof buffer, 0);
    if (count < 0 && WouldBlock()) break;
    if (count > 0) {
      received.append(buffer, static_cast<std::size_t>(count));
    } else {
      // Bytes read before the end are still returned, though the state is already Closed.
      Fail(count == 0 ? 0 : errno);
    }
  }
  return received;
}

std::string TcpSocket::Error() const { return std::strerror(error_); }

void TcpSocket::PollConnection() {
  if (lookup_.valid()) {
    if (lookup_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    untried_ = lookup_.get();
    return TryNextAddress();
  }
  pollfd writable{.fd = descriptor_, .events = POLLOUT};
  if (poll(&writable, 1, 0) <= 0) return;
  int failure = 0;
  socklen_t size = sizeof failure;
  getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &failure, &size);
  // Writable only means that the attempt has ended; zero here means success and clears the earlier
  // error.
  error_ = failure;
  if (failure) return TryNextAddress();
  state_ = State::Connected;
}

void TcpSocket::TryNextAddress() {
  while (!untried_.empty()) {
    sockaddr_storage address{};
    const auto size = static_cast<socklen_t>(untried_.front().copy(reinterpret_cast<char*>(&address), sizeof address));
    untried_.erase(untried_.begin());
    // Closes the descriptor alone, as Close would also drop the untried addresses and the bytes
    // queued while connecting.
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), size) == 0 || errno == EINPROGRESS) return;
    error_ = errno;
  }
  Close();
}

void TcpSocket::Fail(int error) {
  Close();
  error_ = error;
}

}  // namespace tumblo
