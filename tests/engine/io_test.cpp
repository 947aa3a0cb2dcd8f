/*
 * Checks the clean-up of the data folder when an engine starts, and web requests against a small
 * local server. Exchange sends one request and hands back its single reply, while the last test
 * sends its own requests to see what happens when their owner goes.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "tests/support/engine_test.h"
#include "tests/support/http_listener.h"

namespace tumblo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

EngineOptions In(const fs::path& folder) { return {.display = {.headless = true}, .data_folder = folder}; }

// A kill during a write leaves its draft behind. Only names that the drafts of today have are removed: the store's
// drafts of old, with six letters of any kind after the name, cannot be told from a name that someone chose.
TEST(FilesTest, DraftsAreRemovedAtStart) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path();
  fs::create_directories(data / "ImageCache");
  const char* drafts[] = {"prefs.json.draft-Q1w2E3", "prefs.log.draft-a1B2c3", "device_id.draft-zzzzzz",
                          "ImageCache/77.draft-abcdef"};
  const char* others[] = {"notes.txt",      "prefs.json.damaged-1", "ImageCache/77",
                          "prefs.json.old", "prefs.json.backup",    "prefs.json.a1B2c3"};
  // The files must exist before the engine is made, since its start does the removing. The draft
  // in ImageCache shows that this folder is searched too.
  for (const char* name : drafts) std::ofstream(data / name) << "half";
  for (const char* name : others) std::ofstream(data / name) << "whole";
  const Engine engine(In(data));
  for (const char* name : drafts) EXPECT_FALSE(fs::exists(data / name)) << name;
  for (const char* name : others) EXPECT_EQ(Files::Read(data / name), "whole") << name;
}

class WebTest : public EngineTest {
 protected:
  WebReply Exchange(const WebRequest& request) {
    std::vector<WebReply> replies;
    Web::Send(request, {kNoOwner, [&](const WebReply& reply) { replies.push_back(reply); }});
    // No reply may come from within Send, so a caller can finish its own work first. It arrives in
    // a later frame, exactly once.
    EXPECT_TRUE(replies.empty());
    Frames(2);
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
  }

  HttpListener listener{[](httplib::Server& server) {
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      const httplib::MultipartFormData file = request.get_file_value("file");
      response.body = request.get_header_value("X-Mark") + request.body + file.filename + file.content;
    });
    server.Get("/large", [](const httplib::Request&, httplib::Response& response) { response.body.assign(5000, 'x'); });
    server.Get("/escape", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("file:///etc/hostname");
    });
  }};
};

TEST_F(WebTest, BodiesAndFormsArriveByteForByte) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string bytes("a\0b", 3);
  const std::string url = listener.Url("/echo");
  EXPECT_EQ(
      Exchange({.method = WebRequest::Method::Post, .url = url, .headers = {{"X-Mark", "m"}}, .body = bytes}).body,
      "m" + bytes);
  // No method is named: a request with a form reaches the POST handler all the same.
  EXPECT_EQ(Exchange({.url = url, .form = {{"file", bytes, "file.png", "image/png"}}}).body, "file.png" + bytes);
}

TEST_F(WebTest, WhatCannotOrMayNotBeFetchedFails) {
  const std::string file = "file://" + (folder.Path() / "note").string();
  ASSERT_TRUE(Files::Write(folder.Path() / "note", "private"));
  EXPECT_EQ(Exchange({.url = file, .allow_file = true}).body, "private");

  // The file that was just read is refused without allow_file, and a redirect must not lead to a
  // file either. The large reply has 5000 bytes against a limit of 1000.
  for (const std::string& url : {file, listener.Url("/escape"), listener.Url("/missing"), listener.Url("/large"),
                                 std::string("http://127.0.0.1:1/"), std::string("not an address")}) {
    EXPECT_FALSE(Exchange({.url = url, .max_reply_bytes = 1000}).Ok()) << url;
  }
}

TEST_F(WebTest, AReplyIsDroppedWithItsOwnerWhoMayGoInTheMiddleOfOne) {
  const Ref<Node> owner = Make("<node/>");
  const WebRequest request{.url = listener.Url("/large")};
  int heard = 0;
  const Callback<const WebReply&> hear{owner, [&](const WebReply&) {
                                         ++heard;
                                         // The first reply destroys the owner while its own
                                         // callback is running. The second reply and the waiting
                                         // routine must then be dropped.
                                         owner->DestroyNow();
                                       }};
  Web::Send(request, hear);
  Web::Send(request, hear);
  // The request is a parameter, not a capture: a coroutine keeps its parameters, but captures
  // would go with the lambda at the end of this statement.
  StartRoutine(owner, [](WebRequest fetched) -> Routine {
    co_await Web::Fetch(fetched);
    ADD_FAILURE() << "resumed without its owner";
  }(request));
  Frames(2);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace tumblo
