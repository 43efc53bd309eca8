// The pop-up in which a guest gets an account, with an e-mail address, a name and a password.
#pragma once

#include <array>

#include "screens/menu/account/card.h"

namespace quibbel::account {

class SignUpCard : public Card {
 public:
  SignUpCard(Config& config, loginClass& login);

 private:
  struct Row {
    /// Answers what is wrong with a value.
    std::string_view (*rule)(std::string_view);
    TextField field;
    Warning hint;
    /// What the server has against the value.
    Warning taken;

    bool isValid() const { return rule(field.text()).empty(); }
  };

  void addRow(Row& row, int index, const std::string& label, const std::string& takenText);
  void addLoginOffer();
  std::array<Row*, 3> rows() { return {&email_, &userName_, &password_}; }

  void showHint(Row& row);
  void showAllHints();
  void submit();
  void onReply(const Json& reply);
  void openLogin();

  Row email_;
  Row userName_;
  Row password_;
  Button submit_;
  bool showsAllHints_ = false;
};

}  // namespace quibbel::account
