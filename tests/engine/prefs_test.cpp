#include "engine/io/prefs.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/io/files.h"
#include "tests/support/disk.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_watch.h"

namespace tumblo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

EngineOptions In(const fs::path& folder, bool simulated = false) {
  return {.display = {.headless = true}, .data_folder = folder, .simulated = simulated};
}

// What the store's files hold for the key: null for nothing.
Json Written(std::string_view key) {
  const Json all = Prefs::Written();
  const Json* value = all.Find(key);
  return value ? *value : Json();
}

std::optional<int> IntOf(std::string_view key) {
  return Prefs::HasKey(key) ? std::optional(Prefs::GetInt(key)) : std::nullopt;
}

void Overwrite(const fs::path& file, std::string_view bytes) { std::ofstream(file, std::ios::binary) << bytes; }

void ChangeBytes(const fs::path& file, std::string_view from, std::string_view to) {
  std::string bytes = Files::Read(file).value();
  bytes.replace(bytes.find(from), from.size(), to);
  Overwrite(file, bytes);
}

// Whether a snapshot was synced, then replaced the old one, and the folder was synced, before the journal that it
// took in was replaced or removed.
bool Folded(const std::vector<std::string>& calls) {
  const auto replaced = std::ranges::find(calls, "rename prefs.json.draft prefs.json");
  if (replaced == calls.end() || std::find(calls.begin(), replaced, "sync prefs.json.draft") == replaced) return false;
  const auto listed = std::find(replaced, calls.end(), "sync folder");
  const auto journal = std::find_if(replaced, calls.end(), [](const std::string& call) {
    return call == "rename prefs.log.draft prefs.log" || call == "unlink prefs.log";
  });
  return listed < journal && journal != calls.end();
}

// Whether the calls hold these, in this order, with others between.
bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& wanted) {
  auto next = calls.begin();
  for (const std::string& call : wanted) {
    next = std::find(next, calls.end(), call);
    if (next == calls.end()) return false;
    ++next;
  }
  return true;
}

TEST(PrefsTest, ValuesSurviveARestartInFilesThatOnlyTheirOwnerReads) {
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
  for (const fs::path& path : {data, data / "prefs.json"}) {
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << path;
  }
  const Engine engine(In(data));
  EXPECT_EQ(Prefs::GetInt("balls"), -3);
  EXPECT_EQ(Prefs::GetString("name"), "小\n\"");
  EXPECT_EQ(Prefs::GetFloat("share"), 0.53f);
  EXPECT_EQ(Prefs::GetInt("name", 7), 7);
}

// As the store was kept before its records were numbered and checked: a snapshot that is a plain object, alone, or
// with a journal named by a hash of the snapshot's bytes.
TEST(PrefsTest, AStoreOfEarlierVersionsOpensWithAllThatItHeld) {
  const std::string kept = R"([{"path":"/reward/report","body":{"note":"a \"b\"\n"}}])";
  const std::string snapshot =
      R"({"balls":12,"kept.ball":"[{\"path\":\"/reward/report\",\"body\":{\"note\":\"a \\\"b\\\"\\n\"}}]",)"
      R"("name":"小\n\"é","share":0.53})";
  for (const bool with_journal : {false, true}) {
    SCOPED_TRACE(with_journal ? "with a journal" : "in one file");
    const TemporaryFolder folder;
    Overwrite(folder.Path() / "prefs.json", with_journal ? R"({"balls":10,"name":"x","gone":1})" : snapshot);
    if (with_journal) {
      std::uint64_t hash = 14695981039346656037ull;
      for (const char byte : std::string_view(R"({"balls":10,"name":"x","gone":1})")) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
      }
      Overwrite(folder.Path() / "prefs.log",
                fmt::format("\"{:016x}\"\n{}\n{}\n", hash, R"({"balls":11,"gone":null})",
                            R"({"balls":12,"kept.ball":"[{\"path\":\"/reward/report\",\"body\":{\"note\":\"a )"
                            R"(\\\"b\\\"\\n\"}}]","name":"小\n\"é","share":0.53})"));
    }
    const auto expect_all = [&] {
      EXPECT_EQ(Prefs::GetInt("balls"), 12);
      EXPECT_EQ(Prefs::GetString("kept.ball"), kept);
      EXPECT_EQ(Prefs::GetString("name"), "小\n\"é");
      EXPECT_EQ(Prefs::GetFloat("share"), 0.53f);
      EXPECT_THAT(Prefs::KeysStartingWith(""), ElementsAre("balls", "kept.ball", "name", "share"));
    };
    const LogWatch log;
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
    EXPECT_EQ(log.Count("damaged"), 0);
  }
}

