// A request and its response, as the server's features and its tests see them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace tumblo::server {

struct Request {
  enum class Method {
    Get,
    Post,  // an enciphered JSON body
    Form,  // a multipart POST
  };

  Method method = Method::Get;
  std::string path;                           // percent-decoded, without the query
  std::map<std::string, std::string> fields;  // of the query and the form
  std::string body;

  // "" when there is no such field.
  std::string Field(const std::string& name) const { return fields.contains(name) ? fields.at(name) : ""; }
};

struct Response {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  bool enciphered = false;  // on its way out
  bool dropped = false;

  static Response Enciphered(std::string json) { return {.body = std::move(json), .enciphered = true}; }
  static Response Raw(std::string bytes) { return {.body = std::move(bytes)}; }
  static Response Status(int status) { return {.status = status}; }
  // Breaks the connection in the middle of the reply.
  static Response Drop() { return {.dropped = true}; }
};

using Serve = std::function<Response()>;

}  // namespace tumblo::server
