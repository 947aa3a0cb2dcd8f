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

// What the store's files hold for the key: null for nothing.
Json Written(std::string_view key) {
  const Json all = Prefs::Written();
  const Json* value = all.Find(key);
  return value ? *value : Json();
}

TEST(PrefsTest, ValuesSurviveARestartInFilesThatOnlyTheirOwnerReads) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "new/data";
  {
    Engine engine(In(data));
    Prefs::AwaitWriter();  // for the first snapshot, so that the changes go to the journal
    Prefs::SetInt("balls", -3);
    Prefs::SetString("name", "小\n\"");
    engine.Frame();
    Prefs::SetFloat("share", 0.53f);
    EXPECT_THROW(Files::Open(data), std::runtime_error) << "a second copy has to be refused";
  }
  for (const fs::path& path : {data, data / "prefs.json", data / "prefs.log"}) {
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << path;
  }
  const Engine engine(In(data));
  EXPECT_EQ(Prefs::GetInt("balls"), -3);
  EXPECT_EQ(Prefs::GetString("name"), "小\n\"");
  EXPECT_EQ(Prefs::GetFloat("share"), 0.53f);
  EXPECT_EQ(Prefs::GetInt("name", 7), 7);
}

// As the store was kept before it had a journal: all of it in one file, written whole.
TEST(PrefsTest, AStoreKeptInOneFileOpensWithAllThatItHeld) {
  const TemporaryFolder folder;
  const std::string kept = R"([{"path":"/reward/report","body":{"note":"a \"b\"\n"}}])";
  std::ofstream(folder.Path() / "prefs.json")
      << R"({"balls":12,"kept.ball":"[{\"path\":\"/reward/report\",\"body\":{\"note\":\"a \\\"b\\\"\\n\"}}]",)"
      << R"("name":"小\n\"é","share":0.53})";
  const auto expect_all = [&] {
    EXPECT_EQ(Prefs::GetInt("balls"), 12);
    EXPECT_EQ(Prefs::GetString("kept.ball"), kept);
    EXPECT_EQ(Prefs::GetString("name"), "小\n\"é");
    EXPECT_EQ(Prefs::GetFloat("share"), 0.53f);
    EXPECT_THAT(Prefs::KeysStartingWith(""), ElementsAre("balls", "kept.ball", "name", "share"));
  };
  {
    Engine engine(In(folder.Path()));
    expect_all();
    Prefs::SetInt("balls", 13);
    engine.Frame();
  }
  const Engine engine(In(folder.Path()));
  EXPECT_EQ(Prefs::GetInt("balls"), 13);
  Prefs::SetInt("balls", 12);
  expect_all();
}

// With a large store, a frame adds its own changes to the journal, and the snapshot is left as it is.
TEST(PrefsTest, AFrameWritesOnlyWhatItChanged) {
  const TemporaryFolder folder;
  {
    const Engine engine(In(folder.Path()));
    Prefs::SetString("ballast", std::string(1 << 20, 'x'));
  }
  Engine engine(In(folder.Path()));
  Prefs::AwaitWriter();
  const auto snapshot = Files::Read(folder.Path() / "prefs.json");
  ASSERT_GT(snapshot.value_or("").size(), 1u << 20);
  constexpr int kHits = 50;
  for (int hit = 1; hit <= kHits; ++hit) {
    Prefs::SetInt("income", hit);
    engine.Frame();
  }
  Prefs::AwaitWriter();
  EXPECT_EQ(Files::Read(folder.Path() / "prefs.json"), snapshot);
  EXPECT_LT(fs::file_size(folder.Path() / "prefs.log"), kHits * 20 + 100);
  EXPECT_EQ(Written("income"), kHits);
}

// The last changes before a kill are not held back until the frame after the write under way.
TEST(PrefsTest, WhatAFrameHandsOverDuringAWriteReachesTheFileWithoutAnotherFrame) {
  const TemporaryFolder folder;
  Engine engine(In(folder.Path()));
  Prefs::SetString("ballast", std::string(8 << 20, 'x'));  // long enough to write that the next frame comes meanwhile
  engine.Frame();
  Prefs::SetInt("last", 1);
  engine.Frame();
  Prefs::AwaitWriter();
  EXPECT_EQ(Written("last"), 1);
}

