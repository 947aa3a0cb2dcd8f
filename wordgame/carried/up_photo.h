// The player's picture sent as a record rather than as a form, for a picture host that wants it so. Nothing calls it:
// the picture screen uploads a form.
#pragma once

#include "engine/graphics/bitmap.h"

namespace tumblo {

void SendUpPhoto(const Bitmap& photo);

}  // namespace tumblo
