// The store, VIP, skins, themes, fruits, the small menus and the payouts.
#include "balldrop/redeem/tumblo_exchange.h"
#include "balldrop/redeem/tumblo_paypal_cash.h"
#include "balldrop/shops/tumblo_store_ctrl.h"
#include "balldrop/shops/tumblo_store_theme_ui.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "engine/scene/template.h"
#include "online/purchases/shop_ctrl.h"
#include "tests/support/board_test.h"

namespace tumblo {
namespace {

using server::Response;
using testing::HasSubstr;

using Shops = BoardTest;
using Menus = BoardTest;
using Payouts = BoardTest;

// Begins with a line break because it is appended to a script whose last step has no line end of
// its own. The 0.4 s wait comes before the tap on the tip's button.
constexpr char kCloseTip[] = "\nwait 0.4\ntap Tip/ok";

// Takes back() of the recorded calls, so something must have been opened before this is used; on
// an empty list that is undefined.
std::string LastOpened() { return DesktopPlatform::Instance().browser.Calls("Open").back(); }

TEST_F(Shops, APackIsGrantedOnceAndACancelledOneNotAtAll) {
  EnterBoard(*this);
  Play("tap GoShopBtn\nwait 0.6");
  Picture("store");
  Play("drag 300 0 0 0\nwait 0.7\nuntil PageFlag/1/on 0");
  Picture("store_second_page");
  // The second swipe in the same direction waits for the same page flag as the first, so the store
  // has to stop at that page. The swipe back must then reach flag 0, where the purchases below are
  // made.
  Play("drag 300 0 0 0\nwait 0.7\nuntil PageFlag/1/on 0\ndrag -300 0 0 0\nwait 0.7\nuntil PageFlag/0/on 0");

  // A drag that ends where it starts is a press at a canvas point, used here instead of naming the
  // object.
  Play("drag -350 430 -350 430");
  CancelPurchase(app);
  EXPECT_EQ(Held("ball"), 50);
  // The first report of the purchase gets no reply, yet the pack must still arrive, and just once:
  // 50 + 100 = 150. The 3 s wait after the dialog leaves time for a second grant to show up in the
  // sum.
  traffic.Answer("/commodity/ggreport", {Response::Drop()});
  Play("wait 0.5\ndrag -350 430 -350 430");
  ConfirmPurchase(app);
  Play("until WelOKUIObj\nwait 0.4\nexpect viporokobj 100\ntap WelOKUIObj/ok\nwait 3");
  EXPECT_EQ(Held("ball"), 150);
}

// Three runs share one folder, so what one run stores is what the next one finds. The first two
// have processes of their own to keep their static state out of the last. Tokens go from 2500 to
// 2800 on the daily 300, then to 5100 once a new day adds the VIP's 2000 and another 300.
TEST(Vip, PaysOnceOnEachServerDay) {
  const TemporaryFolder folder;
  InOwnProcess([&] {
    AppRun run(folder.Path());
    EnterBoard(run);
    run.Play("tap btngoldobj\nwait 0.4\nexpect userinfo No Vip\ntap actionbtn");
    ConfirmPurchase(run.app);
    run.Play(
        "until Tip\nexpect Tip Purchase Successful\nexpect userinfo 2026-03-18\nexpect actionbtn Renew\nwait 1\nquit");
    EXPECT_EQ(Held("token"), 2500);
  });
  InOwnProcess([&] {
    AppRun run(folder.Path());
    EnterBoard(run);
    run.Play("quit");
    EXPECT_EQ(Held("token"), 2500 + 300) << "only the daily reward of every player";
  });
  AppRun run(folder.Path());
  // 90000 s is 25 hours, more than a full day, so the server's day has changed whatever hour the
  // run began at. The script reads and closes the gift dialog itself, so this run does not go
  // through EnterBoard.
  run.Play(
      "skip 90000\nuntil WelOKUIObj\nwait 0.4\nexpect welobj More than a day\ntap WelOKUIObj/ok\nwait 0.4\nuntil "
      "viptitle 0");
  run.Picture("vip_gift");
  EXPECT_EQ(Held("token"), 2800 + 2000 + 300);
}

TEST(Looks, ABoughtSkinAndThemeAreStillThereAfterARestart) {
  const TemporaryFolder folder;
  // The purchases happen in a separate process, so statics such as TumbloConfig cannot carry the
  // skin or theme over. What the second run shows must come from the folder.
  InOwnProcess([&] {
    AppRun run(folder.Path());
    EnterBoard(run, MakeRich);
    run.Play("tap settingBtn\nwait 0.6\ntap BallSkin\nwait 0.6");
    run.Picture("skins");
    run.Play("tap ProductParent/ocean\nuntil ToastObj\ntap settingBtn\nwait 0.6\ntap ThemeSkin\nwait 3");
    run.Picture("themes");
    run.Play("tap ThemeView/nature\nwait 1\nquit");
  });
  AppRun run(folder.Path());
  EnterBoard(run);
  EXPECT_EQ(Scene::Name(), "TumbloNature");
  // The skin costs 2000 and the theme 8000; the new start adds the daily 300, which makes
  // 1,224,867.
  EXPECT_EQ(Held("token"), 1'234'567 - 2000 - 8000 + 300);
  run.Play("tap DropArea\ntap settingBtn\nwait 0.6\ntap BallSkin\nwait 0.6\nexpect ProductParent/ocean In USE");
  // The picture is read from a ball dropped before the skin screen was opened. Choosing red
  // afterwards must therefore repaint balls already on the board and not just later ones.
  EXPECT_THAT(BallsInPlay()[0]->Child<Image>("picture")->GetSprite().Name(), HasSubstr("ocean"));
  run.Play("tap ProductParent/red");
  EXPECT_THAT(BallsInPlay()[0]->Child<Image>("picture")->GetSprite().Name(), HasSubstr("red"));
}

TEST_F(Shops, ACostReportThatFailsCostsNothing) {
  // 9000 tokens cover either the 8000 theme or the 2000 skin, so the failures in the loop come
  // from the server's answers and not from a short wallet.
  EnterBoard(*this, [](auto& content) { content.starting_wallet.token = 9000; });
  OpenFromMenu("ThemeSkin");
  Play(
      "tap ThemeView/dark\nexpect ToastObj You need more tokens!\ntap ThemeView/cosy\nexpect ToastObj You need more "
      "cashs!");
  // The theme tile is tried first because its screen is already open. The last step of each pass
  // opens the skin screen for the second tile; after the second pass it merely reopens it, hence
  // the step back to the menu that follows the loop.
  for (const std::string tile : {"ThemeView/nature", "ProductParent/ocean"}) {
    // The answers are used in order: the bare 503 gives the general network message, while the
    // refusal is shown in the server's own words.
    traffic.Answer("/reward/report", {Response::Status(503), Refusal("Not today")});
    Play("tap " + tile + "\nuntil Tip\nexpect Tip something wrong with your network." + kCloseTip);
    Play("tap " + tile + "\nuntil Tip\nexpect Tip Not today" + kCloseTip);
    Play("tap Top/back\nwait 0.6\ntap BallSkin\nwait 0.4");
  }
  EXPECT_EQ(Held("token"), 9000);

  Play("tap Top/back\nwait 0.6\ntap ThemeSkin\nwait 0.4");
  // Here the cost report succeeds and only the order after it fails, twice. The tokens are gone by
  // then (9000 - 8000 = 1000), so the player must get the theme all the same.
  traffic.Answer("/account/buyTheme", {Response::Drop(), Refusal("Busy")});
  Play("tap ThemeView/nature\nwait 1");
  EXPECT_EQ(std::pair(Scene::Name(), Held("token")), std::pair(std::string("TumbloNature"), 1000));
}

TEST_F(Shops, ATapOnAnotherSkinDoesNotChangeTheOrder) {
  EnterBoard(*this, MakeRich);
  OpenFromMenu("BallSkin");
  // Held replies keep the order for ocean open while grape is tapped. Without the hold the first
  // order could be finished by then and the second tap would be a valid purchase.
  Web::HoldReplies(true);
  Play("tap ProductParent/ocean\ntap ProductParent/grape\nexpect ToastObj an order in progress,please");
  Web::HoldReplies(false);
  Play("wait 0.5\nexpect ProductParent/ocean USE");
  // Grape must be missing from the owned skins and from the bill: one price of 2000 is taken, and
  // the reply that comes late still belongs to ocean.
  EXPECT_THAT(TumbloConfig::ballThemes, testing::ElementsAre("red", "ocean"));
  EXPECT_EQ(Held("token"), 1'234'567 - 2000);
}

TEST_F(Shops, ASkinWhoseOrderWasRefusedIsNotPaidForAgain) {
  EnterBoard(*this, MakeRich);
  OpenFromMenu("BallSkin");
  // The cost is reported to another address and goes through; it is the order that is refused. The
  // second tap has to finish that order without charging again, so 2000 is taken for two taps.
  traffic.Answer("/commodity/ggreport", {Refusal("Not today")});
  Play(std::string("tap ProductParent/ocean\nuntil Tip\nexpect Tip Not today") + kCloseTip);
  Play("tap ProductParent/ocean\nwait 0.5");
  EXPECT_EQ(TumbloConfig::BALL_SKIN_NAME, "ocean");
  EXPECT_EQ(Held("token"), 1'234'567 - 2000);
}

TEST_F(Shops, AFullSetOfFruitsIsRedeemedOnce) {
  EnterBoard(*this, [](auto& content) {
    // One of each of the 25 fruits makes a full set, and fruit 4 has two to spare. After one deal
    // it still holds 2 and the other 24 are at zero, which is the 24 in the toast at the end.
    content.starting_wallet.fruits.assign(25, 1);
    content.starting_wallet.fruits[4] = 3;
  });
  OpenFromMenu("Fruits");
  Picture("fruits_complete");
  traffic.Answer("/redeem/fruitDeal", {Response::Drop(), Refusal("Closed")});
  Play(std::string("tap Redeem\nuntil Tip\nexpect Tip check your connection") + kCloseTip);
  Play(std::string("tap Redeem\nuntil Tip\nexpect Tip Closed") + kCloseTip);
  Play("tap Redeem\nuntil FruitRedeem\nwait 0.6\nexpect cashWorth +10");
  Picture("fruits_redeemed");
  // Cash is held in hundredths: 1000 here is the +10 on the screen.
  EXPECT_EQ(Held("cash"), 1000);
  Play("wait 2\ntap fruitBtn\nwait 0.4\nexpect Middle/orange 2\ntap Redeem\nwait 0.3\nexpect ToastObj 24");
  Picture("fruits_missing");
  // The three requests are the dropped, the refused and the accepted one. The last tap, with
  // fruits missing, must be turned down without asking the server.
  EXPECT_EQ(traffic.Count("/redeem/fruitDeal"), 3);
}

// The server did the deal and only its reply was lost: it is not sent again, and the server's wallet says it was done.
TEST_F(Shops, AFruitDealWhoseReplyIsLostIsTakenFromTheServer) {
  EnterBoard(*this, [](auto& content) {
    content.starting_wallet.fruits.assign(25, 1);
    content.starting_wallet.fruits[4] = 3;
  });
  OpenFromMenu("Fruits");
  traffic.LoseReplies("/redeem/fruitDeal", 1);
  // The toast appears while the outcome is still being found out, so the picture has to be taken
  // before the redeem dialog replaces it.
  Play("tap Redeem\nuntil ToastObj\nwait 0.2");
  Picture("fruits_asking_after_a_lost_reply");
  Play("until FruitRedeem\nwait 0.6\nexpect cashWorth +10");
  EXPECT_EQ(Held("cash"), 1000);
  Play("wait 2\ntap fruitBtn\nwait 0.4\nexpect Middle/orange 2\nexpect Middle/apple 0");
  // A count of 2 would mean the deal was sent again, which could use up a second set if the player
  // had one.
  EXPECT_EQ(traffic.Count("/redeem/fruitDeal"), 1);
  EXPECT_EQ(StoredPlayer(*this)->cash, 1000);
}

TEST_F(Shops, TheStoresOwnVipPageAndThemeTileWork) {
  EnterBoard(*this, MakeRich);
  Play("tap GoShopBtn\nwait 0.3");
  // The test hands the page its products and moves it to the canvas origin itself. The VIP flag is
  // set directly too, so a tap on the buy button answers with a toast instead of starting a
  // purchase.
  TumbloStoreCtrl::Instance().SetVipMoneyProducts(ShopCtrl::Instance().GetData()->buySubscriptionSkus);
  Scene::Child("VipPage")->SetCanvasPosition({});
  TumbloConfig::USER_IS_VIP = true;
  Play("expect VipBg 2K\ntap vipbuy\nexpect ToastObj honorable VIP");
  Picture("store_vip_page");

  TumbloStoreThemeUI tile(Template::Load("BallDrop/shops/store_theme").Instantiate(), 2, Ownership::Locked,
                          {.number = 1'000'000, .unit = "token"});
  // -1 is no tile's index, so the final check passes only if the tap reached the handler with the
  // tile's own 2. The handler writes to this local by reference and must not run after the test
  // has ended.
  int wanted = -1;
  tile.wanted = {kNoOwner, [&](int index, const GameGoldState&) { wanted = index; }};
  tile.SetSelect(2);
  Play("expect money 1M\ntap clickselect");
  EXPECT_EQ(wanted, 2);
}

TEST_F(Menus, EveryEntryOpensItsScreenAndLeadsBack) {
  EnterBoard(*this);
  Play("tap settingBtn\nwait 0.6\nexpect userid ID:100001");
  Picture("more");
  // Each row gives a menu entry, the screen it opens and the name of that screen's back control,
  // which is spelled with a capital for mgames. The steps name the screen as well, so a wrong
  // screen fails at its back button.
  for (const auto& [entry, screen, back] : {std::tuple{"Vip", "VipUIObj", "back"},
                                            {"Slots", "SLOTS", "back"},
                                            {"Shop", "StoreUIObj", "back"},
                                            {"BallSkin", "BallSkinUIObj", "back"},
                                            {"ThemeSkin", "ThemeSkinUIObj", "back"},
                                            {"Fruits", "CollectFruitsUIObj", "back"},
                                            {"Setting", "SettingUIObj", "back"},
                                            {"mgames", "MGamesUIObj", "Back"}}) {
    Play(fmt::format("tap MoreUIObj/{}\nwait 0.6", entry));
    // The loop variables are C strings; wrapping the literal in std::string compares the text and
    // not the pointers.
    if (entry == std::string("Setting") || entry == std::string("mgames")) Picture(fmt::format("menu_{}", entry));
    Play(fmt::format("tap {}/{}\nwait 0.6", screen, back));
  }
  Play("tap message");
  // The address is percent-encoded, so the colon in UserID:100001 appears as %3A.
  EXPECT_THAT(LastOpened(), testing::AllOf(HasSubstr("mailto:"), HasSubstr("UserID%3A100001")));
  Play("tap BtnBack\nwait 0.6");
  for (const char* button : {"btncashobj", "fruitBtn", "addToolBtn"})
    Play(fmt::format("tap {}\nwait 0.4\ntap Top/back", button));
  EXPECT_FALSE(IsShown("MoreUIObj"));
  EXPECT_TRUE(IsShown("Cabinet"));
}

TEST_F(Menus, TheSwitchesAreStoredAndTheLinksOpen) {
  EnterBoard(*this);
  OpenFromMenu("Setting");
  // Sound is switched off by one tap. Vibration is switched off and on again, so its stored 1
  // proves that the second tap was written too.
  Play("tap SfxOn\ntap VibOn\ntap VibOff\ntap Policy");
  // The default of -1 makes a setting that was not stored fail, where 0 would pass for sound
  // switched off.
  EXPECT_EQ(std::pair(Prefs::GetInt("sound", -1), Prefs::GetInt("vibrate", -1)), std::pair(0, 1));
  EXPECT_FALSE(TumbloConfig::SOUND_ENABLE);
  EXPECT_THAT(LastOpened(), HasSubstr("/privacy"));
}

TEST_F(Menus, FiveStarsLeadToTheStoreAndEndThePrompt) {
  // With zero hours to wait, the rating prompt depends only on what happens in the game; the large
  // cash gift below brings it up.
  EnterBoard(*this, [](auto& content) { content.rating_after_hours = 0; });
  Give("cash", 100'000);
  Play("until RateUIObj\nwait 0.4\ntap gray/4\nwait 0.4\nexpect msg five stars");
  Picture("rate");
  Play("tap gray/5\nexpect msg Go Google Store\ntap canrate\nwait 0.2");
  EXPECT_THAT(traffic.Bodies("/account/feedback").back(), HasSubstr(R"("score":5)"));
  EXPECT_THAT(LastOpened(), HasSubstr(PlayZone::GoogleAppScore));
  // The same gift that raised the prompt before must not raise it again once five stars were
  // given.
  Give("cash", 100'000);
  Play("wait 3");
  EXPECT_FALSE(IsShown("RateUIObj"));
}

TEST_F(Payouts, CashIsTakenOnlyForAnAcceptedRequest) {
  TumbloRedeemData offers;
  // The wallet holds exactly the amount of one payout, so a successful request leaves 0. The
  // offers are copied out here because the callback's content is the source the screen is filled
  // from later.
  EnterBoard(*this, [&](auto& content) {
    content.starting_wallet.cash = content.redeem.paypalData.amount;
    offers = content.redeem;
  });
  TumbloPaypalCash& screen = TumbloPaypalCash::Instance();
  screen.InitPrefab(Template::Load("BallDrop/redeem/cash_out").Instantiate(Scene::Child("Dialogs")));
  // Moving the screen behind its siblings leaves the tips in front, where the script can read and
  // close them.
  Scene::Child("CashOut")->MoveToBack();
  screen.SetData("", offers.paypalData);
  screen.Show(false);
  Play(std::string("wait 0.3\ntap Submit\nexpect Tip correct email!") + kCloseTip +
       "\ntap EmailField\ntype ada@test.com");
  Picture("cash_out");
  traffic.Answer("/redeem/withdrawal", {Refusal("Later")});
  Play(std::string("tap Submit\nuntil Tip\nexpect Tip Later") + kCloseTip);
  // The refused request must leave the whole 10000 in place. The second try, which is accepted,
  // takes it and shows it as $100.
  EXPECT_EQ(Held("cash"), 10000);
  screen.Show(false);
  Play(std::string("tap Submit\nuntil Tip\nexpect Tip Cash success") + kCloseTip + "\nexpect CashingTip $100");
  EXPECT_EQ(Held("cash"), 0);
  screen.SetData("", offers.paypalData);
  screen.Show(false);
  Play("tap GotIt");
}

TEST_F(Payouts, OneGiftCardIsPendingAtATime) {
  TumbloRedeemData offers;
  EnterBoard(*this, [&](auto& content) {
    // Tokens match the price of the first card exactly, so one exchange empties the wallet.
    content.starting_wallet.token = content.redeem.giftCards[0].priceToken;
    offers = content.redeem;
  });
  TumbloExchange& screen = TumbloExchange::Instance();
  screen.InitPrefab(Template::Load("BallDrop/redeem/gift_cards").Instantiate(Scene::Child("Dialogs")));
  Scene::Child("GiftCards")->MoveToBack();
  screen.SetExchangeData(offers);
  screen.Show(false);
  Play("wait 0.3");
  Picture("gift_cards");
  Play(
      "tap Content/1\nwait 0.4\nuntil NoEnough 0\ntap exchangeback\ntap Content/0\nwait 0.4\ntap emailinput\ntype "
      "ada@test.com");
  Picture("gift_card");
  Play(std::string("tap Submit\nuntil Tip\nexpect Tip Exchange success") + kCloseTip);
  // Opening the other card must now show the notice for the pending $5 card. The check reads it
  // from card 1 although card 0 was the one redeemed.
  Play("tap exchangeback\ntap Content/1\nexpect exchangringtip Your $5 Gift card redeem");
  EXPECT_EQ(Held("token"), 0);
}

}  // namespace
}  // namespace tumblo
