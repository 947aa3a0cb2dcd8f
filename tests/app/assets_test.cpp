
#include "engine/io/files.h"
#include "engine/scene/template.h"
#include "tests/support/app_test.h"

namespace tumblo {
namespace {

namespace fs = std::filesystem;

// The resource paths of the files with that extension under a folder of the assets.
std::vector<std::string> AssetsIn(const std::string& folder, const std::string& extension) {
  std::vector<std::string> paths;
  std::error_code no_folder;
  for (const auto& file : fs::recursive_directory_iterator(Files::AssetFolder() / folder, no_folder)) {
    if (file.path().extension() != extension) continue;
    paths.push_back(file.path().lexically_relative(Files::AssetFolder()).replace_extension());
  }
  return paths;
}

using AssetsTest = AppTest;

// Most mistakes in a template show only when it is copied, and some screens are rarely opened.
TEST_F(AssetsTest, EveryScreenAndItemCanBeCopied) {
  const Ref<Node> offstage = Node::Create("offstage");
  offstage->SetActive(false);
  for (const char* folder : {"UIPrefab", "Items"}) {
    for (const std::string& path : AssetsIn(folder, ".xml")) {
      EXPECT_NO_THROW(Template::Load(path).Instantiate(offstage)) << path;
    }
  }
  EXPECT_GT(offstage->ChildCount(), 0);
}

}  // namespace
}  // namespace tumblo
