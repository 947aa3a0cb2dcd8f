// The names of the word game's events, as the analytics know them.
#pragma once

namespace tumblo {

// Holds the text of each event name in one place, so a mistyped constant fails to compile instead
// of arriving as a new event. Report puts the name unchanged into the event sent to the server,
// and Forward gives the same text to both outside SDKs. The strings are therefore what the
// receivers see: an identifier can be renamed freely, but a changed string starts a separate
// event. Apart from the two Event_Android names, each string is its identifier with Lexora_ in
// front. Being static constexpr, the arrays need no definition in a source file.
struct LogEventType {
  // Login and loading
  static constexpr char ShowLogin[] = "Lexora_ShowLogin";
  // UIShowEvent and UIActionEvent build the same kind of event, so the Show or Click inside the
  // string is what tells the two apart for the receivers.
  static constexpr char Login_Click_FB[] = "Lexora_Login_Click_FB";
  static constexpr char Login_Click_Guest[] = "Lexora_Login_Click_Guest";
  static constexpr char ShowLoading[] = "Lexora_ShowLoading";

  // Home
  static constexpr char ShowHome[] = "Lexora_ShowHome";
  static constexpr char Home_Click_Setting[] = "Lexora_Home_Click_Setting";
  static constexpr char Home_Click_Diamond[] = "Lexora_Home_Click_Diamond";
  static constexpr char Home_Click_Token[] = "Lexora_Home_Click_Token";
  static constexpr char Home_Click_Rank[] = "Lexora_Home_Click_Rank";
  // The text has Dollar here and Dollor in Game_Click_Dollor, so a search by that word has to
  // cover both.
  static constexpr char Home_Click_Dollar[] = "Lexora_Home_Click_Dollar";
  static constexpr char Home_Click_GoGame[] = "Lexora_Home_Click_GoGame";
  static constexpr char Home_Click_Challenge[] = "Lexora_Home_Click_Challenge";
  static constexpr char Home_Click_Install[] = "Lexora_Home_Click_Install";
  static constexpr char Home_Click_OpenVS[] = "Lexora_Home_Click_OpenVS";

  // Settings and rating
  static constexpr char ShowSetting[] = "Lexora_ShowSetting";
  static constexpr char Setting_Click_Music[] = "Lexora_Setting_Click_Music";
  static constexpr char Setting_Click_Sound[] = "Lexora_Setting_Click_Sound";
  // Clcik is part of the reported text in this name and the next three. A filter on Setting_Click_
  // finds Music and Sound but none of these four.
  static constexpr char Setting_Clcik_SignFB[] = "Lexora_Setting_Clcik_SignFB";
  static constexpr char Setting_Clcik_RateApp[] = "Lexora_Setting_Clcik_RateApp";
  static constexpr char Setting_Clcik_Policy[] = "Lexora_Setting_Clcik_Policy";
  static constexpr char Setting_Clcik_TeamService[] = "Lexora_Setting_Clcik_TeamService";
  static constexpr char ShowAppScore[] = "Lexora_ShowAppScore";
  static constexpr char AppScore_Click_RateStar[] = "Lexora_AppScore_Click_RateStar";

  // Cash and exchange
  static constexpr char ShowDimandCash[] = "Lexora_ShowDimandCash";
  static constexpr char DimandCash_Click_CashOut[] = "Lexora_DimandCash_Click_CashOut";
  static constexpr char ShowCashOut[] = "Lexora_ShowCashOut";
  static constexpr char CashOut_Click_SubmitAccount[] = "Lexora_CashOut_Click_SubmitAccount";
  // Without a Click part, so a filter on Click leaves it out, as it does Exchange_Exchangeing.
  static constexpr char CashOut_Cashing[] = "Lexora_CashOut_Cashing";
  static constexpr char CashOut_Click_GetFreeToken[] = "Lexora_CashOut_Click_GetFreeToken";
  // SeeDetial is the text that is sent, so a query has to spell it the same way.
  static constexpr char Exchange_Click_SeeDetial[] = "Lexora_Exchange_Click_SeeDetial";
  static constexpr char Exchange_Click_SubmitEmail[] = "Lexora_Exchange_Click_SubmitEmail";
  static constexpr char Exchange_Exchangeing[] = "Lexora_Exchange_Exchangeing";
  static constexpr char Exchange_Click_GetFreeToken[] = "Lexora_Exchange_Click_GetFreeToken";

