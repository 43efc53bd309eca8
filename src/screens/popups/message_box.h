// The card of the message box, with its forms for a warned and for a banned account.
#pragma once

#include "screens/popups/popup_card.h"
#include "screens/popups/popupui_class.h"

namespace quibbel::popups {

class MessageBox : public PopupCard {
 public:
  MessageBox(Config& config, popupuiClass& popup, okPopupParams params);

  /// The last paragraph.
  const Text& body() const { return body_; }

 private:
  bool isFestive() const { return params_.msgg == "succesful_subscription"; }
  void addTexts();
  double bodySize() const;
  void addOkay();
  void addSupport();
  void confirm();
  void writeToSupport();

  okPopupParams params_;
  Text body_;
  bool confirmed_ = false;
};

}  // namespace quibbel::popups
