// The pop-ups for a player who has an account already: the login, the recovery of a forgotten
// password, and the notice that its link is on the way.
#pragma once

#include "screens/menu/account/card.h"

namespace quibbel::account {

class LoginCard : public Card {
 public:
  LoginCard(Config& config, loginClass& login);

 private:
  void addForgotButton();
  void submit();
  void onReply(const Json& reply);

  TextField userName_;
  TextField password_;
  // A field that was typed in and emptied again counts as filled.
  bool hasUserName_ = false;
  bool hasPassword_ = false;
  Warning refusal_;
  Button submit_;
};

class RecoveryCard : public Card {
 public:
  RecoveryCard(Config& config, loginClass& login);

 private:
  void submit();
  void onReply(const Json& reply);

  TextField email_;
  bool hasEmail_ = false;
  Warning unknown_;
  Button submit_;
};

class LinkSentCard : public Card {
 public:
  LinkSentCard(Config& config, loginClass& login);
};

}  // namespace quibbel::account
