// How a spin of a slot machine was paid for.
#pragma once

namespace tumblo {

enum class SpinType { Gate, Video, Prop };

}  // namespace tumblo