  // Rank, check-in and tab bar
  static constexpr char ShowRank[] = "Lexora_ShowRank";
  static constexpr char ShowCheckIn[] = "Lexora_ShowCheckIn";
  static constexpr char Navigation_Click_TabHome[] = "Lexora_Navigation_Click_TabHome";
  static constexpr char Navigation_Click_TabLevel[] = "Lexora_Navigation_Click_TabLevel";
  static constexpr char Navigation_Click_TabTask[] = "Lexora_Navigation_Click_TabTask";
  static constexpr char Navigation_Click_TabProfile[] = "Lexora_Navigation_Click_TabProfile";

  // Themes and profile
  static constexpr char ShowTheme[] = "Lexora_ShowTheme";
  static constexpr char Theme_Click_Diamond[] = "Lexora_Theme_Click_Diamond";
  static constexpr char Theme_Click_Token[] = "Lexora_Theme_Click_Token";
  // Begins with Questions although it stands among the themes; a filter on Theme_ does not find
  // it.
  static constexpr char Questions_Click_GoGame[] = "Lexora_Questions_Click_GoGame";
  static constexpr char ShowProfile[] = "Lexora_ShowProfile";
  static constexpr char Profile_Click_Edit[] = "Lexora_Profile_Click_Edit";
  static constexpr char Profile_Click_CashRule[] = "Lexora_Profile_Click_CashRule";
  static constexpr char Profile_Click_CashOut[] = "Lexora_Profile_Click_CashOut";
  static constexpr char ShowEditProfile[] = "Lexora_ShowEditProfile";
  static constexpr char EditProfile_Click_Save[] = "Lexora_EditProfile_Click_Save";

  // Play screen and level end
  static constexpr char ShowGame[] = "Lexora_ShowGame";
  static constexpr char Game_Click_Setting[] = "Lexora_Game_Click_Setting";
  static constexpr char Game_Click_More[] = "Lexora_Game_Click_More";
  static constexpr char Game_Click_Token[] = "Lexora_Game_Click_Token";
  static constexpr char Game_Click_LetterTip[] = "Lexora_Game_Click_LetterTip";
  static constexpr char Game_Click_DirectTip[] = "Lexora_Game_Click_DirectTip";
  static constexpr char Game_Click_WordTip[] = "Lexora_Game_Click_WordTip";
  static constexpr char Game_Click_ExtraWord[] = "Lexora_Game_Click_ExtraWord";
  static constexpr char Game_Click_Dollor[] = "Lexora_Game_Click_Dollor";
  static constexpr char Game_Click_SeeAds[] = "Lexora_Game_Click_SeeAds";
  static constexpr char Game_Click_ReSortWords[] = "Lexora_Game_Click_ReSortWords";
  // A search for Token finds Game_Click_Token but not this one, whose text has Toekn.
  static constexpr char Game_TipNoToekn[] = "Lexora_Game_TipNoToekn";
  static constexpr char ShowGameWin[] = "Lexora_ShowGameWin";
  static constexpr char GameWin_Click_DiamondCash[] = "Lexora_GameWin_Click_DiamondCash";
  static constexpr char GameWin_Click_Token[] = "Lexora_GameWin_Click_Token";
  static constexpr char GameWin_Click_GoGame[] = "Lexora_GameWin_Click_GoGame";

  // Tasks and daily challenge
  static constexpr char ShowDailyTask[] = "Lexora_ShowDailyTask";
  static constexpr char DailyTask_Click_DiamondCash[] = "Lexora_DailyTask_Click_DiamondCash";
  static constexpr char DailyTask_Click_Token[] = "Lexora_DailyTask_Click_Token";
  // The task and challenge screens have names of their own for the same two targets, DiamondCash
  // and Token, so the counts stay apart by screen.
  static constexpr char DailyChallenge_Click_DiamondCash[] = "Lexora_DailyChallenge_Click_DiamondCash";
  static constexpr char DailyChallenge_Click_Token[] = "Lexora_DailyChallenge_Click_Token";
  static constexpr char DailyChallenge_Click_HowPlay[] = "Lexora_DailyChallenge_Click_HowPlay";
  static constexpr char DailyChallenge_Click_CalendarItem[] = "Lexora_DailyChallenge_Click_CalendarItem";
  static constexpr char DailyChallenge_Click_MonthReward[] = "Lexora_DailyChallenge_Click_MonthReward";
  static constexpr char DailyChallenge_Click_GetMonthReward[] = "Lexora_DailyChallenge_Click_GetMonthReward";
  static constexpr char DailyChallenge_Click_NormalGame[] = "Lexora_DailyChallenge_Click_NormalGame";
  static constexpr char DailyChallenge_Click_ChallengeGame[] = "Lexora_DailyChallenge_Click_ChallengeGame";

