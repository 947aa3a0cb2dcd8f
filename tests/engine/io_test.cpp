#include <fstream>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "tests/support/engine_test.h"
#include "tests/support/http_listener.h"

namespace tumblo {
namespace {

namespace fs = std::filesystem;

EngineOptions In(const fs::path& folder) { return {.display = {.headless = true}, .data_folder = folder}; }

TEST(PrefsTest, ValuesSurviveARestartInAFileThatOnlyItsOwnerReads) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "new/data";
  {
    Engine engine(In(data));
    Prefs::SetInt("balls", -3);
    Prefs::SetString("name", "小\n\"");
    engine.Frame();
    Prefs::SetFloat("share", 0.53f);
    EXPECT_THROW(Files::Open(data), std::runtime_error) << "a second copy has to be refused";
  }
  const Engine engine(In(data));
  EXPECT_EQ(Prefs::GetInt("balls"), -3);
  EXPECT_EQ(Prefs::GetString("name"), "小\n\"");
  EXPECT_EQ(Prefs::GetFloat("share"), 0.53f);
  EXPECT_EQ(Prefs::GetInt("name", 7), 7);
  for (const fs::path& path : {data, data / "prefs.json"}) {
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  }
}

TEST(PrefsTest, ADamagedStoreIsSetAsideEachTime) {
  const TemporaryFolder folder;
  for (const char* damage : {"{\"balls\": 1", "[1]"}) {
    std::ofstream(folder.Path() / "prefs.json") << damage;
    const Engine engine(In(folder.Path()));
    EXPECT_FALSE(Prefs::HasKey("balls"));
    Prefs::SetInt("balls", 2);
  }
  EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.damaged-1"), "{\"balls\": 1");
  EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.damaged-2"), "[1]");
}

class WebTest : public EngineTest {
 protected:
  WebReply Exchange(const WebRequest& request) {
    std::vector<WebReply> replies;
    Web::Send(request, {kNoOwner, [&](const WebReply& reply) { replies.push_back(reply); }});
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
  const std::string bytes("a\0b", 3);
  const std::string url = listener.Url("/echo");
  EXPECT_EQ(
      Exchange({.method = WebRequest::Method::Post, .url = url, .headers = {{"X-Mark", "m"}}, .body = bytes}).body,
      "m" + bytes);
  EXPECT_EQ(Exchange({.url = url, .form = {{"file", bytes, "file.png", "image/png"}}}).body, "file.png" + bytes);
}

TEST_F(WebTest, WhatCannotOrMayNotBeFetchedFails) {
  const std::string file = "file://" + (folder.Path() / "note").string();
  ASSERT_TRUE(Files::Write(folder.Path() / "note", "private"));
  EXPECT_EQ(Exchange({.url = file, .allow_file = true}).body, "private");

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
                                         owner->DestroyNow();
                                       }};
  Web::Send(request, hear);
  Web::Send(request, hear);
  StartRoutine(owner, [](WebRequest fetched) -> Routine {
    co_await Web::Fetch(fetched);
    ADD_FAILURE() << "resumed without its owner";
  }(request));
  Frames(2);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace tumblo
