/*
 * Pins down the text format that records, JSON values and enciphered messages share. Two small
 * records cover the field types, and are written, read back and fed with malformed input. Failed
 * reads come back empty instead of throwing, so callers have to check the result.
 */
#include "protocol/record.h"

#include <gtest/gtest.h>

#include "protocol/cipher.h"

namespace tumblo {
namespace {

struct Inner {
  RECORD;
  // A default other than zero shows whether a field was left alone or merely zeroed.
  FIELD(int, number, -1);
};

// The names are not in alphabetical order, so output that was sorted by key would fail the
// comparison.
struct Sample {
  RECORD;
  FIELD(OptionalText, zeta);
  FIELD(int, count);
  FIELD(float, share);
  FIELD(bool, flag);
  FIELD(Nullable<Inner>, inner);
  FIELD(std::vector<Inner>, list);
  FIELD(std::int64_t, alpha);
};

TEST(RecordTest, WritesEveryFieldInItsOrderWithNullForWhatIsUnset) {
  EXPECT_EQ(
      ToJson(Sample{.share = 0.1f, .list = {{}}, .alpha = 1'773'230'400'000}),
      R"({"zeta":null,"count":0,"share":0.1,"flag":false,"inner":null,"list":[{"number":-1}],"alpha":1773230400000})");
  // A byte that is not valid UTF-8 becomes the replacement character, and the quote is escaped.
  EXPECT_TRUE(ToJson(Sample{.zeta = "\xFF\"小"}).starts_with(R"({"zeta":"�\"小")"));
}

TEST(RecordTest, ReadingSkipsUnknownKeysKeepsDefaultsAndTellsNullFromEmpty) {
  // 3.0 is a whole number and fits an int. An empty object still makes an Inner with its defaults,
  // while null for a list gives an empty one.
  const Sample sample = FromJson<Sample>(R"({"other":[1],"zeta":"","count":3.0,"inner":{},"list":null})").value();
  EXPECT_FALSE(sample.zeta.IsNull());
  EXPECT_EQ(sample.count, 3);
  EXPECT_EQ(sample.inner->number, -1);
  EXPECT_TRUE(sample.list.empty());
  EXPECT_THROW(Sample().inner->number = 1, std::exception);
}

TEST(RecordTest, WhatHasTheWrongShapeIsNotRead) {
  // The brackets sit under an unknown key, so even skipped values need a limit on depth, or they
  // would exhaust the stack.
  const std::string too_deep = R"({"other":)" + std::string(100'000, '[');
  // The large numbers are just too big for their types: 2147483648 is one above the highest int,
  // and 1e39 exceeds a float's 3.4e38.
  for (const char* text : {"", "null", "[]", "{", R"({"count":"3"})", R"({"count":null})", R"({"count":1.5})",
                           R"({"count":2147483648})", R"({"alpha":1e19})", R"({"share":1e39})", R"({"flag":1})",
                           R"({"zeta":7})", R"({"inner":[]})", R"({"list":[{"number":"x"}]})", too_deep.c_str()}) {
    EXPECT_FALSE(FromJson<Sample>(text)) << std::string_view(text).substr(0, 40);
  }
}

TEST(RecordTest, JsonIsWrittenOnOneLineAndARepeatedKeyOnceWithItsLastValue) {
  const auto json = Json::Parse(R"( {"a": [1, -2, 2.5, "t\u0001", {}], "b": {"k": 1, "k": [true, null]}, "c": "é"} )");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->Dump(), R"({"a":[1,-2,2.5,"t\u0001",{}],"b":{"k":[true,null]},"c":"é"})");

  Json::Object many;
  // Key 0 occurs at 0 and again at 39. It must keep its first place, right after the brace, but
  // have the value 39.
  for (int i = 0; i < 40; ++i) many.emplace_back(std::to_string(i % 39), i);
  EXPECT_EQ(Json(many).Dump().find(R"("0":39)"), 1u);
}

TEST(CipherTest, WhatWasNotEncipheredUnderThatKeyIsRefused) {
  constexpr char kKey[] = "0123456789abcdef", kVector[] = "abcdefghijklmnop";
  const std::string text = Encipher("exactly 16 bytes", kKey, kVector);
  // A text that fills its block gets another full block of padding: 32 bytes, which are 44
  // characters in Base64.
  EXPECT_EQ(text.size(), 44u);
  EXPECT_EQ(Decipher(text, kKey, kVector), "exactly 16 bytes");
  EXPECT_FALSE(Decipher(text, kVector, kVector));
  for (const std::string& junk : {std::string(), std::string("<html>"), text.substr(0, 20), text.substr(1)}) {
    EXPECT_FALSE(Decipher(junk, kKey, kVector)) << junk;
  }
}

}  // namespace
}  // namespace tumblo