// With a large store, a frame adds its own changes to the journal, and the snapshot is left as it is.
TEST(PrefsTest, AFrameWritesOnlyWhatItChanged) {
  const TemporaryFolder folder;
  {
    const Engine engine(In(folder.Path()));
    Prefs::SetString("ballast", std::string(1 << 20, 'x'));
  }
  Engine engine(In(folder.Path()));
  const auto snapshot = Files::Read(folder.Path() / "prefs.json");
  ASSERT_GT(snapshot.value_or("").size(), 1u << 20);
  constexpr int kHits = 50;
  for (int hit = 1; hit <= kHits; ++hit) {
    Prefs::SetInt("income", hit);
    engine.Frame();
  }
  Prefs::AwaitThread();
  EXPECT_EQ(Files::Read(folder.Path() / "prefs.json"), snapshot);
  EXPECT_LT(fs::file_size(folder.Path() / "prefs.log"), kHits * 40);
  EXPECT_EQ(Written("income"), kHits);
}

// Each case is what a kill, a power cut or a hand leaves of the files: the store opens with what is whole, sets aside
// what it cannot use, and goes on from there. Before it, a snapshot of an earlier version holds s; a run adds a=1,
// then a=2 with b, to the journal, and is killed. `early.log` is the journal as it was after a=1.
TEST(PrefsTest, DamageToOneFileCostsWhatThatFileHeldAndNoMore) {
  struct Mishap {
    const char* what;
    void (*befall)(const fs::path& folder);
    std::optional<int> s, a;  // the values that the store opens with
    bool b;
    const char* aside;  // what is kept of the damage
  };
  const Mishap mishaps[] = {
      {"as it was", [](const fs::path&) {}, 1, 2, true, nullptr},
      {"the journal's last line cut short",
       [](const fs::path& folder) { fs::resize_file(folder / "prefs.log", fs::file_size(folder / "prefs.log") - 4); },
       1, 1, false, "prefs.log.damaged-1"},
      {"a byte of a value changed",
       [](const fs::path& folder) { ChangeBytes(folder / "prefs.log", R"("a":2)", R"("a":9)"); }, 1, 1, false,
       "prefs.log.damaged-1"},
      {"the journal's first line damaged",
       [](const fs::path& folder) {
         std::string journal = Files::Read(folder / "prefs.log").value();
         journal[0] = journal[0] == '7' ? '8' : '7';
         Overwrite(folder / "prefs.log", journal);
       },
       1, 2, true, "prefs.log.damaged-1"},
      {"the snapshot gone", [](const fs::path& folder) { fs::remove(folder / "prefs.json"); }, std::nullopt, 2, true,
       nullptr},
      {"the snapshot changed by hand", [](const fs::path& folder) { Overwrite(folder / "prefs.json", R"({"s":3})"); },
       3, 2, true, nullptr},
      {"the snapshot damaged", [](const fs::path& folder) { Overwrite(folder / "prefs.json", R"({"s":)"); },
       std::nullopt, 2, true, "prefs.json.damaged-1"},
      // The snapshot was replaced, and a power cut came before the journal that it took in was gone.
      {"older than the snapshot",
       [](const fs::path& folder) {
         { const Engine engine(In(folder)); }
         fs::copy_file(folder / "early.log", folder / "prefs.log", fs::copy_options::overwrite_existing);
       },
       1, 2, true, nullptr},
      // So, where the snapshot came to hold the very bytes that it held when that journal began.
      {"older than a snapshot of the same bytes",
       [](const fs::path& folder) {
         {
           const Engine engine(In(folder));
           Prefs::DeleteKey("a");
           Prefs::DeleteKey("b");
         }
         { const Engine engine(In(folder)); }
         fs::copy_file(folder / "early.log", folder / "prefs.log", fs::copy_options::overwrite_existing);
       },
       1, std::nullopt, false, nullptr},
  };
  for (const Mishap& mishap : mishaps) {
    SCOPED_TRACE(mishap.what);
    const TemporaryFolder folder;
    const fs::path data = folder.Path();
    Overwrite(data / "prefs.json", R"({"s":1})");
    {
      Engine engine(In(data));
      Prefs::SetInt("a", 1);
      engine.Frame();
      fs::copy_file(data / "prefs.log", data / "early.log");
      Prefs::SetInt("a", 2);
      Prefs::SetString("b", "\n");
      engine.Frame();
      // What a kill leaves: the files as they are at the end of the frame.
      for (const char* name : {"prefs.json", "prefs.log"}) fs::copy_file(data / name, data / (name + std::string("~")));
    }
    for (const char* name : {"prefs.json", "prefs.log"}) {
      fs::remove(data / name);
      fs::rename(data / (name + std::string("~")), data / name);
    }
    mishap.befall(data);
    const LogWatch log;
    int told = 0;
    for (int run = 0; run < 2; ++run) {
      Engine engine(In(data));
      if (run == 0) told = log.Count("damaged");
      EXPECT_EQ(IntOf("s"), mishap.s);
      EXPECT_EQ(IntOf("a"), mishap.a);
      EXPECT_EQ(Prefs::HasKey("b"), mishap.b);
      EXPECT_EQ(Prefs::GetInt("c"), run);
      Prefs::SetInt("c", 1);
      engine.Frame();
    }
    EXPECT_EQ(log.Count("damaged"), told) << "told at the first start alone";
    if (mishap.aside) {
      EXPECT_TRUE(fs::exists(data / mishap.aside));
      EXPECT_GT(told, 0);
    } else {
      EXPECT_FALSE(fs::exists(data / "prefs.json.damaged-1") || fs::exists(data / "prefs.log.damaged-1"));
    }
  }
}

