// The client's one game-server service: screens send through it, and whichever listener set is
// installed hears the server's pushes and the fate of the connection.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/time/owner.h"
#include "net/listener_set.h"
#include "net/networker_host.h"

namespace quibbel {

class Config;

namespace net {
class ConnectionClient;
class NetworkerCallbackHelper;
struct ProtocolConfig;
}  // namespace net

struct DefaultCallbacksParams {
  bool connectNow = false;
  /// Hears every reply to the entry request.
  ReplyCallback onJoin;
  /// Hears every failed attempt and every lost connection.
  Callback onError;
  /// Hears a translated text when an attempt is repeated.
  std::function<void(const std::string& text)> onStatus;
};

struct UpdateFlags {
  bool criticalUp = false;
};

class Networker : public Owner {
 public:
  /// Nothing connects before `connect` or `defaultCallbacks` asks for it.
  Networker(Config& config, std::shared_ptr<NetworkerHost> host);
  ~Networker() override;

  /// Whether the socket is open and the server has answered the entry request.
  bool isConnected() const;

  // A call made while not connected is dropped, and its callback never runs. A null body counts as
  // none, and drops the call too: an empty one is `Json::object()`.

  /// Adds `vcode` to the body.
  void request(std::string_view route, Json body, ReplyCallback reply = {});
  void notify(std::string_view route, const Json& body);
  /// Moves this connection to another account.
  void updateUID(const std::string& newUID, ReplyCallback reply);
  /// Enters again, as the account that `uid` names, showing its key where one is given, as the
  /// connection does when it opens.
  void enterAs(const std::string& uid, const std::string& key, ReplyCallback reply);
  /// These add `VCode` to what they are given, and no `vcode`.
  void reconnect(Json body, ReplyCallback reply);
  void findTurnBasedPlayer(Json options, ReplyCallback reply);
  /// Calls `onFailure` at once when not connected.
  void joinRandomRoom(Json options, ReplyCallback reply, Callback onFailure = {});
  /// Opens a party room, or enters one.
  void createRoom(const Json& options, ReplyCallback reply);
  void joinRoom(const std::string& rid, const Json& options, ReplyCallback reply);
  /// Leaves the room, and stops listening.
  void leaveRoom();
  /// Tells the server to replace the data that it keeps for this connection.
  void replace();

  /// Asks for a seat in a real-time room and opens the lobby. `callback` runs after that, or at
  /// once when not connected.
  void callJoinRoomFunction(const JoinRoomParams& params = {}, Callback callback = {});
  /// Asks for a turn-based match, for the turn-based screen.
  void callFindPlayer(const FindPlayerParams& params = {});
  /// Rebuilds the connection under the busy indicator and resumes the game. While an outside
  /// activity is in front it does nothing, and `callback` never runs.
  void reload(Callback callback = {});

  // Exactly one listener set is active; what it has no listener for is lost.

  void setCallbacks(ListenerSet set);
  void setEmptyCallbacks();
  /// Makes the set active again that the last `setCallbacks` replaced.
  void loadPrevCallback();
  /// Empties the active set without remembering it.
  void clearCallbacks();
  /// Installs the push router.
  void setGameCallBack(const GameCallBackParams& params = {});
  /// Installs the connect set, which tries again after every failure.
  void defaultCallbacks(DefaultCallbacksParams params = {});

  /// Does nothing while the socket is open.
  void connect();
  /// Closes the socket. The active set later hears ON_DISCONNECT, and then ON_ERROR.
  void disconnect();
  /// Ends the connection client for good; the active set hears one ON_DISCONNECT.
  void clean();
  /// Builds a fresh, unconnected connection client. The old one should have been cleaned.
  void reset();
  /// Handles what has arrived and waits, with the active set, for at most this many milliseconds
  /// of work time; answers how many packages and events still wait.
  std::size_t handleArrived(double forMilliseconds = std::numeric_limits<double>::infinity());
  /// Whether the server may have sent more than has been read, which a quit then loses.
  bool mayHaveUnread() const;
  /// Handles what has arrived, then `setEmptyCallbacks`, `disconnect`, `clean` and `reset`.
  void justDisconnect();
  void showDisconnection() { justDisconnect(); }
  void showMaintenance() { justDisconnect(); }
  bool isShowingDisconnection() const { return false; }

  /// Whether the address-file host can be reached. This holds the thread for up to a second.
  bool networkConnection();
  /// Fetches the probe page; an answer of any status is a success.
  void networkConnection(Callback onSuccess, Callback onFailure = {});

  /// Drops the connection and asks the player to update the game.
  void showAppUpdateAvailable(const UpdateFlags& flags);

 private:
  class ConnectSet;

  Config& config_;
  std::shared_ptr<NetworkerHost> host_;
  std::unique_ptr<net::ProtocolConfig> protocol_;
  std::unique_ptr<net::NetworkerCallbackHelper> callbackHandler_;
  std::shared_ptr<net::ConnectionClient> client_;
  /// The one that `defaultCallbacks` made last, whether or not it is still installed.
  std::shared_ptr<ConnectSet> connectSet_;
};

}  // namespace quibbel
