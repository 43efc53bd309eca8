/*
 * Wraps a protocol client for the game. An accepted connection leads to `enter`, whose reply sets
 * `isInLobby_` and reports the join; a loss or an error clears the flag and is reported likewise.
 * Pushes pass through with only their name changed to a connection event. Calls that make or find
 * a room wrap their options in a body and go out through `request`.
 */
#include "net/connection_client.h"

#include "core/app_globals.h"
#include "net/routes.h"

namespace quibbel::net {

// `protocolClient_` is declared last, so the members that the listeners use exist before it is
// built and outlive it.
ConnectionClient::ConnectionClient(ProtocolConfig& protocol, const AppGlobals& globals,
                                   ConnectionClientParams params)
    : Owner(protocol.runtime),
      globals_(globals),
      params_(std::move(params)),
      protocolClient_(protocol, {.address = params_.server, .useGate = false}, listeners()) {}

void ConnectionClient::connect() {
  if (!isSocketOpen()) protocolClient_.connect();
}

void ConnectionClient::request(std::string_view route, const Json& body, ReplyCallback callback) {
  protocolClient_.request(route, body, std::move(callback));
}

void ConnectionClient::joinRandomRoom(Json options, ReplyCallback callback) {
  requestMatch(routes::joinRoom, std::move(options), std::move(callback));
}

void ConnectionClient::findTurnBasedPlayer(Json options, ReplyCallback callback) {
  requestMatch(routes::findTurnBasedPlayer, std::move(options), std::move(callback));
}

void ConnectionClient::createRoom(const Json& options, ReplyCallback callback) {
  request(routes::createParty, Json::object({{"options", options}}), std::move(callback));
}

void ConnectionClient::joinRoom(const std::string& rid, const Json& options,
                                ReplyCallback callback) {
  request(routes::joinParty, Json::object({{"rid", rid}, {"options", options}}),
          std::move(callback));
}

void ConnectionClient::leaveRoom() { notify(routes::leaveRoom, Json::object()); }

ProtocolClient::Listeners ConnectionClient::listeners() {
  const auto pushAs = [this](ConnectionEvent code) {
    return bound([this, code](const Event& push) { params_.onEvent(code, push.data); });
  };
  const auto lossAs = [this](ConnectionEvent code) {
    return bound([this, code] {
      // Cleared before the report, so that a listener that asks `isConnected` gets false already.
      isInLobby_ = false;
      params_.onEvent(code, {});
    });
  };
  return {{ON::CONNECT, bound([this] { enter(); })},
          {ON::DISCONNECT, lossAs(ConnectionEvent::ON_DISCONNECT)},
          {ON::ERROR, lossAs(ConnectionEvent::ON_ERROR)},
          {ON::CHAT, pushAs(ConnectionEvent::ON_MESSAGE)},
          {ON::ACTOR_JOIN, pushAs(ConnectionEvent::ON_ACTOR_JOIN)},
          {ON::ACTORS_JOIN, pushAs(ConnectionEvent::ON_ACTORS_JOIN)},
          {ON::ACTOR_LEAVE, pushAs(ConnectionEvent::ON_ACTOR_LEAVE)}};
}

void ConnectionClient::enter() {
  Json body = Json::object({{"VCode", globals_.APP_VERSION_CODE},
                            {"AppName", globals_.AppName},
                            {"transfereChin", true}});
  if (const std::string uid = params_.getUserID(); !uid.empty()) {
    body.set("uid", uid);
    // The key getter may be unset, but `getUserID` is called without a test and must be there. An
    // empty key is left out.
    const std::string key = params_.getSecretKey ? params_.getSecretKey() : "";
    if (!key.empty()) body.set("sK", key);
  }
  // The flag is set before the event, so the join's listener can already find `isConnected` true.
  // The reply is not examined here.
  request(routes::entry, body, bound([this](const Json& reply) {
            isInLobby_ = true;
            params_.onEvent(ConnectionEvent::ON_JOIN_LOBBY, reply);
          }));
}

void ConnectionClient::requestMatch(std::string_view route, Json options, ReplyCallback callback) {
  // The options came by value, so the caller's copy stays as it was. `createRoom` and `joinRoom`
  // send theirs without this field.
  options.set("VCode", globals_.APP_VERSION_CODE);
  request(route, Json::object({{"options", std::move(options)}}), std::move(callback));
}

}  // namespace quibbel::net
