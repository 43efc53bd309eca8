/*
 * Shows a picture from the documents folder when one decodes there, and otherwise asks the network
 * for it. fethUrl settles the group, tries the stored file and starts the request; onDownloaded
 * checks, stores and shows the answer. Both hand a decoded picture to place, and turn to
 * showFallback when there is none.
 */
#include "data/fetch_profile_pic.h"

#include "data/data_host.h"
#include "data/profile_manager.h"
#include "engine/assets.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "engine/io/files.h"
#include "engine/io/network.h"
#include "engine/scene/image.h"
#include "engine/scene/stage.h"

namespace quibbel {
namespace {

constexpr std::size_t kLargestPicture = 4 << 20;

std::string fileOf(const profilePicParams& params) { return params.name + ".png"; }

bool isWebAddress(std::string_view url) {
  const std::string address = lowerCase(url);
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

fetchProfilePic::fetchProfilePic(Config& config, std::shared_ptr<DataHost> host)
    : Component(config), host_(std::move(host)) {}

void fetchProfilePic::fethUrl(profilePicParams params, Callback callback) {
  if (!params.group) params.group = newGroup(stage().root());
  // An own-picture slot without an address goes on only for login type "g". Other types end here
  // without the callback, and an empty one also hides the group.
  if (params.fromShop && params.url.empty()) {
    const std::string loginType = profile().getloginType();
    if (loginType.empty()) params.group->setVisible(false);
    if (loginType != "g") return;
  }
  // The name becomes a file name in the documents folder, so it is checked before the first read
  // or write.
  if (!isPlainFileName(params.name)) return showFallback(params, callback);

  // A stored file that is no picture counts as missing, so that a download can replace it.
  const auto stored = config_.engine.documents().read(fileOf(params));
  if (const auto bitmap = stored ? Bitmap::decode(*stored) : nullptr) {
    place(newImage(*params.group, bitmap), params);
    return callIfSet(callback);
  }

  if (!isWebAddress(params.url)) return showFallback(params, callback);
  config_.engine.network().get(params.url,
                               bound([this, params, callback](const HttpResponse& response) {
                                 onDownloaded(response, params, callback);
                               }));
}

void fetchProfilePic::onDownloaded(const HttpResponse& response, const profilePicParams& params,
                                   const Callback& callback) {
  if (response.isError || response.status != 200) {
    // showFallback skips its callback when showDefault is false, so it gets none here and the call
    // below runs either way.
    showFallback(params, {});
    return callIfSet(callback);
  }
  // The limit is 4 << 20 = 4194304 bytes, inclusive; a larger body is not decoded and ends in the
  // fallback.
  const bool fits = response.body.size() <= kLargestPicture;
  const auto bitmap = fits ? Bitmap::decode(response.body) : nullptr;
  // Storing comes after decoding, so that only a readable picture is kept, and before the group
  // check, so that a later call can find it even if this group has gone meanwhile.
  if (bitmap) config_.engine.documents().write(fileOf(params), response.body);
  if (!bitmap || !*params.group) return showFallback(params, callback);
  place(newImage(*params.group, bitmap), params);
  callIfSet(callback);
}

void fetchProfilePic::showFallback(const profilePicParams& params, const Callback& callback) {
  if (!params.showDefault) return;
  if (*params.group) {
    place(host_->newAtlasImage(*params.group, "avathar", "suggestedframe"), params);
  }
  callIfSet(callback);
}

void fetchProfilePic::place(const DisplayObject& picture, const profilePicParams& params) {
  picture.setPosition(params.at);
  picture.setSize(params.size);
  if (!params.id.empty()) picture.setName(params.id);
  if (params.path.empty()) return;
  // Without a bitmap for the path the picture stays unmasked.
  if (auto mask = config_.engine.assets().bitmap(params.path)) {
    picture.setMask(Mask{.bitmap = std::move(mask), .scale = {params.maskScale, params.maskScale}});
  }
}

}  // namespace quibbel
