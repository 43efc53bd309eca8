// The pop-ups for a player who has come further on this device than in the account they log in to,
// and has to give up one of the two.
#pragma once

#include <string>

#include "screens/menu/account/card.h"

namespace quibbel::account {

class ProgressCard : public Card {
 public:
  ProgressCard(Config& config, loginClass& login, previousLevelParams params);

 private:
  std::string question() const;
  void addChoice(const std::string& art, const std::string& label, double x, Callback onRelease);
  void loadOld();
  void replaceOld();

  previousLevelParams params_;
  /// The account whose progress is on this device.
  std::string guid_;
};

class TypedConfirmationCard : public Card {
 public:
  TypedConfirmationCard(Config& config, loginClass& login, previousLevelParams params);

 private:
  void addLevels(double y);
  void confirm();

  previousLevelParams params_;
  TextField field_;
  Button okay_;
};

}  // namespace quibbel::account
