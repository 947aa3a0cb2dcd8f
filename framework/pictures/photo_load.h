// Shows a photo by its address on the raw image of a list row.
#pragma once

#include <string>

#include "engine/graphics/image.h"

namespace tumblo {

class PhotoLoad : public Component {
 public:
  // Only a photo that has to be downloaded sets the size.
  void SetPhoto(const std::string& imgUrl, bool setNativeSize, bool jpeg);
  // Black leaves only its outline.
  void SetPhotoColor(bool white);

 private:
  Ref<RawImage> rawImg() const;

  std::string wanted_;
};

}  // namespace tumblo
