// What the client does when it is sent to the background and brought back: it lets go of the
// connection, and takes it up again, unless the player has only left for an ad or the like.
#pragma once

#include "core/screen.h"

namespace quibbel {

class SystemEventHandler : public Component {
 public:
  explicit SystemEventHandler(Config& config) : Component(config) {}

  /// Starts listening; a further call changes nothing.
  void onEventFunction();
  /// Kept for callers' sake: the resume does not consult it.
  void canReload(bool allowed = true);
  /// Runs `callback` once, at the next resume that reconnects.
  void setResume(Callback callback);
  void onResume();
  /// Stops listening to the server.
  void onSuspend();

 private:
  void handle(AppEvent event);
  void suspend();
  void resume();
  bool keepsConnection() const;

  Subscription listener_;
  bool canReload_ = false;
  /// The app was suspended for the mail composer.
  bool writingMail_ = false;
  /// The last suspend left the connection alone.
  bool keptConnection_ = false;
  Callback callback_;
};

}  // namespace quibbel
