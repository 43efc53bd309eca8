// What the networker needs of the layers above it: the profile, the screens and the pop-ups.
// src/app/ implements it.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "net/listener_set.h"

namespace quibbel {

struct GameCallBackParams {
  bool isInParty = false;
};

struct JoinRoomParams {
  bool turboMode = false;
  bool turnBasedGame = false;
};

struct FindPlayerParams {
  /// Empty for a random opponent.
  std::string friendUid;
};

/// The message box that asks for an update of the game.
struct UpdateNotice {
  /// Already translated.
  std::string text;
  /// "crit" or "opt".
  std::string typeId;
  Callback okFun;
};

class NetworkerHost {
 public:
  virtual ~NetworkerHost() = default;

  /// The profile's user id; empty when it has none.
  virtual std::string getUserID() = 0;
  /// The key of that account; empty when it has none.
  virtual std::string getSecretKey() = 0;

  /// The push router: the listener set of normal play.
  virtual ListenerSet gameCallbacks(const GameCallBackParams& params) = 0;
  // The work behind the networker's operations of the same names.
  virtual void reload(Callback callback) = 0;
  virtual void callJoinRoomFunction(const JoinRoomParams& params, Callback callback) = 0;
  virtual void callFindPlayer(const FindPlayerParams& params) = 0;

  virtual void removeBusyIndicators() = 0;
  virtual void showUpdateNotice(UpdateNotice notice) = 0;
  virtual void closeUpdateNotice() = 0;
};

}  // namespace quibbel
