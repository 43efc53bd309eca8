/*
 * Fronts the game-server connection with an object that outlives the connection clients behind it.
 * Sends are checked with `isConnected` and passed to the current client; its events come back
 * through one function into the listener table, so the active set survives a change of client.
 * Work that concerns the profile or the screens goes to the host. `clean` finishes a client for
 * good, so `reset` must build another before connecting again.
 */
#include "net/networker.h"

#include "core/config.h"
#include "core/logger.h"
#include "core/settings.h"
#include "core/translations.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/io/network.h"
#include "net/connect_set.h"
#include "net/connection_client.h"
#include "net/listener_table.h"
#include "net/routes.h"
#include "net/web_socket.h"

namespace quibbel {
namespace {

constexpr int kLogChannel = 1;

// The logger is captured by reference and tested for each line, so one that is installed or
// removed later is respected. `config` must therefore outlive the result.
std::unique_ptr<net::ProtocolConfig> makeProtocolConfig(Config& config) {
  const auto& logger = config.libs.LOGGER;
  return std::make_unique<net::ProtocolConfig>(net::ProtocolConfig{
      .runtime = config.engine.runtime(),
      .network = config.engine.network(),
      .protoVersion = config.settings.protoVersion,
      .echo =
          [&logger](std::string_view line) {
            if (logger) logger->echo(line);
          },
      .log =
          [&logger](std::string_view line) {
            if (logger) logger->log(kLogChannel, line);
          },
  });
}

}  // namespace

Networker::Networker(Config& config, std::shared_ptr<NetworkerHost> host)
    : Owner(config.engine.runtime()),
      config_(config),
      host_(std::move(host)),
      protocol_(makeProtocolConfig(config)),
      callbackHandler_(std::make_unique<net::NetworkerCallbackHelper>()) {
  // This comes last because the new client takes `*protocol_`, and its callbacks use `host_` and
  // the listener table.
  reset();
}

// Defined here, where the types that the header only declares are complete, as the `unique_ptr`
// members need.
Networker::~Networker() = default;

bool Networker::isConnected() const { return client_->isConnected(); }

void Networker::request(std::string_view route, Json body, ReplyCallback reply) {
  if (!isConnected()) return;
  // A null body is left null, so that it still counts as none and the call is dropped.
  if (body) body.set("vcode", config_.globals.APP_VERSION_CODE);
  client_->request(route, body, std::move(reply));
}

void Networker::notify(std::string_view route, const Json& body) {
  if (isConnected()) client_->notify(route, body);
}

void Networker::updateUID(const std::string& newUID, ReplyCallback reply) {
  if (!isConnected()) return;
  const Json body = Json::object({{"newUID", newUID},
                                  {"VCode", config_.globals.APP_VERSION_CODE},
                                  {"AppName", config_.globals.AppName}});
  // Goes to the client directly, since `request` would add `vcode` beside `VCode`.
  client_->request(routes::updateUID, body, std::move(reply));
}

void Networker::enterAs(const std::string& uid, const std::string& key, ReplyCallback reply) {
  if (!isConnected()) return;
  Json body = Json::object({{"uid", uid},
                            {"VCode", config_.globals.APP_VERSION_CODE},
                            {"AppName", config_.globals.AppName},
                            {"transfereChin", true}});
  // Without a key the field is absent, not empty.
  if (!key.empty()) body.set("sK", key);
  client_->request(routes::entry, body, std::move(reply));
}

void Networker::reconnect(Json body, ReplyCallback reply) {
  if (!isConnected()) return;
  body.set("VCode", config_.globals.APP_VERSION_CODE);
  client_->request(routes::reconnect, body, std::move(reply));
}

void Networker::findTurnBasedPlayer(Json options, ReplyCallback reply) {
  if (isConnected()) client_->findTurnBasedPlayer(std::move(options), std::move(reply));
}

void Networker::joinRandomRoom(Json options, ReplyCallback reply, Callback onFailure) {
  if (!isConnected()) return callIfSet(std::move(onFailure));
  // `onFailure` is dropped here: it hears of a missing connection, not of a refusal by the server.
  client_->joinRandomRoom(std::move(options), std::move(reply));
}

void Networker::createRoom(const Json& options, ReplyCallback reply) {
  if (isConnected()) client_->createRoom(options, std::move(reply));
}

void Networker::joinRoom(const std::string& rid, const Json& options, ReplyCallback reply) {
  if (isConnected()) client_->joinRoom(rid, options, std::move(reply));
}

void Networker::leaveRoom() {
  if (!isConnected()) return;
  // The set is emptied before the request goes, so what leaving brings about does not reach the
  // old listeners; `loadPrevCallback` can bring them back.
  setEmptyCallbacks();
  client_->leaveRoom();
}

// The body is an empty object because a null one would drop the call.
void Networker::replace() { notify(routes::replaceData, Json::object()); }

void Networker::callJoinRoomFunction(const JoinRoomParams& params, Callback callback) {
  host_->callJoinRoomFunction(params, std::move(callback));
}

void Networker::callFindPlayer(const FindPlayerParams& params) { host_->callFindPlayer(params); }

void Networker::reload(Callback callback) { host_->reload(std::move(callback)); }

void Networker::setCallbacks(ListenerSet set) { callbackHandler_->setListeners(std::move(set)); }

// The old set is remembered, unlike in `clearCallbacks`, but a second call in a row remembers the
// empty set in its place.
void Networker::setEmptyCallbacks() { setCallbacks({}); }

void Networker::loadPrevCallback() { callbackHandler_->restorePrevious(); }

void Networker::clearCallbacks() { callbackHandler_->clearListeners(); }

void Networker::setGameCallBack(const GameCallBackParams& params) {
  setCallbacks(host_->gameCallbacks(params));
}

void Networker::defaultCallbacks(DefaultCallbacksParams params) {
  // Stored before it is installed, so it already has its owner while `install` runs.
  connectSet_ = std::make_shared<ConnectSet>(*this, std::move(params));
  connectSet_->install();
}

void Networker::connect() { client_->connect(); }

void Networker::disconnect() { client_->destroy(); }

void Networker::clean() { client_->clean(); }

void Networker::reset() {
  // This is often called from inside one of the old client's own events.
  if (client_) runtime_.deleteLater(client_);
  // The id and the key are passed as functions, so they are read from the host when the client
  // asks, not fixed when it is built.
  net::ConnectionClientParams params{
      .server = {.host = config_.HOST, .port = config_.PORT},
      .getUserID = [this] { return host_->getUserID(); },
      .getSecretKey = [this] { return host_->getSecretKey(); },
      .onEvent = [this](ConnectionEvent code,
                        const Json& data) { callbackHandler_->call(code, data); }};
  client_ = std::make_shared<net::ConnectionClient>(*protocol_, config_.globals, std::move(params));
}

std::size_t Networker::handleArrived(double forMilliseconds) {
  return client_->handleArrived(forMilliseconds);
}

bool Networker::mayHaveUnread() const { return client_ && client_->mayHaveUnread(); }

void Networker::justDisconnect() {
  // The server does not send again what it has sent, so it is heard before the set goes, as far
  // as the time that a quit gives it allows.
  handleArrived(net::WebSocket::kLongestDrain);
  // The set is emptied before the socket closes; a connect set still installed would hear the loss
  // and try again. `reset` comes last, because the cleaned client cannot be used any more.
  setEmptyCallbacks();
  disconnect();
  clean();
  reset();
}

bool Networker::networkConnection() {
  const Address address = config_.settings.probeAddress();
  return protocol_->network.probe(address.host, address.port);
}

void Networker::networkConnection(Callback onSuccess, Callback onFailure) {
  // Both callbacks are copied, since the response may come after this call has returned.
  const auto report = [onSuccess, onFailure](const HttpResponse& response) {
    callIfSet(response.isError ? onFailure : onSuccess);
  };
  protocol_->network.get(config_.settings.probePageUrl(), bound(report));
}

void Networker::showAppUpdateAvailable(const UpdateFlags& flags) {
  host_->removeBusyIndicators();
  justDisconnect();

  const bool critical = flags.criticalUp;
  // The English text is also the key for `find` below, so it must match the translation table's
  // key exactly, down to the spaces around the line break.
  const char* text = critical
                         ? "Please update the game to continue playing.\n Thanks!"
                         : "There's a new version available for update. \n Please update the game.";
  // `critical` is copied because `flags` may be gone when the player presses the button. A
  // critical update opens the store page and exits with the notice still up; an optional one
  // closes the notice, and nothing here connects again.
  const auto openStore = [this, critical] {
    // One page serves every build.
    Device& device = config_.engine.device();
    device.openUrl(config_.settings.storePage);
    if (critical) return device.exit();
    host_->closeUpdateNotice();
  };
  host_->showUpdateNotice({.text = config_.class_.TRANSLATIONS->find(text),
                           .typeId = critical ? "crit" : "opt",
                           .okFun = bound(openStore)});
}

}  // namespace quibbel
