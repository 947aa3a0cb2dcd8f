// The names of the ball-drop game's events, as the analytics know them.
#pragma once

namespace tumblo {

// The texts, not the constants' names, are what is reported and what ChangeAttribution_Code looks
// up in event_tokens. A constant can be renamed freely, while a changed text begins a new event
// and no longer finds a token kept under the old one. For example, Event_ReceivePush is looked up
// as "Dovrin_Push".
struct TumbloEventType {
  // What happened
  static constexpr char Event_AppOpen[] = "Dovrin_AppOpen";
  static constexpr char Event_Attribution[] = "Dovrin_Adjust";
  static constexpr char Event_AdsLoad[] = "Dovrin_Ads_Load_Info";
  static constexpr char Event_AdsLoadSuccess[] = "Dovrin_AdsLoadSuccess";
  static constexpr char Event_PaySucceed[] = "Dovrin_Pay_Success";
  // The text says SlotsGame where the constant says SlotGames; a search of the analytics needs the
  // text.
  static constexpr char Event_SlotGames[] = "Dovrin_SlotsGame";
  static constexpr char Event_ShowSlotsUI[] = " bigSlots_ShowUI";
  // No method of TumbloEventReport reports this by itself; it can be given to SeeAdsEvent, which
  // takes the type from its caller.
  static constexpr char Event_SeeRewardAds[] = "Dovrin_SeeRewardAds";
  // This text and the next three put the use before the ads, the reverse of their constants:
  // AddBalls_Ads against AdsAddBalls.
  static constexpr char Event_AdsAddBallsSuccess[] = "Dovrin_AddBalls_Ads_Success";
  static constexpr char Event_AdsAddBallsFailed[] = "Dovrin_AddBalls_Ads_Failed";
  static constexpr char Event_AdsUseToolsSuccess[] = "Dovrin_UseTools_Ads_Success";
  static constexpr char Event_AdsUseToolsFailed[] = "Dovrin_UseTools_Ads_Failed";
  static constexpr char Event_DoExchange[] = "Dovrin_DoExchange";
  static constexpr char Event_DoCashOut[] = "Dovrin_DoCashOut";
  static constexpr char Event_ReceivePush[] = "Dovrin_Push";
  // The constant is spelt like its text, without the Event_ that begins the others.
  static constexpr char Dovrin_Ads_Watch_Revenue[] = "Dovrin_Ads_Watch_Revenue";

  // The fruit collection
  static constexpr char Event_FruitsCollect[] = "Tumblo_ShowUI_FruitsCollectUI";
  static constexpr char Event_FruitsCollect_Redeem[] = "Tumblo_FruitsCollectUI_Click_Redeem";

  // Offers
  static constexpr char Event_PopUI_OneMoreSlot[] = "Tumblo_ShowPopUI_OneMoreSlot";
  static constexpr char Event_PopUI_ExtraBalls[] = "Tumblo_ShowPopUI_ExtraBalls";

  // Offers of props
  static constexpr char Event_PopUI_BigBomb[] = "Tumblo_ShowPopUI_BigBomb";
  static constexpr char Event_PopUI_PinBall[] = "Tumblo_ShowPopUI_PinBall";
  static constexpr char Event_PopUI_DoubleReward[] = "Tumblo_ShowPopUI_DoubleReward";
  static constexpr char Event_PopUI_SlowDown[] = "Tumblo_ShowPopUI_SlowDown";
  static constexpr char Event_PopUI_SlotsNow[] = "Tumblo_ShowPopUI_SlotsNow";
  static constexpr char Event_PopUI_DropTenballs[] = "Tumblo_ShowPopUI_DropTenballs";
  static constexpr char Event_PopUI_FulFill[] = "Tumblo_ShowPopUI_FulFill";
  static constexpr char Event_PopUI_Unstoppable[] = "Tumblo_ShowPopUI_Unstoppable";

