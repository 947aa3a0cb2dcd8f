// Changes to the player's profile, and the upload of its picture.
#pragma once

#include "protocol/common.h"

namespace tumblo {

// "/account/modify". What is null stays as it is.
struct EditProfileBody {
  RECORD;
  FIELD(CommonParam, commonParam);
  FIELD(OptionalText, name);
  FIELD(OptionalText, avatar);
  FIELD(OptionalText, phoneNumber);
  FIELD(OptionalText, email);
  FIELD(OptionalText, invitedZorvelCode);
  FIELD(OptionalText, gender);
};

// The fields of the form that goes to "/media/upload".
struct UpPhotoBody {
  RECORD;
  FIELD(OptionalText, uid);
  FIELD(OptionalText, userName);
  FIELD(OptionalText, userToken);
  FIELD(std::vector<int>, file);  // bytes
  FIELD(int, width);
  FIELD(int, height);
};

struct UpHeadImgBackData {
  RECORD;
  FIELD(std::int64_t, createTime);
  FIELD(int, height);
  FIELD(int, id);
  FIELD(OptionalText, imageId);
  FIELD(OptionalText, imageUrl);
  FIELD(OptionalText, mediaId);
  FIELD(OptionalText, mediaType);
  FIELD(OptionalText, mediaUrl);
  FIELD(int, width);
};
using UpHeadImgBack = Reply<UpHeadImgBackData>;

}  // namespace tumblo
