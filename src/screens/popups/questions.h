// The cards that ask for a yes or a no.
#pragma once

#include "screens/popups/popup_card.h"
#include "screens/popups/popupui_class.h"

namespace quibbel::popups {

/// The dimmer, the card and the row of two answers at its foot.
class Question : public PopupCard {
 public:
  Question(Config& config, popupuiClass& popup);

 protected:
  struct Answer {
    std::string art;
    std::string label;
    std::string_view sound = AudioManager::ALL_BUTTON;
    /// The analytics event, if any.
    std::string event;
    /// Runs before the pop-up closes.
    Callback action;
    /// Without this, closing the pop-up is left to the action.
    bool closes = true;
  };

  void addAnswers(const Answer& left, const Answer& right);

 private:
  void addAnswer(const Answer& answer, double x);
};

/// YES is the red answer here, since it leaves something.
class QuitQuestion : public Question {
 public:
  QuitQuestion(Config& config, popupuiClass& popup, const confirmPopupParams& params);
};

class PurchaseQuestion : public Question {
 public:
  PurchaseQuestion(Config& config, popupuiClass& popup, const purchasePopupParams& params);
};

}  // namespace quibbel::popups