TEST(PrefsTest, ADamagedSnapshotIsSetAsideEachTime) {
  const TemporaryFolder folder;
  for (const char* damage : {"{\"balls\": 1", "[1]"}) {
    Overwrite(folder.Path() / "prefs.json", damage);
    const Engine engine(In(folder.Path()));
    EXPECT_FALSE(Prefs::HasKey("balls"));
    Prefs::SetInt("balls", 2);
  }
  EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.damaged-1"), "{\"balls\": 1");
  EXPECT_EQ(Files::Read(folder.Path() / "prefs.json.damaged-2"), "[1]");
}

// A kept request is sent once its change is on disk: that is, once the journal that holds it has been synced, and
// the folder that lists the journal.
TEST(PrefsTest, AChangeIsOnDiskOnlyOnceTheJournalIsSynced) {
  const TemporaryFolder folder;
  Disk disk;
  Engine engine(In(folder.Path()));
  disk.HoldSyncs(true);
  Prefs::SetInt("reward", 5);
  const std::uint64_t changes = Prefs::Changes();
  engine.Frame();
  EXPECT_EQ(Written("reward"), 5) << "a kill after the frame keeps it";
  EXPECT_FALSE(Prefs::IsOnDisk(changes));
  disk.HoldSyncs(false);
  Prefs::AwaitThread();
  EXPECT_TRUE(Prefs::IsOnDisk(changes));
  EXPECT_TRUE(InOrder(disk.Calls(), {"write prefs.log", "sync prefs.log", "sync folder"}));
}

