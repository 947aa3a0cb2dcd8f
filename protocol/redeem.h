// Cash-out and gift cards: the offers of both games, and the request that takes one up.
#pragma once

#include "protocol/common.h"

namespace tumblo {

// "/redeem/withdrawal"
struct RedeemBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, targetType);  // "cash" or "gift_card"
  FIELD(int, targetId);
  FIELD(OptionalText, targetName);
  FIELD(OptionalText, userEmail);
  FIELD(OptionalText, userLocation);
  FIELD(OptionalText, userPaypal);
};

// A gift card.
struct SingleExchange {
  RECORD;
  FIELD(int, id);
  FIELD(OptionalText, imageId);
  FIELD(int, leftCount);
  FIELD(OptionalText, name);
  FIELD(int, priceToken);
  FIELD(int, worth);  // dollars
};

struct TumbloPaypalData {
  RECORD;
  FIELD(int, amount);  // the cents that it takes from the wallet
  FIELD(int, id);
  FIELD(OptionalText, title);
  FIELD(int, worth);  // dollars
};

// The ball-drop game's offers.
struct TumbloRedeemData {
  RECORD;
  FIELD(std::vector<SingleExchange>, giftCards);
  FIELD(TumbloPaypalData, paypalData);
  FIELD(OptionalText, activeRedeemName);  // the request still being processed, if any
  FIELD(bool, canRedeem);
};
using TumbloRedeemDataBack = Reply<TumbloRedeemData>;

// The word game's cash-out offer.
struct paypalData {
  RECORD;
  FIELD(OptionalText, activeRedeemCash);  // the request still being processed, if any
  FIELD(int, amount);
  FIELD(int, id);
  FIELD(OptionalText, name);
  FIELD(int, worth);
};
using paypalDataBack = Reply<paypalData>;

// The word game's gift cards.
struct AmazonExchanges {
  RECORD;
  FIELD(std::vector<SingleExchange>, giftCards);
  FIELD(OptionalText, activeRedeemCash);
};
using AmazonExchangesBack = Reply<AmazonExchanges>;

}  // namespace tumblo
