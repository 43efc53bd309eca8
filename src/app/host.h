// Does for the lower layers what only the screens can do.
#pragma once

#include <memory>

#include "core/screen.h"
#include "data/data_host.h"
#include "net/networker_host.h"
#include "ui/guarded_wait.h"

namespace quibbel {

class popupuiClass;

// One object stands behind three interfaces, so the lower layers can call the screens without
// including their headers. Component is a private base: it gives the bodies config_ and profile(),
// which callers cannot reach through a Host.
class Host final : public NetworkerHost, public DataHost, public MessageBoxes, private Component {
 public:
  explicit Host(Config& config) : Component(config) {}

  std::string getUserID() override;
  std::string getSecretKey() override;
  ListenerSet gameCallbacks(const GameCallBackParams& params) override;
  void reload(Callback callback) override;
  void callJoinRoomFunction(const JoinRoomParams& params, Callback callback) override;
  void callFindPlayer(const FindPlayerParams& params) override;
  void removeBusyIndicators() override;
  void showUpdateNotice(UpdateNotice notice) override;
  void closeUpdateNotice() override;

  bool isInLoadingScene() const override;
  void restartAtLoadingScene() override;
  void closePublicChat() override;
  void redrawUnreadBadges() override;
  void rebuildTurnList() override;
  Callback showNotice(std::string_view text) override;
  void showMessage(std::string_view text) override;
  DisplayObject newAtlasImage(const Group& parent, std::string_view atlas,
                              std::string_view frame) override;

  // The conversion picks the string_view overload; passing text as it is would choose this
  // function again and recurse without end.
  void showMessage(const std::string& text) override { showMessage(std::string_view(text)); }

 private:
  // Empty until the first update notice, and then it names the latest one without keeping it
  // alive.
  std::weak_ptr<popupuiClass> updateNotice_;
};

}  // namespace quibbel
