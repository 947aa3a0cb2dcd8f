// Records of outside web services: the location look-up, the store look-up, a product search and a token request.
#pragma once

#include "protocol/record.h"

namespace tumblo {

struct Address_Detail {
  RECORD;
  FIELD(OptionalText, city);
  // Must arrive as a whole number that fits an int: 131 or 131.0 is read, but "131" in quotes
  // fails the whole reply.
  FIELD(int, city_code);
  FIELD(OptionalText, district);
  FIELD(OptionalText, province);
  FIELD(OptionalText, street);
  FIELD(OptionalText, street_number);
};

// The coordinates are kept as texts, so their digits stay as sent. A bare JSON number here fails
// the read.
struct Point {
  RECORD;
  FIELD(OptionalText, x);
  FIELD(OptionalText, y);
};

struct Content {
  RECORD;
  FIELD(OptionalText, address);
  FIELD(Nullable<Address_Detail>, address_detail);
  FIELD(Nullable<Point>, point);
};

struct ResponseBody {
  RECORD;
  FIELD(OptionalText, address);
  // Both this and the two records inside it may be empty, so each step down needs its own test.
  FIELD(Nullable<Content>, content);
  FIELD(int, status);
};

struct AppStoreInfo {
  RECORD;
  FIELD(OptionalText, bundleId);
  FIELD(OptionalText, version);
};

struct AppIosStoreInfo {
  RECORD;
  FIELD(int, resultCount);
  // Reading does not compare this with resultCount, so check the list itself before taking an
  // element.
  FIELD(std::vector<AppStoreInfo>, results);
};

// FIELD turns each name into its JSON key, so renaming a member changes the request. ToJson leaves
// nothing out: unset numbers go as 0, flags as false, texts as null and lists as [].
struct PostSearch {
  RECORD;
  FIELD(OptionalText, keyword);
  FIELD(std::int64_t, opt_id);
  FIELD(int, page);
  FIELD(int, page_size);
  FIELD(int, sort_type);
  FIELD(bool, with_coupon);
  FIELD(OptionalText, range_list);
  FIELD(std::int64_t, cat_id);
  FIELD(std::vector<std::int64_t>, goods_id_list);
  FIELD(int, merchant_type);
  FIELD(OptionalText, pid);
  FIELD(OptionalText, custom_parameters);
  FIELD(std::vector<int>, merchant_type_list);
  FIELD(bool, is_brand_goods);
  FIELD(std::vector<int>, activity_tags);
  FIELD(OptionalText, list_id);
};

// A text left unset goes out as null, not as "".
struct PostToken {
  RECORD;
  FIELD(OptionalText, client_id);
  FIELD(OptionalText, code);
  FIELD(OptionalText, grant_type);
  FIELD(OptionalText, client_secret);
};

}  // namespace tumblo
