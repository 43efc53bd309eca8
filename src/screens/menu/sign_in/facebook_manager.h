// The wrapper of the social network's plug-in. It runs that plug-in's requests one at a time, and
// can fetch the player's friends there. Without the plug-in every request fails at once.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "screens/menu/sign_in/plugins.h"

namespace quibbel {

struct FacebookRequest {
  enum class Kind { login, request, dialog };

  Kind kind = Kind::login;
  /// Of a graph request.
  std::vector<std::string> args;
  /// Of a dialog.
  std::string action;
  Json options;
  SocialListener callback;
  SocialListener errorback;
};

class facebookManager : public Component {
 public:
  /// `onDialogClosed` tells the app that a resume may reload again.
  facebookManager(Config& config, std::shared_ptr<SocialNetworkPlugin> plugin,
                  Callback onDialogClosed = {});

  SocialNetworkPlugin* getFacebookPlugin() const { return facebook_.get(); }
  void reInitialize();
  std::optional<std::string> getAccessToken() const;
  bool isLogined() const { return getAccessToken().has_value(); }

  /// These set the request's kind. The last two log in first when there is no access token.
  void login(FacebookRequest params);
  void request(FacebookRequest params);
  void showDialog(FacebookRequest params);

  /// Starts the request, or queues it behind the running one. True when there is no plug-in.
  bool facebookRequest(FacebookRequest request);
  /// Ends the running request, and starts the next.
  void completeFacebookReqest(const SocialEvent& event);

  /// Adds those of the player's friends on the network who play too to the stored ones.
  void getAndAddFacebookFriendsList(const Callback& onStored = {});
  std::vector<std::string> getAllfriends() const;

 private:
  void startNext();
  void onEvent(SocialEvent event);
  void afterLogin(const Callback& next, SocialListener errorback = {});
  int createProcessId() { return ++processId_; }

  void readPage(const std::string& text, Json ids, const Callback& onStored);
  void getNextPage(const std::string& url, const Json& ids, const Callback& onStored);
  void getUsernames(const Json& ids, const Callback& onStored);
  void setFacebookFriends(const std::vector<std::string>& found);

  std::shared_ptr<SocialNetworkPlugin> facebook_;
  Callback onDialogClosed_;
  std::optional<FacebookRequest> running_;
  std::deque<FacebookRequest> queue_;
  int processId_ = 0;
  Timer watchdog_;
};

}  // namespace quibbel