  // Buying with cash
  static constexpr char Event_PopUI_ExtraBalls_Buy[] = "Tumblo_PopUI_ExtraBalls_Click_CashBuy";
  // Unlike the texts that show an offer, this one names no single prop, so the type alone cannot
  // tell which was chosen. It counts a click; a payment that went through is Event_PaySucceed.
  static constexpr char Event_PopUI_Tools_Buy[] = "Tumblo_PopUI_Tools_Click_CashBuy";

  // The prop bubble
  static constexpr char Event_Main_FloatTools[] = "Tumblo_Main_Click_FloatTool";

  // The HUD
  static constexpr char Event_Main_OpenShop[] = "Tumblo_Main_Click_OpenShop";
  static constexpr char Event_Main_CollectFruits[] = "Tumblo_Main_Click_ToSeeMyFruits";
  static constexpr char Event_Main_More[] = "Tumblo_Main_Click_More";
  static constexpr char Event_Main_Ball[] = "Tumblo_Main_Click_AddBall";
  // The text begins with Tumblo_MoreUI, so a report grouped by prefix counts it with the More
  // menu's events and not with those of Tumblo_Main.
  static constexpr char Event_More_Vip[] = "Tumblo_MoreUI_Click_Vip";
  static constexpr char Event_SlotsReward_Close[] = "Tumblo_SlotsReward_Click_Close";

  // The More menu
  static constexpr char Event_More[] = "Tumblo_ShowUI_MoreUI";
  // Counted apart from Event_Main_OpenShop, so the two ways to the store can be compared.
  static constexpr char Event_More_Shop[] = "Tumblo_MoreUI_Click_Shop";
  static constexpr char Event_More_BallSkins[] = "Tumblo_MoreUI_Click_BallSkins";
  static constexpr char Event_More_ThemeSkins[] = "Tumblo_MoreUI_Click_ThemeSkins";
  static constexpr char Event_More_Fruits[] = "Tumblo_MoreUI_Click_Fruits";
  static constexpr char Event_More_Setting[] = "Tumblo_MoreUI_Click_Setting";
  static constexpr char Event_More_ContactUs[] = "Tumblo_MoreUI_Click_ContactUs";
  static constexpr char Event_More_InstallGames[] = "Tumblo_MoreUI_Click_InstallGames";

  // Settings and more games
  static constexpr char Event_Setting[] = "Tumblo_ShowUI_SettingUI";
  static constexpr char Event_Setting_TeamService[] = "Tumblo_SettingUI_Click_TeamService";
  static constexpr char Event_Setting_PrivacyPolicy[] = "Tumblo_SettingUI_Click_PrivacyPolicy";
  static constexpr char Event_InstallGames[] = "Tumblo_ShowUI_InstallGamesUI";

  // The store
  static constexpr char Event_Shop[] = "Tumblo_ShowUI_ShopUI";

  // Gift cards
  static constexpr char Event_Exchange_Detial[] = "Tumblo_ExchangeUI_Click_SeeDetial";
  // The spelling is part of the name that the analytics receive. The text has no _Click_, so a
  // filter on that word misses it.
  static constexpr char Event_Exchange_Exchangeing[] = "Tumblo_ExchangeUI_Exchangeing";
  static constexpr char Event_Exchange_FreeToken[] = "Tumblo_ExchangeUI_Click_GetFreeToken";
  static constexpr char Event_Exchange_SubmitEmail[] = "Tumblo_ExchangeUI_Click_SubmitEmail";

  // Cash-out
  static constexpr char Event_UICashOut[] = "Tumblo_ShowPaypalCashUI";
  // This has no _Click_ in its text either, while the submission below does.
  static constexpr char Event_CashOut_Cashing[] = "Tumblo_PaypalCash_Cashing";
  static constexpr char Event_CashOut_SubmitAccount[] = "Tumblo_PaypalCash_Click_Submit";
};

}  // namespace tumblo