  // Grades
  static constexpr char ShowCanUpGender[] = "Lexora_ShowCanUpGender";
  static constexpr char CanUpGender_Click_Close[] = "Lexora_CanUpGender_Click_Close";
  // UpGrende here, Grender in GenderView_Click_Grender and Gender in the other names are different
  // texts; copy each as it stands.
  static constexpr char CanUpGender_Click_UpGrende[] = "Lexora_CanUpGender_Click_UpGrende";
  static constexpr char GenderView_Click_SelectGender[] = "Lexora_GenderView_Click_SelectGender";
  static constexpr char GenderView_Click_SelectGenderClose[] = "Lexora_GenderView_Click_SelectGenderClose";
  static constexpr char GenderView_Click_SeeAllGenders[] = "Lexora_GenderView_Click_SeeAllGenders";
  static constexpr char GenderView_Click_SeeOneGender[] = "Lexora_GenderView_Click_SeeOneGender";
  static constexpr char GenderView_Click_CloseAllGenders[] = "Lexora_GenderView_Click_CloseAllGenders";
  static constexpr char GenderView_Click_GoGame[] = "Lexora_GenderView_Click_GoGame";
  static constexpr char GenderView_Click_Grender[] = "Lexora_GenderView_Click_Grender";
  static constexpr char GenderView_Click_Close[] = "Lexora_GenderView_Click_Close";
  static constexpr char GenderView_Click_Setting[] = "Lexora_GenderView_Click_Setting";
  static constexpr char GenderView_Click_More[] = "Lexora_GenderView_Click_More";

  // Reward videos
  static constexpr char DoubleVideo_CloseTip_Click_SeeAds[] = "Lexora_DoubleVideo_CloseTip_Click_SeeAds";
  static constexpr char DoubleVideo_CloseTip_Click_Close[] = "Lexora_DoubleVideo_CloseTip_Click_Close";
  static constexpr char DoubleVideo_OverGame_Click_Close[] = "Lexora_DoubleVideo_OverGame_Click_Close";
  static constexpr char DoubleVideo_OverGame_Click_SeeAds[] = "Lexora_DoubleVideo_OverGame_Click_SeeAds";
  static constexpr char DoubleVideo_GiftSelect_Click_Gift[] = "Lexora_DoubleVideo_GiftSelect_Click_Gift";
  static constexpr char CommonAds_Click_SeeAds[] = "Lexora_CommonAds_Click_SeeAds";

