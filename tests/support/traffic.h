// Keeps what a local server is sent, and lets a test answer in its place.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/local_server.h"

namespace tumblo {

class Traffic {
 public:
  explicit Traffic(server::LocalServer& server) : server_(server) {
    server_.SetHook([this](const server::Request& request, const server::Serve& serve) {
      const std::scoped_lock lock(mutex_);
      bodies_[request.path].push_back(request.body);
      paths_.push_back(request.path);
      std::deque<server::Response>& answers = answers_[request.path];
      if (int& lost = lost_[request.path]; answers.empty() && lost > 0) {
        --lost;
        serve();
        return server::Response::Drop();
      }
      if (answers.empty()) return serve();
      const server::Response answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  ~Traffic() { server_.SetHook({}); }

  // The next requests to the path get these answers, one each, and never reach the server's own code.
  void Answer(const std::string& path, const std::vector<server::Response>& answers) {
    const std::scoped_lock lock(mutex_);
    answers_[path].insert(answers_[path].end(), answers.begin(), answers.end());
  }

  // The next requests to the path reach the server, but their replies are lost on the way back.
  void LoseReplies(const std::string& path, int count) {
    const std::scoped_lock lock(mutex_);
    lost_[path] += count;
  }

  // In the clear, oldest first.
  std::vector<std::string> Bodies(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    return bodies_[path];
  }
  int Count(const std::string& path) { return static_cast<int>(Bodies(path).size()); }
  // Of every request, in the order they came.
  std::vector<std::string> Paths() {
    const std::scoped_lock lock(mutex_);
    return paths_;
  }

 private:
  server::LocalServer& server_;
  std::mutex mutex_;
  std::map<std::string, std::vector<std::string>> bodies_;
  std::vector<std::string> paths_;
  std::map<std::string, std::deque<server::Response>> answers_;
  std::map<std::string, int> lost_;
};

// A way for the server to fail a request, for a table of test cases named after it.
struct TrafficFault {
  const char* name;
  void (*strike)(Traffic&);
};

}  // namespace tumblo
