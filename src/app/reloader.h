// The work behind the networker's `reload`: under the busy indicator it rebuilds the connection,
// tells the server that the player is back, and resumes the game or tidies up after it.
#pragma once

#include <vector>

#include "core/screen.h"
#include "ui/spinner_class.h"

namespace quibbel {

class Json;

class Reloader : public Component {
 public:
  explicit Reloader(Config& config) : Component(config) {}

  /// Joins a reload that is still waiting, whose callback then runs with this one's.
  void reload(Callback callback);
  /// Gives up, for when the loading scene takes the connection over.
  void cancel();
  /// For when the connection is let go while a reload waits, which goes on trying: the next
  /// reload starts it over rather than joining it.
  void letGo();
  /// For a scene that opens. A reload that is waiting needs its own listeners to hear the server's
  /// answer, and installs the router when it is done.
  void installPushRouter(bool isInParty = false) const;

 private:
  void connect();
  void sendReconnect();
  void onReply(const Json& reply);
  void resumeGame(const Json& reply);
  void leaveEndedGame();
  void tidyMainMenu();
  void finish();
  void showProgress(std::string_view text);

  bool waiting_ = false;
  bool letGo_ = false;
  SpinnerSlot spinner_;
  std::vector<Callback> callbacks_;
  Timer replyTimeout_;
};

}  // namespace quibbel
