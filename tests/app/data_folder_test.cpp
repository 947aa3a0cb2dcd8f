// Trouble with the data folder: the app starts, or says why not, and what was stored is still there.
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <random>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "online/http/request.h"
#include "protocol/rewards.h"
#include "tests/support/board_test.h"

namespace tumblo {
namespace {

namespace fs = std::filesystem;

// What the runs so far were told had been stored.
struct Stored {
  // Zero stands for no account yet: the first run that reaches the game fills it in, and each
  // later one must find the same id.
  int uid = 0;
  int tokens = 0;
  int saves = 0;
};

// Runs the app again and again on one folder, each time in a process of its own, and keeps what
// was confirmed in memory shared with those processes. Plain members would not do, since a child's
// changes to them are lost when it ends.
class DataFolder : public testing::Test {
 protected:
  ~DataFolder() override { munmap(&stored, sizeof stored); }

  // Returns whether the server took it.
  bool WinAToken(AppRun& run) {
    // Empty until a reply arrives, so that a refusal ends the wait at once, while silence lasts
    // until RunUntil gives up. Both count as not taken.
    std::optional<bool> taken;
    Request<PlayerInfo>("/reward/report", TumbloReportRewardBody{.action = {.type = "collision", .tokenIncome = 1}})
        .Send({kNoOwner, [&](const Outcome<PlayerInfo>& outcome) {
                 taken = outcome.Ok();
                 // Noted only on a confirmed reply, so a run killed earlier leaves the count too
                 // low, never too high.
                 if (outcome.Ok()) stored.tokens = outcome.data.token;
               }});
    return run.RunUntil([&] { return taken.has_value(); }) && *taken;
  }

  void FindEverything(AppRun& run) {
    ASSERT_TRUE(ReachesTheGame(run));
    if (stored.uid == 0) stored.uid = PlayZone::BaseParam.uid;
    EXPECT_EQ(PlayZone::BaseParam.uid, stored.uid);
    // At least, not exactly: a run may be killed after the server has stored a token but before
    // the reply is noted here. The same goes for a save that is on disk and not yet counted.
    EXPECT_GE(Held("token"), stored.tokens);
    EXPECT_GE(Prefs::GetInt("saves"), stored.saves);
  }

  void PlayOnce() {
    InOwnProcess([&] {
      AppRun run(folder.Path());
      FindEverything(run);
      EXPECT_TRUE(WinAToken(run));
    });
  }

