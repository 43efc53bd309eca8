// The full screen that frames a turn-based turn. Before the turn it shows the two players, asks the
// server what there is to play and hands over to it; after a guess it shows the turn's result.
#pragma once

#include <memory>

#include "core/screen.h"
#include "screens/turns/turn_params.h"
#include "ui/texture_manager.h"

namespace quibbel {

class turnBasedClass : public Screen {
 public:
  /// Answers the open screen, wherever that stands, or makes one in `group`.
  static std::shared_ptr<turnBasedClass> new_(Config& config, const Group& group);
  static std::shared_ptr<turnBasedClass> getinstance(Config& config);

  turnBasedClass(Config& config, const Group& group);

  /// Shows the two players, in place of what an earlier call has built.
  void createFindOrStart(const receivedParams& params);
  void turnEndResult(const turnEndParams& params);
  /// For after a reconnection, which may have lost the reply that this screen waits for: if it is
  /// still open some seconds later, it gets a close button.
  void offerWayOut();
  bool isFinding() const { return received_.find; }
  void destroy() { close(); }

 private:
  void addTitle();
  void createPlayersProfile();
  void addLoadingIcon(const Group& slot);
  void addGameFacts(const Group& slot, Size size);
  void addContinue();
  void addCloseButton();
  void leave();
  void requestTurn();
  void turnBsedGameListner(const Json& reply);
  void handOver(const Json& reply);

  Texture atlas_;
  Image backGroundImg_;
  /// All that `createFindOrStart` has built, or the result.
  Group content_;
  DisplayObject closeButton_;
  receivedParams received_;
  Timer start_;
  /// Closing the screen fetches the games again, since the stored ones may be out of date.
  bool refetchOnClose_ = false;
};

}  // namespace quibbel
