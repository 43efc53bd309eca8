// The pop-ups that settle an account's name: choosing one, and merging those of the two editions.
// None has a close button, since the account cannot play without a name.
#pragma once

#include <string>
#include <vector>

#include "screens/menu/account/card.h"

namespace quibbel::account {

/// A card that can ask the server for a name.
class NameCard : public Card {
 public:
  using Card::Card;

 protected:
  struct Claim {
    std::string uid;
    std::string name;
    bool allowDuplicates = false;
    spinnerParams indicator;
    Callback onTaken;
    /// Runs when the name is stored, the pop-ups have closed and the main menu is on its way.
    Callback onGiven;
  };

  void claim(const Claim& claim);
};

class ChooseNameCard : public NameCard {
 public:
  ChooseNameCard(Config& config, loginClass& login, chooseUserNameParams params);

 private:
  void addOkayButton();
  void checkName();
  /// An empty text hides the message.
  void showMessage(std::string_view text);
  void send();

  chooseUserNameParams params_;
  TextField field_;
  Text message_;
  Button okay_;
  Group greyOkay_;
};

class MergeCard : public Card {
 public:
  MergeCard(Config& config, loginClass& login, userNameConflictParams params, Callback callback);

 private:
  void addName(const std::string& heading, const std::string& name, const char* event, double y);
  void addCreateButton(double y);
  void addShine(const Button& button);
  void sweepShines();

  userNameConflictParams params_;
  Callback callback_;
  std::vector<Image> shines_;
};

class PickNameCard : public NameCard {
 public:
  PickNameCard(Config& config, loginClass& login, const pickUsernameParams& params,
               Callback callback);
};

}  // namespace quibbel::account
