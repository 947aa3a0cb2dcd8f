#include <gmock/gmock.h>

#include "framework/carried/resource_manager.h"
#include "framework/carried/string_utils.h"
#include "framework/carried/time_manager.h"
#include "tests/support/engine_test.h"

namespace tumblo {
namespace {

TEST(StringUtilsTest, TimesShowTheLargestUnitAndAtMostTheNext) {
  const std::pair<int, const char*> kCases[] = {{0, ""},       {59, "59秒"},       {60, "1分"},         {65, "1分05秒"},
                                                {3610, "1时"}, {90061, "1天01时"}, {216000, "2天12时"}, {-5, ""}};
  for (const auto& [seconds, text] : kCases) EXPECT_EQ(StringUtils::GetTimeString(seconds), text);
}

TEST(StringUtilsTest, TextsAreHashedSplitAndJudged) {
  EXPECT_EQ(StringUtils::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(StringUtils::Vector2ToRound({0.125f, 0.375f}, 2), Vec2(0.12f, 0.38f));

  std::string key, value;
  EXPECT_TRUE(StringUtils::KeyValue("a=b=c", key, value, '='));
  EXPECT_EQ(key + "|" + value, "a|b=c");
  EXPECT_FALSE(StringUtils::KeyValue("小b", key, value, '='));
  EXPECT_EQ(key + "|" + value, "|b");
  EXPECT_FALSE(StringUtils::KeyValue("", key, value, '='));

  std::vector<Vec2> path;
  StringUtils::ToPath(path, "1,2.5,3,4,5");
  EXPECT_EQ(StringUtils::PathToString(path), "1,2.5,3,4,");

  EXPECT_TRUE(StringUtils::IsLegal("小_é9") && StringUtils::IsNumeric("-1.5") && StringUtils::IsInt("+7"));
  EXPECT_FALSE(StringUtils::IsLegal("a！") || StringUtils::IsNumeric("1.2.3") || StringUtils::IsInt("1.0") ||
               StringUtils::IsUnsign("-1"));
}

using CarriedHelpersTest = EngineTest;

TEST_F(CarriedHelpersTest, TimersRepeatAsOftenAsAskedAndStopWhenRemoved) {
  int ticks = 0, frames = 0;
  TimeManager& timers = TimeManager::inst();
  timers.Add(0.005f, 5, {kNoOwner, [&](float) { ++ticks; }});
  const Callback<float> each_frame = timers.AddUpdate({kNoOwner, [&](float) { ++frames; }});
  timers.Update();
  EXPECT_EQ(ticks, 3);
  timers.Remove(each_frame);
  for (int i = 0; i < 3; ++i) timers.Update();
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(frames, 1);
}

TEST_F(CarriedHelpersTest, ResourcesComeOnlyAsTheirOwnKindAndFromInsideTheAssets) {
  ResourceManager& resources = ResourceManager::Instance();
  EXPECT_TRUE(resources.LoadPrefab("/Launcher", ResourceConfig::Path_Scene));
  EXPECT_TRUE(resources.LoadTexture("token", "Pictures/icons/"));
  EXPECT_THAT(resources.LoadText("string_english", "Lanuage/"), testing::StartsWith("{"));
  EXPECT_FALSE(resources.LoadPrefab("string_english", "Lanuage/"));
  EXPECT_EQ(resources.LoadText("../CMakeCache", ""), "");
}

}  // namespace
}  // namespace tumblo
