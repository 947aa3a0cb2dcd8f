/*
 * Runs the Add function of each feature on the same Api, where it registers its paths, tables and
 * hooks; a new feature needs its call here to be reachable.
 */
#include "server/features/features.h"

namespace tumblo::server {

void AddFeatures(Api& api) {
  AddAccounts(api);
  AddStartData(api);
  AddReports(api);
  AddPictures(api);
  AddPromotion(api);
  AddPurchases(api);
  AddWithdrawals(api);

  // The ball-drop game
  AddBoard(api);
  AddSlots(api);
  AddFruits(api);
  AddThemes(api);
  AddBallRewards(api);

  // The word game
  AddWordRewards(api);
  AddLevels(api);
  AddDictionary(api);
  AddTasks(api);
  AddGrades(api);
  AddLeaderboards(api);
  AddProfile(api);
  AddCheckIn(api);
  AddChallenge(api);
  AddVersus(api);
  AddCashOut(api);
}

}  // namespace tumblo::server