  // Versus
  static constexpr char VSHall_Click_Diamond[] = "Lexora_VSHall_Click_Diamond";
  static constexpr char VSHall_Click_Token[] = "Lexora_VSHall_Click_Token";
  static constexpr char VSHall_Click_Close[] = "Lexora_VSHall_Click_Close";
  static constexpr char VSHall_Click_BigWin[] = "Lexora_VSHall_Click_BigWin";
  static constexpr char VSHall_Click_Rank[] = "Lexora_VSHall_Click_Rank";
  // The lower-case p is in the text too, so a case-sensitive search for Click_Play misses it.
  static constexpr char VSHall_Click_play[] = "Lexora_VSHall_Click_play";
  static constexpr char VSHall_Click_RefreshVS[] = "Lexora_VSHall_Click_RefreshVS";
  static constexpr char ShowVSPreStart[] = "Lexora_ShowVSPreStart";
  static constexpr char VSRank_Click_Close[] = "Lexora_VSRank_Click_Close";
  static constexpr char VSRank_Click_TopTenRanks[] = "Lexora_VSRank_Click_TopTenRanks";
  static constexpr char VSRank_Click_AllRanks[] = "Lexora_VSRank_Click_AllRanks";
  static constexpr char ShowVSWinShare[] = "Lexora_ShowVSWinShare";
  static constexpr char VSWinShare_Click_CloseShare[] = "Lexora_VSWinShare_Click_CloseShare";
  static constexpr char VSWinShare_Click_Share[] = "Lexora_VSWinShare_Click_Share";
  // The UI in front keeps this name out of a prefix search for Lexora_VSWinShare_, which finds
  // CloseShare, Share, OK and AgainVS.
  static constexpr char UIVSWinShare_Click_Rank[] = "Lexora_UIVSWinShare_Click_Rank";
  static constexpr char ShowVSLoseDraw[] = "Lexora_ShowVSLoseDraw";
  // This name and the next keep the VSWinShare prefix although they follow ShowVSLoseDraw, so go
  // by the whole string and not by the grouping.
  static constexpr char VSWinShare_Click_OK[] = "Lexora_VSWinShare_Click_OK";
  static constexpr char VSWinShare_Click_AgainVS[] = "Lexora_VSWinShare_Click_AgainVS";

  // Results
  static constexpr char AppOpen[] = "Lexora_AppOpen";
  // AddLoginEvent sends it with the day as the name, in the form 2024-03-07.
  static constexpr char Login[] = "Lexora_Login";
  // The name holds the worth as text: 250 is sent as "250".
  static constexpr char UserWorth[] = "Lexora_UserWorth";
  // Sent by UserCheckInEvent with the day as its name. ShowCheckIn is a separate event.
  static constexpr char CheckIn[] = "Lexora_CheckIn";
  // The data object holds two members, title and body; the name is not filled in.
  static constexpr char Push[] = "Lexora_Push";
  // This name and the next have no Lexora_ prefix, so a filter on the prefix passes over both.
  static constexpr char Event_Android_ClickPush[] = "Event_Android_ClickPush";
  static constexpr char Event_Android_ClickRefresh[] = "Event_Android_ClickRefresh";
  // The name holds the cashName that AddDoCashOutEvent is given. It does not begin with CashOut_,
  // so it falls outside a filter on that prefix.
  static constexpr char DoCashOut[] = "Lexora_DoCashOut";
  // Works like DoCashOut, with the exchangeName in the name.
  static constexpr char DoExchange[] = "Lexora_DoExchange";
  // The data object has seven members. Two of its keys, "tipsCount:" and "wordType_Right_count:",
  // end in a colon, and a reader must ask for them with it.
  static constexpr char LevelInfo[] = "Lexora_LevelInfo";
  // The data object holds the level and whether this was the first pass, so repeated passes share
  // one event name and differ in first.
  static constexpr char PassLevel[] = "Lexora_PassLevel";
  static constexpr char AppsFlyer[] = "Lexora_AppsFlyer";
  // The data object holds level, word and type.
  static constexpr char GameSelectWords[] = "Lexora_GameSelectWords";
  static constexpr char SeeRewardAds[] = "Lexora_SeeRewardAds";
  static constexpr char SeeInterstitialAds[] = "Lexora_SeeInterstitialAds";
  // Carries the ad's id as its placement and no name, so ValueOf falls through to the placement
  // and the SDKs receive the id.
  static constexpr char AdsLoadSuccess[] = "Lexora_AdsLoadSuccess";
  // Its data object names the day itself, in a today member given by the caller; that can differ
  // from the event's own today, which is set when it is queued.
  static constexpr char TaskComplete[] = "Lexora_TaskComplete";
  // As with TaskComplete, the caller gives the day, here beside the number of stars.
  static constexpr char PassChallenge[] = "Lexora_PassChallenge";
  // Two reports share this name: AddCumulativeChallengeToDays puts a number of days in the event's
  // name, AddSelectGender the gender. A receiver can tell them apart only by that value.
  static constexpr char Challenge_CumulativeToDays[] = "Lexora_Challenge_CumulativeToDays";
  // The name holds the level reached, as text.
  static constexpr char Gender_UpLevel[] = "Lexora_Gender_UpLevel";
};

}  // namespace tumblo