  // The hindrance is applied inside the child, so a file limit or a change of user ends with it
  // and the test's own process stays as it was.
  void ExpectRefusal(
      const std::string& reason, void (*hinder)() = [] {}) {
    InOwnProcess([&] {
      hinder();
      EXPECT_THAT([&] { AppRun run(folder.Path()); },
                  testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    });
  }

  // Opening for both reading and writing neither creates nor empties a file, so the file must
  // exist and the bytes outside the range stay as they are.
  void Scribble(const char* name, std::size_t from, std::size_t count) {
    std::fstream(folder.Path() / name).seekp(static_cast<std::streamoff>(from)) << std::string(count, '\xA5');
  }

  // From now on no file of this process grows past that size.
  static void LimitFiles(rlim_t bytes) {
    // By default this signal would kill the process at the first write past the limit. Ignored, it
    // lets the write fail with an error that the app has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard one stays unlimited, so the same process can lift
    // the limit again.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  TemporaryFolder folder;
  // Shared with the runs, each of which is a process.
  Stored& stored =
      *new (mmap(nullptr, sizeof(Stored), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Stored;
};

TEST_F(DataFolder, KilledAtAnyMomentItLosesNothingThatWasConfirmed) {
  std::minstd_rand dice(7);
  for (int round = 0; round < 10; ++round) {
    // The first rounds end while the folder is being set up, the others in the middle of saving.
    const bool while_starting = round < 5;
    // The delay runs from 1 microsecond to 20 ms in round 0, and up to 200 ms in round 9.
    const useconds_t micros = 1 + dice() % (20'000 * (round + 1));
    const auto play = [&] {
      if (while_starting) ualarm(micros, 0);
      AppRun run(folder.Path());
      FindEverything(run);
      if (!while_starting) ualarm(micros, 0);
      // A failed check or a refused token ends the loop before the alarm, and then the round fails
      // for not having been killed.
      while (!HasFailure() && WinAToken(run)) {
        Prefs::SetInt("saves", stored.saves + 1);
        Prefs::Save();
        // Counted after Save has returned. The other way round, a kill between the two would make
        // the next round expect a save that was never made.
        ++stored.saves;
      }
    };
    ASSERT_EXIT(play(), testing::KilledBySignal(SIGALRM), "") << "round " << round;
  }
  PlayOnce();
}

// Either file alone is enough to find the account again.
TEST_F(DataFolder, ADamagedOrEmptiedStoreOrDeviceIdKeepsTheAccount) {
  PlayOnce();
  for (const char* name : {"prefs.json", "prefs.log", "device_id"}) {
    // One file is spoiled at a time, first overwritten and then emptied, with a whole run after
    // each. As stored.saves stays 0 here, the runs check the account and its tokens, not the saved
    // preference.
    Scribble(name, 0, 40);
    PlayOnce();
    fs::resize_file(folder.Path() / name, 0);
    PlayOnce();
  }
}

TEST_F(DataFolder, ADamagedOrEmptiedServerFileIsNamedAndLeftAsItIs) {
  PlayOnce();
  struct Damage {
    const char* name;
    // Where the scribbling starts or, for a cut, the length that is left.
    std::size_t from;
    bool cut;  // ended there rather than scribbled over
    const char* reason;
  };
  const Damage damages[] = {
      {"server/server.db", 0, false, " is damaged"},
      {"server/server.db", 4096, false, " is damaged"},
      {"server/server.db", 0, true, " is empty"},
      {"server/secrets.json", 0, false, " is damaged"},
      {"server/secrets.json", 0, true, " is damaged"},
      {"server/certificate.pem", 0, false, " or its key is damaged"},
      {"server/certificate.pem", 0, true, " or its key is damaged"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(fmt::format("{} from {}", damage.name, damage.from));
    const fs::path file = folder.Path() / damage.name;
    // The sound bytes are put back at the end of each case, so that the next refusal can only come
    // from its own damage.
    const std::string sound = Files::Read(file).value();
    damage.cut ? fs::resize_file(file, damage.from) : Scribble(damage.name, damage.from, 100);
    const auto damaged = Files::Read(file);
    ExpectRefusal(file.string() + damage.reason);
    EXPECT_TRUE(Files::Read(file) == damaged);
    ASSERT_TRUE(Files::Write(file, sound));
  }
  PlayOnce();
}

TEST_F(DataFolder, AFullDiskStopsAStartButNotAGameUnderWay) {
  InOwnProcess([&] {
    AppRun run(folder.Path());
    FindEverything(run);
    LimitFiles(0);
    // The closing PlayOnce looks for this value, so it must still reach the disk after the limit
    // is lifted.
    Prefs::SetInt("saves", stored.saves = 1);
    EXPECT_FALSE(WinAToken(run));
    run.Play("wait 1");
    LimitFiles(RLIM_INFINITY);
    EXPECT_TRUE(WinAToken(run));
  });
  ExpectRefusal("disk full", [] { LimitFiles(0); });
  PlayOnce();
}

TEST_F(DataFolder, AReadOnlyFolderIsRefused) {
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
  // Permissions do not bind the superuser.
  ExpectRefusal("cannot use the data folder", [] { ASSERT_TRUE(geteuid() != 0 || seteuid(65534) == 0); });
}

TEST_F(DataFolder, ASecondCopyIsTurnedAway) {
  // The test's own process holds the folder here, so the child is the second copy. Unless it were
  // closed again, the last run would be refused too.
  Files::Open(folder.Path());
  ExpectRefusal(
      fmt::format("Another copy of the game is using the data folder {}.\nClose that copy, or start this one "
                  "with --data-dir and another folder.",
                  folder.Path().string()));
  Files::Close();
  PlayOnce();
}

}  // namespace
}  // namespace tumblo
