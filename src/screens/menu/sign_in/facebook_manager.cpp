/*
 * Feeds requests one by one to a plug-in that answers through a single listener. facebookRequest
 * queues, startNext hands over the front entry, and the listener or the watchdog leads to
 * completeFacebookReqest, which calls back and starts the next. running_ holds the request that
 * waits for its answer, and processId_ ties an answer to the latest request started. The friends
 * list is built on top of this: ids are gathered page by page, the game server turns them into
 * names, and the names are merged into the preferences.
 */
#include "screens/menu/sign_in/facebook_manager.h"

#include <utility>

#include "engine/engine.h"
#include "engine/io/network.h"
#include "engine/io/preferences.h"
#include "net/networker.h"

namespace quibbel {
namespace {

constexpr double kInitDelay = 2000;
constexpr double kPatience = 5000;
constexpr double kFetchDelay = 10;
constexpr auto kUsernamesRoute = "connector.dataBaseHandler.getUsernames";
constexpr auto kFriendsKey = "facebookFriends";
constexpr auto kRemovedFriendsKey = "removedFacebookFriends";

}  // namespace

facebookManager::facebookManager(Config& config, std::shared_ptr<SocialNetworkPlugin> plugin,
                                 Callback onDialogClosed)
    : Component(config), facebook_(std::move(plugin)), onDialogClosed_(std::move(onDialogClosed)) {
  // In the simulator this creates a plug-in even when none was given, so facebook_ can stay null
  // only outside it.
  reInitialize();
}

void facebookManager::reInitialize() {
  if (config_.isSimulator()) {
    facebook_ = std::make_shared<SocialNetworkPlugin>();
  } else if (facebook_) {
    after(kInitDelay, [this] { facebook_->init(); });
  }
}

std::optional<std::string> facebookManager::getAccessToken() const {
  return facebook_ ? facebook_->accessToken() : std::nullopt;
}

void facebookManager::login(FacebookRequest params) {
  params.kind = FacebookRequest::Kind::login;
  facebookRequest(std::move(params));
}

void facebookManager::request(FacebookRequest params) {
  params.kind = FacebookRequest::Kind::request;
  afterLogin(bound([this, params] { facebookRequest(params); }), params.errorback);
}

void facebookManager::showDialog(FacebookRequest params) {
  params.kind = FacebookRequest::Kind::dialog;
  afterLogin(bound([this, params] { facebookRequest(params); }));
}

// After a login, `next` runs as that request's callback, when running_ is already clear. A request
// made by `next` therefore joins the queue behind those already waiting.
void facebookManager::afterLogin(const Callback& next, SocialListener errorback) {
  if (isLogined()) return next();
  login({.callback = bound(next), .errorback = std::move(errorback)});
}

bool facebookManager::facebookRequest(FacebookRequest request) {
  if (!facebook_) {
    callIfSet(request.errorback, SocialEvent{.isError = true});
    return true;
  }
  queue_.push_back(std::move(request));
  startNext();
  return false;
}

void facebookManager::startNext() {
  if (running_ || queue_.empty()) return;
  // The dispatch below reads this local copy, since a plug-in that answers before its call returns
  // would already have cleared running_.
  const FacebookRequest request = std::move(queue_.front());
  queue_.pop_front();
  running_ = request;
  watchdog_ = after(kPatience, [this] {
    completeFacebookReqest({.isError = true});
    reInitialize();
  });
  // Taking an id raises processId_, so older listeners stop matching: once request 5 has started,
  // an answer tagged 4 is dropped.
  facebook_->setConnectListener(bound([this, id = createProcessId()](const SocialEvent& event) {
    // A late answer to a request that has timed out must not end the next one.
    if (id == processId_) onEvent(event);
  }));
  switch (request.kind) {
    case FacebookRequest::Kind::login:
      return facebook_->login({"email"});
    case FacebookRequest::Kind::request:
      if (!request.args.empty()) facebook_->request(request.args);
      return;
    case FacebookRequest::Kind::dialog:
      return facebook_->showDialog(request.action, request.options);
  }
}

void facebookManager::onEvent(SocialEvent event) {
  using Kind = SocialEvent::Kind;
  watchdog_.cancel();
  if (event.kind == Kind::other && !event.isError && event.didComplete) return;
  if (event.kind == Kind::dialog) callIfSet(onDialogClosed_);
  // The plug-in need not set isError for these kinds. A loginCancelled event that arrives with
  // isError false becomes an error here, so the request ends in its errorback.
  event.isError |= event.kind == Kind::loginCancelled || event.kind == Kind::loginFailed ||
                   event.kind == Kind::other;
  completeFacebookReqest(event);
}

void facebookManager::completeFacebookReqest(const SocialEvent& event) {
  watchdog_.cancel();
  // running_ is emptied before the callback runs, so a callback may make a new request, which can
  // start at once. The startNext below then finds running_ set and returns. With nothing running,
  // no callback is called.
  if (const auto ended = std::exchange(running_, std::nullopt)) {
    callIfSet(event.isError ? ended->errorback : ended->callback, event);
  }
  startNext();
}

void facebookManager::getAndAddFacebookFriendsList(const Callback& onStored) {
  const auto onFirstPage = [this, onStored](const SocialEvent& event) {
    readPage(event.response, Json::array(), onStored);
  };
  const auto fetch = [this, onFirstPage] {
    request({.args = {"me/friends"}, .callback = bound(onFirstPage)});
  };
  afterLogin(bound([this, fetch] { after(kFetchDelay, fetch); }));
}

// Each page adds its ids to the copy passed along, so no state is kept in the object between
// pages.
void facebookManager::readPage(const std::string& text, Json ids, const Callback& onStored) {
  const Json page = Json(text).unwrapped();
  for (const Json& entry : page["data"].items()) ids.push(entry["id"]);
  const std::string next = page["paging"]["next"].asString();
  // An empty page ends the walk even if it names a next one. Pages of 2, 1 and 0 ids therefore
  // lead to one getUsernames call with 3 ids.
  if (next.empty() || page["data"].empty()) return getUsernames(ids, onStored);
  getNextPage(next, ids, onStored);
}

void facebookManager::getNextPage(const std::string& url, const Json& ids,
                                  const Callback& onStored) {
  config_.engine.network().get(url, bound([this, ids, onStored](const HttpResponse& response) {
                                 readPage(response.body, ids, onStored);
                               }));
}

void facebookManager::getUsernames(const Json& ids, const Callback& onStored) {
  const auto onReply = [this, onStored](const Json& reply) {
    const Json answer = reply["response"].unwrapped();
    // Without a list in the answer the stored friends stay as they are, and onStored is not
    // called.
    if (!answer["response"].isArray()) return;
    setFacebookFriends(answer["response"].asStrings());
    callIfSet(onStored);
  };
  networker().request(kUsernamesRoute,
                      Json::object({{"json", Json::object({{"json", ids.dump()}})}}),
                      bound(onReply));
}

std::vector<std::string> facebookManager::getAllfriends() const {
  return config_.engine.preferences().get(kFriendsKey).asStrings();
}

// Stored names come first, then new ones, without duplicates. Removed names are dropped from both
// lists: stored [a, b], found [b, c] and removed [a] give [b, c].
void facebookManager::setFacebookFriends(const std::vector<std::string>& found) {
  Preferences& preferences = config_.engine.preferences();
  const Json& removed = preferences.get(kRemovedFriendsKey);
  Json friends = Json::array();
  for (const auto& names : {getAllfriends(), found}) {
    for (const std::string& name : names) {
      if (!friends.contains(name) && !removed.contains(name)) friends.push(name);
    }
  }
  preferences.save(kFriendsKey, friends);
}

}  // namespace quibbel
