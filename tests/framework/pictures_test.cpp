#include <gmock/gmock.h>

#include <atomic>

#include "engine/io/files.h"
#include "engine/io/web.h"
#include "framework/pictures/async_image_download.h"
#include "framework/pictures/image_cache.h"
#include "framework/pictures/photo_load.h"
#include "framework/pictures/picture_load_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/http_listener.h"

namespace tumblo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

Bitmap Square(int side) { return {{side, side}, std::vector<std::uint8_t>(side * side * 4, 255)}; }

// "/N" is a square of that side, so a picture's width tells which one it is.
struct PictureHost {
  std::string Url(int side) const { return listener.Url(fmt::format("/{}", side)); }

  std::atomic<int> requests = 0;
  std::atomic<bool> broken = false;
  HttpListener listener{[this](httplib::Server& server) {
    server.Get(R"(/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
      ++requests;
      response.set_content(broken ? "<html>" : Square(std::stoi(request.matches[1])).EncodePng(), "image/png");
    });
  }};
};

class PicturesTest : public EngineTest {
 protected:
  void Ask(const std::string& url) {
    PictureLoadManager::Instance().AsyncLoadPicture(
        url, {kNoOwner, [this](const Sprite& sprite) { arrived.push_back(sprite.NativeSize().x); }});
  }

  PictureHost host;
  std::vector<float> arrived;
  Ref<RawImage> image = Make(R"(<rawimage size="100"><PhotoLoad/></rawimage>)")->Get<RawImage>();
};

TEST(ImageCacheTest, HashReadsTheAddressAsUtf16) {
  EXPECT_EQ(ImageCache::Hash("abc"), 1099313834);
  EXPECT_EQ(ImageCache::Hash(""), 371857150);
  EXPECT_EQ(ImageCache::Hash("é中😀"), -2064003431);
}

TEST_F(PicturesTest, FiveLoadAtOnceAndOneDownloadServesEveryAsker) {
  for (const int side : {1, 2, 3, 4, 5, 6, 1, 6}) Ask(host.Url(side));
  EXPECT_EQ(Web::InFlight(), 5);
  Frames(5);
  EXPECT_THAT(std::exchange(arrived, {}), ElementsAre(1, 1, 2, 3, 4, 5, 6, 6));

  Ask(host.Url(6));
  EXPECT_THAT(arrived, ElementsAre(6));
  EXPECT_EQ(host.requests, 6);
}

TEST_F(PicturesTest, SoundCacheFileIsReadAndDamagedOneFetchedAgain) {
  ASSERT_TRUE(Files::Write(ImageCache::FileOf(host.Url(1)), Square(9).EncodeJpeg()));
  ASSERT_TRUE(Files::Write(ImageCache::FileOf(host.Url(2)), Square(9).EncodePng().substr(0, 40)));
  Ask(host.Url(1));
  Ask(host.Url(2));
  Frames(5);
  EXPECT_THAT(arrived, ElementsAre(9, 2));
  EXPECT_EQ(host.requests, 1);
  EXPECT_EQ(Files::Read(ImageCache::FileOf(host.Url(2))), Square(2).EncodePng());
}

TEST_F(PicturesTest, FailedAddressCanBeAskedForAgainAndLocalFilesNever) {
  const std::filesystem::path own = folder.Path() / "own.png";
  ASSERT_TRUE(Files::Write(own, Square(7).EncodePng()));
  host.broken = true;
  Ask(host.Url(3));
  Ask("file://" + own.string());
  Frames(5);
  EXPECT_THAT(arrived, IsEmpty());
  EXPECT_FALSE(ImageCache::Has(host.Url(3)));

  host.broken = false;
  Ask(host.Url(3));
  Frames(5);
  EXPECT_THAT(arrived, ElementsAre(3));
}

TEST_F(PicturesTest, DefaultAvatarStandsInUntilTheAddressWorks) {
  int finished = 0;
  const auto load = [&] {
    image->SetSprite({});
    AsyncImageDownload::Instance().SetAsyncHeadImage(host.Url(4), image, {image, [&] { ++finished; }},
                                                     Sprite::FromBitmap(Square(1)), true);
  };
  host.broken = true;
  load();
  Frames(3);
  EXPECT_EQ(image->GetSprite().NativeSize().x, 1);

  host.broken = false;
  load();
  EXPECT_EQ(image->GetSprite().NativeSize().x, 1);
  Frames(3);
  EXPECT_EQ(image->GetSprite().NativeSize().x, 4);
  EXPECT_EQ(finished, 2);
  EXPECT_THAT(Files::Read(ImageCache::FileOf(host.Url(4))).value(), StartsWith("\xFF\xD8"));
}

TEST_F(PicturesTest, ImageKeepsThePictureThatWasAskedForLast) {
  Ask(host.Url(2));
  Frames(3);
  int finished = 0;
  const auto show = [&](int side) {
    AsyncImageDownload::Instance().SetAsyncHeadImage(host.Url(side), image, {image, [&] { ++finished; }},
                                                     Sprite::FromBitmap(Square(1)));
  };
  // The second is in memory and shows at once; the first must not cover it when it comes.
  show(8);
  show(2);
  Frames(3);
  EXPECT_EQ(image->GetSprite().NativeSize().x, 2);
  EXPECT_EQ(finished, 1);

  // A picture that fails late does not put the default in place of a newer one either.
  host.broken = true;
  show(9);
  show(2);
  Frames(3);
  EXPECT_EQ(image->GetSprite().NativeSize().x, 2);
}

TEST_F(PicturesTest, RecycledRowKeepsThePhotoThatWasAskedForLast) {
  Ask(host.Url(2));
  Frames(3);
  const Ref<PhotoLoad> photo = image->Object().Get<PhotoLoad>();
  photo->SetPhoto(host.Url(8), true, false);
  photo->SetPhoto(host.Url(2), true, false);
  Frames(3);
  EXPECT_EQ(image->GetSprite().NativeSize().x, 2);
  EXPECT_EQ(image->Object().Size().x, 100);

  photo->SetPhoto(host.Url(5), true, false);
  Frames(3);
  EXPECT_EQ(image->Object().Size().x, 5);
}

}  // namespace
}  // namespace tumblo