// A kept request waits to be sent until its change is on disk, so asking has it synced without another frame.
TEST(PrefsTest, AskingWhetherAChangeIsOnDiskGetsItSynced) {
  for (const bool simulated : {false, true}) {
    const TemporaryFolder folder;
    Engine engine({.display = {.headless = true}, .data_folder = folder.Path(), .simulated = simulated});
    engine.Frame();
    Prefs::SetInt("reward", 5);
    const std::uint64_t changes = Prefs::Changes();
    if (simulated) {
      EXPECT_TRUE(Prefs::IsOnDisk(changes)) << "on simulated time asking writes it at once";
    } else {
      Prefs::IsOnDisk(changes);
      Prefs::AwaitWriter();
      EXPECT_TRUE(Prefs::IsOnDisk(changes));
    }
    EXPECT_EQ(Written("reward"), 5);
  }
}

// What a kill or a power cut may leave of the journal: the store opens with what is whole, and goes on from there.
TEST(PrefsTest, AJournalCutShortDamagedOrOlderThanTheSnapshotOpensWithWhatIsWhole) {
  struct Mishap {
    const char* what;
    void (*befall)(const fs::path& folder);
    std::optional<int> a;  // the value that the store opens with
    bool b;
  };
  const Mishap mishaps[] = {
      {"as it was", [](const fs::path&) {}, 2, true},
      {"its last line cut short",
       [](const fs::path& folder) { fs::resize_file(folder / "prefs.log", fs::file_size(folder / "prefs.log") - 4); },
       1, false},
      {"a line damaged",
       [](const fs::path& folder) {
         std::string journal = Files::Read(folder / "prefs.log").value();
         journal[journal.find('{')] = '#';
         std::ofstream(folder / "prefs.log") << journal;
       },
       std::nullopt, false},
      // The snapshot was replaced, and a power cut came before the journal that it took in was gone.
      {"older than the snapshot",
       [](const fs::path& folder) {
         { const Engine engine(In(folder)); }
         fs::copy_file(folder / "early.log", folder / "prefs.log");
       },
       2, true},
  };
  for (const Mishap& mishap : mishaps) {
    SCOPED_TRACE(mishap.what);
    const TemporaryFolder folder;
    {
      Engine engine(In(folder.Path()));
      Prefs::AwaitWriter();
      Prefs::SetInt("a", 1);
      engine.Frame();
      Prefs::AwaitWriter();
      fs::copy_file(folder.Path() / "prefs.log", folder.Path() / "early.log");
      Prefs::SetInt("a", 2);
      Prefs::SetString("b", "\n");
      engine.Frame();
    }
    mishap.befall(folder.Path());
    for (int run = 0; run < 2; ++run) {
      Engine engine(In(folder.Path()));
      EXPECT_EQ(Prefs::HasKey("a") ? std::optional(Prefs::GetInt("a")) : std::nullopt, mishap.a);
      EXPECT_EQ(Prefs::HasKey("b"), mishap.b);
      EXPECT_EQ(Prefs::GetInt("c"), run);
      Prefs::SetInt("c", 1);
      engine.Frame();
    }
  }
}

// A kill during a write leaves its draft behind.
TEST(PrefsTest, DraftsAreRemovedAtStart) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path();
  fs::create_directories(data / "ImageCache");
  const char* drafts[] = {"prefs.json.a1B2c3", "prefs.json.draft-Q1w2E3", "device_id.draft-zzzzzz",
                          "ImageCache/77.draft-abcdef"};
  const char* others[] = {"notes.txt", "prefs.json.damaged-1", "ImageCache/77", "prefs.json.old"};
  for (const char* name : drafts) std::ofstream(data / name) << "half";
  for (const char* name : others) std::ofstream(data / name) << "whole";
  const Engine engine(In(data));
  for (const char* name : drafts) EXPECT_FALSE(fs::exists(data / name)) << name;
  for (const char* name : others) EXPECT_EQ(Files::Read(data / name), "whole") << name;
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
