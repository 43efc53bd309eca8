/*
 * Keeps one pop-up object current in `config.ui`, and opens the message box and the two kinds of
 * question in the object they are called on. `replace` destroys the current object before it makes
 * another, while `currentOrNew` raises it to the front and returns it, so that a card can be drawn
 * over what is already there.
 */
#include "screens/popups/popupui_class.h"

#include "screens/popups/message_box.h"
#include "screens/popups/questions.h"

namespace quibbel {

std::shared_ptr<popupuiClass> popupuiClass::new_(Config& config) {
  return config.ui.open<popupuiClass>();
}

std::shared_ptr<popupuiClass> popupuiClass::getInstance(Config& config) {
  return config.ui.instance<popupuiClass>();
}

std::shared_ptr<popupuiClass> popupuiClass::replace(Config& config) {
  destroyCurrent(config);
  return new_(config);
}

std::shared_ptr<popupuiClass> popupuiClass::currentOrNew(Config& config) {
  auto current = getInstance(config);
  if (!current) return new_(config);
  current->group().toFront();
  return current;
}

void popupuiClass::destroyCurrent(Config& config) {
  if (const auto current = getInstance(config)) current->destroy();
}

// The tied groups go before the check of `isOpen`, because they lie outside this group and may
// still be on screen when the pop-up itself has long been closed.
void popupuiClass::destroy(bool keepFreeHints) {
  if (!keepFreeHints) freeHintsGroup_.remove();
  successorGroup_.remove();
  if (!isOpen()) return;
  config_.ui.forget<popupuiClass>();
  close();
}

void popupuiClass::okpopup(const okPopupParams& params) {
  textobj_ = add<popups::MessageBox>(params)->body();
  // Whatever closes the current pop-up, or draws into it, would otherwise take the ban away.
  if (params.isBaned) config_.ui.forget<popupuiClass>();
}

void popupuiClass::QuitPopUP(const confirmPopupParams& params) {
  add<popups::QuitQuestion>(params);
}

void popupuiClass::purchasePopup(const purchasePopupParams& params) {
  add<popups::PurchaseQuestion>(params);
}

void showMessage(Config& config, const std::string& text, Callback okFun) {
  popupuiClass::replace(config)->okpopup({.text = text, .okFun = std::move(okFun)});
}

}  // namespace quibbel
