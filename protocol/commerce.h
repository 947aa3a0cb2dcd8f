// The catalogue of products, and the reports that follow a purchase.
#pragma once

#include "protocol/common.h"

namespace tumblo {

struct ProductData {
  RECORD;
  FIELD(OptionalText, skuId);
  FIELD(OptionalText, skuType);  // "once", or "cycle" for a subscription
  FIELD(OptionalText, title);
  FIELD(double, price);  // dollars; for a virtual product, an amount of its unit
  FIELD(double, orgPrice);
  FIELD(OptionalText, unit);
  FIELD(OptionalText, icon);
  FIELD(OptionalText, rewardData);  // the JSON text of a ProduceReward or VirtualProduceReward
  FIELD(int, cycle);                // the days that a subscription lasts
  FIELD(OptionalText, source);
  FIELD(OptionalText, descri);
  FIELD(OptionalText, content);
  FIELD(OptionalText, priceString);
  FIELD(OptionalText, orgPriceString);
};

struct ProduceReward {
  RECORD;
  FIELD(int, ball);
  FIELD(int, token);
  FIELD(int, cash);
  FIELD(int, freePropsTimes);
};

struct VirtualProduceReward {
  RECORD;
  FIELD(OptionalText, ballType);
};

// "/commodity/gglist"
struct ProduceConfigurations {
  RECORD;
  FIELD(std::vector<ProductData>, buyOnceSkus);
  FIELD(std::vector<ProductData>, buySubscriptionSkus);
  FIELD(std::vector<ProductData>, buyBallSkus);
  FIELD(std::vector<ProductData>, popUpsSkus);
  FIELD(std::vector<ProductData>, buySlotsSkus);
  FIELD(bool, showPopUpsSkus);
  FIELD(std::vector<ProductData>, virtualSkus);  // ball skins, bought with tokens or cash
};
using ProduceDatasBack = Reply<ProduceConfigurations>;

// A purchase whose rewards the app has yet to take, or a ball skin that the player owns.
struct PurchasedProductData {
  RECORD;
  FIELD(double, price);
  FIELD(OptionalText, purchaseToken);
  FIELD(OptionalText, rewardData);
  FIELD(OptionalText, skuId);
  FIELD(OptionalText, skuType);
  FIELD(OptionalText, source);
  FIELD(OptionalText, orderId);
};

// "/commodity/ggreport"
struct AndroidPaySuccessReportBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, skuId);
  FIELD(OptionalText, purchaseToken);
  FIELD(OptionalText, orderId);
};

// "/commodity/dealOrder"
struct PurchaseCommodityReportBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, skuId);
  FIELD(OptionalText, purchaseToken);
  FIELD(OptionalText, orderId);
};

// "/commodity/iosreport"
struct IosPaySuccessReportBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, store);
  FIELD(OptionalText, transactionId);
  FIELD(OptionalText, payload);
};

struct IosPayReportBackData {
  RECORD;
  FIELD(OptionalText, skuId);
  FIELD(OptionalText, orderId);
  FIELD(OptionalText, purchaseToken);
  FIELD(bool, callBaseDataApi);
  FIELD(OptionalText, vipStatus);
};
using IosPayReportBackDataBody = Reply<IosPayReportBackData>;

// The receipt text that the store hands over.
struct PayReceiptsData {
  RECORD;
  FIELD(OptionalText, Store);
  FIELD(OptionalText, TransactionID);
  FIELD(OptionalText, Payload);
};

struct IOSPayReceiptsData {
  RECORD;
  FIELD(OptionalText, original_purchase_date_pst);
  FIELD(std::int64_t, purchase_date_ms);
  FIELD(OptionalText, unique_identifier);
  FIELD(OptionalText, original_transaction_id);
  FIELD(int, bvrs);
  FIELD(OptionalText, transaction_id);
  FIELD(int, quantity);
  FIELD(OptionalText, unique_vendor_identifier);
  FIELD(OptionalText, item_id);
  FIELD(OptionalText, original_purchase_date);
  FIELD(OptionalText, product_id);
  FIELD(OptionalText, purchase_date);
  FIELD(bool, is_trial_period);
  FIELD(OptionalText, purchase_date_pst);
  FIELD(OptionalText, bid);
  FIELD(std::int64_t, original_purchase_date_ms);
};

struct IOSPayReceiptsStoreBack {
  RECORD;
  FIELD(Nullable<IOSPayReceiptsData>, receipt);
  FIELD(int, status);
};

}  // namespace tumblo