// On real time: while the disk is full nothing counts as on disk, a record cut short is never read back as data, and
// once there is room again all of it is.
TEST(PrefsTest, AFullDiskKeepsChangesFromCountingAsOnDiskUntilThereIsRoom) {
  const TemporaryFolder folder;
  {
    Disk disk;
    Engine engine(In(folder.Path()));
    Prefs::SetInt("a", 1);
    engine.Frame();
    Prefs::AwaitThread();
    ASSERT_TRUE(Prefs::IsOnDisk(Prefs::Changes()));

    disk.Fill(true);
    Prefs::SetInt("a", 2);
    Prefs::SetString("b", "room");
    const std::uint64_t changes = Prefs::Changes();
    for (int frame = 0; frame < 20; ++frame) {
      engine.Frame(0.1f);
      Prefs::AwaitThread();
      EXPECT_FALSE(Prefs::IsOnDisk(changes));
    }
    Prefs::Save();
    EXPECT_FALSE(Prefs::IsOnDisk(changes));

    disk.Fill(false);
    Prefs::SetInt("c", 3);
    for (int frame = 0; frame < 6; ++frame) engine.Frame(0.1f);
    Prefs::AwaitThread();
    EXPECT_TRUE(Prefs::IsOnDisk(changes));
    EXPECT_EQ(Written("a"), 2);
  }
  const LogWatch log;
  const Engine engine(In(folder.Path()));
  EXPECT_EQ(IntOf("a"), 2);
  EXPECT_EQ(Prefs::GetString("b"), "room");
  EXPECT_EQ(IntOf("c"), 3);
  EXPECT_EQ(log.Count("damaged"), 0);
}

// A fresh snapshot is written once the journal has grown large: synced before it replaces the old one, and the folder
// synced before the journal is replaced, so that a power cut leaves one whole snapshot with the records that follow
// it. Where the folder's sync fails, the snapshot is in the file but not yet on disk, and the journal goes on as it
// was until a later try.
TEST(PrefsTest, ALargeJournalIsFoldedIntoTheSnapshotInAnOrderThatAPowerCutCannotBreak) {
  for (const int failed_folder_syncs : {0, 1}) {
    SCOPED_TRACE(failed_folder_syncs);
    const TemporaryFolder folder;
    {
      Disk disk;
      Engine engine(In(folder.Path(), true));
      engine.Frame();
      disk.FailFolderSyncs(failed_folder_syncs);
      Prefs::SetString("ballast", std::string(300 * 1024, 'x'));
      const std::uint64_t changes = Prefs::Changes();
      engine.Frame();
      Prefs::SetInt("after", 1);
      for (int frame = 0; frame < 3; ++frame) engine.Frame();  // what a snapshot takes on simulated time
      EXPECT_EQ(Prefs::IsOnDisk(changes), failed_folder_syncs == 0);
      EXPECT_EQ(Folded(disk.Calls()), failed_folder_syncs == 0);
      for (int frame = 0; frame < 60; ++frame) {
        Prefs::SetInt("later", frame);
        engine.Frame();
      }
      EXPECT_TRUE(Prefs::IsOnDisk(changes));
      EXPECT_TRUE(Folded(disk.Calls()));
      EXPECT_LT(fs::file_size(folder.Path() / "prefs.log"), 10'000u);
    }
    const Engine engine(In(folder.Path()));
    EXPECT_EQ(Prefs::GetString("ballast").size(), 300u * 1024);
    EXPECT_EQ(IntOf("after"), 1);
    EXPECT_EQ(IntOf("later"), 59);
  }
}

// On the engine's clock, as players run it and as simulated time runs it alike: twice a second, and ten times while
// a kept request asks.
TEST(PrefsTest, TheJournalIsSyncedTwiceASecondAndSoonerWhenAskedAbout) {
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "asked about" : "not asked about");
    const TemporaryFolder folder;
    Disk disk;
    Engine engine(In(folder.Path(), true));
    engine.Frame();
    const int before = disk.Count("sync prefs.log");
    for (int frame = 0; frame < 120; ++frame) {
      Prefs::SetInt("income", frame);
      if (asked) Prefs::IsOnDisk(Prefs::Changes());
      engine.Frame();
    }
    EXPECT_NEAR(disk.Count("sync prefs.log") - before, asked ? 20 : 4, 1);
  }
}

}  // namespace
}  // namespace tumblo
