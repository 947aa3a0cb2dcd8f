// The framework's rules that need no scene.
#include <gtest/gtest.h>

#include "framework/config/play_zone.h"
#include "framework/core/secrets.h"
#include "framework/core/version.h"
#include "framework/startup/game_setting.h"

namespace tumblo {
namespace {

TEST(Versions, CompareByNumberOverTheirCommonParts) {
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.2.10", "1.2.9", 1}, {"1.1.9", "1.2", -1}, {"1.2", "1.2.1", 0},
      {"1.2.1", "1.2", 0},    {"1.x", "1.0", 0},    {"1.0", "", 1},
  };
  for (const auto& [left, right, order] : cases) EXPECT_EQ(CompareVersions(left, right), order) << left << " " << right;
}

TEST(ScreenHeight, KeepsItsSinglePrecisionSteps) {
  EXPECT_EQ(GameSetting::GetGameScreenHeight({1080, 2340}), 2437);
  EXPECT_EQ(GameSetting::GetGameScreenHeight({720, 1280}), 2000);
  EXPECT_EQ(GameSetting::GetGameScreenHeight({1080, 1920}), 1999);
}

TEST(PlayZoneHelpers, FormatAndCheck) {
  EXPECT_EQ(PlayZone::KeepTwoNumber(0) + " " + PlayZone::KeepTwoNumber(1) + " " + PlayZone::KeepTwoNumber(-150),
            "0 0.01 -1.50");
  EXPECT_EQ(PlayZone::KeepTimeDefult(7) + " " + PlayZone::KeepTimeDefult(-1), "07 -1");
  EXPECT_EQ(PlayZone::GetClientGoldType("cash"), 2);
  EXPECT_EQ(PlayZone::GetServerGoldType(PlayZone::GetClientGoldType("ads")), "token");
  EXPECT_EQ(PlayZone::GetServerGoldType(-1), "token");

  for (const char* text : {"me@mail.com", "me@ab-com.au"}) EXPECT_TRUE(PlayZone::IsEmail(text)) << text;
  for (const char* text : {"me@a.com", "me@abcdef.com", "a.b@mail.com"}) EXPECT_FALSE(PlayZone::IsEmail(text)) << text;
  EXPECT_FALSE(PlayZone::IsEmail(std::string(1 << 20, 'a')));
}

TEST(Secrets, AreMaskedWhereverTheyStand) {
  EXPECT_EQ(MaskJson(R"({"a":[{"accessToken":"x","token":5}],"token":"x","dataObject":"{\"Payload\":\"x\"}"})"),
            R"({"a":[{"accessToken":"***","token":5}],"token":"***","dataObject":"{\"Payload\":\"***\"}"})");
  EXPECT_EQ(MaskJson(R"({"accessToken":"cut off)"), "(23 bytes)");
  EXPECT_EQ(MaskAddress("https://me:x@host/a@b?limit=3&api_key=x=y"), "https://***@host/a@b?limit=***&api_key=***");
}

}  // namespace
}  // namespace tumblo
