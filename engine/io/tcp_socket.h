// A TCP connection that never blocks a frame, the look-up of its host included. Its owner polls it.
#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace tumblo {

class TcpSocket {
 public:
  enum class State { Closed, Connecting, Connected };

  TcpSocket() = default;
  ~TcpSocket() { Close(); }
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Closes what was open, and tries the host's addresses in turn.
  void Connect(std::string host, int port);
  void Close();

  // Does what can be done without waiting, and returns the bytes that have come.
  std::string Poll();
  // Queues the bytes; polling sends them.
  void Send(std::string_view bytes) { unsent_ += bytes; }

  State GetState() const { return state_; }
  // Why it closed by itself, as the system's number and its text; 0 when the peer ended the connection in good order.
  int ErrorCode() const { return error_; }
  std::string Error() const;

 private:
  using Addresses = std::vector<std::string>;  // each the bytes of a socket address

  void PollConnection();
  void TryNextAddress();
  void Fail(int error);

  State state_ = State::Closed;
  int descriptor_ = -1;
  std::future<Addresses> lookup_;
  Addresses untried_;
  std::string unsent_;
  int error_ = 0;
};

}  // namespace tumblo
