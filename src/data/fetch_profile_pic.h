// Puts a player's own picture into a display group. A picture is downloaded once and then kept in
// the documents folder for good, under the player's id.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"

namespace quibbel {

class DataHost;
struct HttpResponse;

struct profilePicParams {
  /// Without one, a new group at the top of the stage.
  std::optional<Group> group;
  Point at;
  Size size;
  /// Becomes the name of the picture's display object.
  std::string id;
  /// The stem of the file: the id of the player shown.
  std::string name;
  std::string url;
  /// The mask among the assets, if any.
  std::string path;
  double maskScale = 1;
  /// Marks the own-picture slot of the avatar list.
  bool fromShop = false;
  /// Whether a stand-in is shown for a picture that cannot be had.
  bool showDefault = true;
};

class fetchProfilePic : public Component {
 public:
  fetchProfilePic(Config& config, std::shared_ptr<DataHost> host);

  /// The picture may come after this has returned. The callback runs once the picture or the
  /// stand-in has had its turn, and after a failed download.
  void fethUrl(profilePicParams params, Callback callback = {});

 private:
  void onDownloaded(const HttpResponse& response, const profilePicParams& params,
                    const Callback& callback);
  void showFallback(const profilePicParams& params, const Callback& callback);
  void place(const DisplayObject& picture, const profilePicParams& params);

  std::shared_ptr<DataHost> host_;
};

}  // namespace quibbel
