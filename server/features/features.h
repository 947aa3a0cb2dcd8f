// The server's features. Each lives in the file of its name, with its tables and its paths.
#pragma once

namespace tumblo::server {

class Api;

void AddFeatures(Api& api);

void AddAccounts(Api& api);
void AddStartData(Api& api);
void AddReports(Api& api);
void AddPictures(Api& api);
void AddPromotion(Api& api);
void AddPurchases(Api& api);
void AddWithdrawals(Api& api);

void AddBoard(Api& api);
void AddSlots(Api& api);
void AddFruits(Api& api);
void AddThemes(Api& api);
void AddBallRewards(Api& api);

// These lie in server/words/.
void AddWordRewards(Api& api);
void AddLevels(Api& api);
void AddDictionary(Api& api);
void AddTasks(Api& api);
void AddGrades(Api& api);
void AddLeaderboards(Api& api);
void AddProfile(Api& api);
void AddCheckIn(Api& api);
void AddChallenge(Api& api);
void AddVersus(Api& api);
void AddCashOut(Api& api);

}  // namespace tumblo::server
