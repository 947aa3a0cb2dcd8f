// Changes to a player's profile, and the pictures that players upload for it.
#include "protocol/profile.h"

#include <fmt/format.h>

#include "server/core/api.h"
#include "server/core/secrets.h"
#include "server/features/features.h"

namespace tumblo::server {
namespace {

constexpr std::string_view kMediaPath = "/media/";
constexpr std::size_t kMostTextBytes = 254;
constexpr std::size_t kMostPictureBytes = 512 << 10;
constexpr int kLongestSide = 1024;
// Anyone with the app's upload token may upload for any player, so what a player has not taken is kept only this
// long: the newest few, besides the picture in use.
constexpr int kUploadsKept = 4;

// The signature, and the head of the chunk that every PNG begins with. The width and the height follow.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";

std::string AddressOf(Call& call, std::string_view file) {
  return fmt::format("{}{}{}", call.base_url, kMediaPath, file);
}

// The app's form starts blank, so a field that was left blank means no change.
std::optional<std::string> Entered(const OptionalText& field) {
  const std::string& text = field;
  RequireWellFormed(text.size() <= kMostTextBytes &&
                    std::ranges::none_of(text, [](unsigned char c) { return c < ' '; }));
  const std::size_t first = text.find_first_not_of(' ');
  if (first == text.npos) return std::nullopt;
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

void SetContact(Call& call, const char* kind, const OptionalText& field) {
  if (const auto value = Entered(field))
    call.db.Run("REPLACE INTO contacts VALUES (?, ?, ?)", call.player.uid, kind, *value);
}

// Other players' apps will fetch it, so it has to be one of this player's own uploads. The others are dropped.
void SetAvatar(Call& call, const std::string& address) {
  const std::string file = address.substr(address.rfind('/') + 1);
  RequireWellFormed(address == AddressOf(call, file) &&
                    call.db.Any("SELECT 1 FROM uploads WHERE uid = ? AND file = ?", call.player.uid, file));
  call.db.Run("DELETE FROM uploads WHERE uid = ? AND file != ?", call.player.uid, file);
  call.player.avatar = address;
}

PlayerInfo Modify(Call& call, const EditProfileBody& body) {
  if (const auto name = Entered(body.name)) call.player.name = *name;
  if (!body.avatar.IsEmpty()) SetAvatar(call, body.avatar);
  if (!body.gender.IsEmpty()) {
    RequireWellFormed(body.gender == "male" || body.gender == "female");
    call.player.gender = body.gender;
  }
  SetContact(call, "phone", body.phoneNumber);
  SetContact(call, "email", body.email);
  return call.DescribePlayer();
}

// The width is the first of the two.
int PngSide(std::string_view png, int which) {
  std::int64_t side = 0;
  for (const unsigned char byte : png.substr(kPngStart.size() + 4 * which, 4)) side = side << 8 | byte;
  if (side < 1 || side > kLongestSide) throw Refusal("The picture is too large.");
  return static_cast<int>(side);
}

Response Upload(Call& call, const Request& request) {
  // Digests are compared, so that the time taken says nothing about the token.
  if (Digest(request.Field("userToken")) != Digest(call.secrets.upload_token)) {
    throw Refusal("The upload token is not valid.", Refusal::Code::NotLoggedIn);
  }
  const auto uid = call.db.Value<int>("SELECT uid FROM players WHERE uid = ?", request.Field("uid"));
  RequireWellFormed(uid.has_value());
  const std::string png = request.Field("file");
  if (png.size() > kMostPictureBytes) throw Refusal("The picture is too large.");
  if (!png.starts_with(kPngStart) || !png.ends_with(kPngEnd)) throw Refusal("The picture has to be a PNG.");

  const std::string id = Digest(png);
  const std::string file = id + ".png";
  const UpHeadImgBackData stored{.createTime = call.now.Timestamp(),
                                 .height = PngSide(png, 1),
                                 .id = *uid,
                                 .imageId = id,
                                 .imageUrl = AddressOf(call, file),
                                 .mediaId = id,
                                 .mediaType = "image",
                                 .mediaUrl = AddressOf(call, file),
                                 .width = PngSide(png, 0)};
  call.db.Run("REPLACE INTO uploads VALUES (?, ?, ?)", *uid, file, png);
  call.db.Run(
      "DELETE FROM uploads WHERE uid = ? AND rowid NOT IN (SELECT rowid FROM uploads WHERE uid = ? ORDER BY rowid DESC "
      "LIMIT ?) AND ? || file IS NOT (SELECT avatar FROM players WHERE uid = ?)",
      *uid, *uid, kUploadsKept, AddressOf(call, ""), *uid);
  return Response::Raw(Api::Success(WriteJson(stored)));
}

Response Download(Call& call, const Request& request) {
  const auto png =
      call.db.Value<std::string>("SELECT png FROM uploads WHERE file = ?", request.path.substr(kMediaPath.size()));
  return png ? Response{.body = *png, .content_type = "image/png"} : Response::Status(404);
}

}  // namespace

void AddProfile(Api& api) {
  api.Tables(R"(
    CREATE TABLE IF NOT EXISTS contacts (uid INTEGER, kind TEXT, value TEXT, PRIMARY KEY (uid, kind));
    CREATE TABLE IF NOT EXISTS uploads (uid INTEGER, file TEXT, png BLOB, PRIMARY KEY (file, uid)))");
  api.Post("/account/modify", Modify);
  api.Form("/media/upload", Upload);
  api.Get(std::string(kMediaPath), Download);
}

}  // namespace tumblo::server
