// The login screen and the request proxies, which the game never reaches.
#include <gmock/gmock.h>

#include "engine/io/web.h"
#include "online/analytics/social_sdk.h"
#include "tests/support/word_test.h"
#include "wordgame/carried/login.h"
#include "wordgame/carried/request_proxies.h"

namespace tumblo {
namespace {

using CarriedLogin = WordTest;

// Drives the login screen and two request proxies directly, checking bodies through Traffic and
// account changes through PlayZone::BaseParam. The guest login must prepare a device id; the
// Facebook one must prepare a token and no device id. The login count taken before the screen
// opens has to stay the same.
TEST_F(CarriedLogin, TheScreenPreparesEitherLoginAndSendsNone) {
  Web::HoldReplies(true);  // which keeps the launcher's scene open
  Play("wait 3");
  const int logins = traffic.Count("/account/login");
  const Ref<Login> login = ShowScreen<Login>();
  const auto prepared = [&] { return FromJson<LoginBody>(login->BodyJson()).value(); };
  Play("wait 0.3");
  Picture("carried_login");
  EXPECT_THAT(traffic.Bodies("/event/report"), testing::Contains(testing::HasSubstr("Lexora_ShowLogin")));

  Play("tap GuestLogin\nuntil BtnMask 0.1");
  EXPECT_EQ(prepared().deviceId.Str(), PlayZone::BaseParam.deviceId.Str());
  SocialSDK::GetInstance().SocialLoginFailed();
  Play("tap FBLogin\nwait 2");
  EXPECT_FALSE(prepared().facebookToken.IsEmpty());
  EXPECT_TRUE(prepared().deviceId.IsEmpty());
  EXPECT_EQ(traffic.Count("/account/login"), logins);
}

TEST_F(CarriedLogin, TheProxiesAdoptAnAccountAndShowARefusalAsItCame) {
  EnterAfter(0);
  const int first_uid = PlayZone::BaseParam.uid;
  WRLoginProxy login;
  login.InitPostData();
  // The other device id brings another account, and the uid in BaseParam has to follow it.
  login.SetPostData(true, std::array<Json, 2>{false, "another device"});
  Play("wait 0.1");
  EXPECT_NE(PlayZone::BaseParam.uid, first_uid);

  WRBaseDataProxy start;
  start.InitPostData();
  start.DoPost();
  Play("wait 0.1");
  EXPECT_EQ(start.GetData().value().data->userBaseInfo->uid, PlayZone::BaseParam.uid);
  EXPECT_FALSE(IsShown("CurrencyTip"));

  const std::string refusal = R"({"code":7,"message":"closed"})";
  // The queued answer serves just the next login. Its JSON has to appear in the tip unchanged.
  traffic.Answer("/account/login", {server::Response::Enciphered(refusal)});
  login.DoPost();
  Play("until CurrencyTip 1\nexpect CurrencyTip/CommonTip " + refusal);
  // A refused login must leave BaseParam.uid as it was, so the record fetched earlier still
  // matches it.
  EXPECT_EQ(start.GetData()->data->userBaseInfo->uid, PlayZone::BaseParam.uid);
}

}  // namespace
}  // namespace tumblo
