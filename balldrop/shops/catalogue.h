// What the screens that sell something all do with the catalogue and its products.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/image.h"
#include "engine/scene/node.h"
#include "protocol/commerce.h"

namespace tumblo {

// Null while it has not arrived; it has been asked for then, so the player's next tap will find it.
std::shared_ptr<const ProduceConfigurations> CatalogueOrFetch();

// Nothing, when it cannot be read.
ProduceReward RewardOf(const ProductData& product);
inline bool IsDiscounted(const ProductData& product) { return product.price < product.orgPrice; }

// The image keeps its size, and its placeholder until the picture has arrived.
void LoadPictureInto(Ref<Image> image, const std::string& url);
// Fills "ballnumber", "tokennumber", "cashnumber" and "toolnumber" below the object.
void SetVipRewardData(const Node& object, const ProductData& subscription);

void LogSpending(const std::string& occasion, const ProductData& product);
void LogViewing(const std::string& screen, const ProductData& product);

}  // namespace tumblo
