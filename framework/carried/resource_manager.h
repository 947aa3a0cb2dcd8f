// A cache over the packaged resources that, unlike LoaderManager, asks again for what it did not find.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "framework/core/singleton.h"

namespace tumblo {

struct ResourceConfig {
  static constexpr char Path_Config[] = "Config/";
  static constexpr char Path_Scene[] = "Scenes/";
};

class ResourceManager : public Singleton<ResourceManager> {
 public:
  // Nothing, a template, a text or a picture.
  using Resource = std::variant<std::monostate, Template, std::string, Sprite>;

  // The resource at path + name, whatever its kind.
  Resource Load(std::string_view name, std::string_view path);
  // Each is empty for a resource of another kind.
  Template LoadPrefab(std::string_view name, std::string_view path) { return As<Template>(Load(name, path)); }
  std::string LoadText(std::string_view name, std::string_view path) { return As<std::string>(Load(name, path)); }
  Sprite LoadTexture(std::string_view name, std::string_view path) { return As<Sprite>(Load(name, path)); }

  // A resource is freed when its last holder lets go, so the cache lets go of it: kept, it could never be freed. The
  // next Load reads it again.
  void Unload(std::string_view name, std::string_view path) { ResourceAssets.erase(std::string(path).append(name)); }

 private:
  template <class T>
  static T As(const Resource& resource) {
    return std::holds_alternative<T>(resource) ? std::get<T>(resource) : T();
  }

  std::map<std::string, Resource> ResourceAssets;
};

}  // namespace tumblo
