/*
 * Reads the colour and the pointer blocking that all drawing components share.
 */
#include "engine/graphics/graphic.h"

#include "engine/scene/attributes.h"

namespace tumblo {

void Graphic::Configure(const Attributes& attributes) {
  attributes.Read("color", color_);
  attributes.Read("blocks", blocks_pointer_);
}

}  // namespace tumblo
