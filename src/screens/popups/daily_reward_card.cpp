/*
 * Shows the daily reward and claims it when the button is pressed. The constructor draws the card;
 * the press runs collect, which hands the stored params to claimDailyReward and closes the card
 * once the answer is in.
 */
#include "screens/popups/daily_reward_card.h"

#include "screens/menu/entry.h"
#include "screens/popups/popup_card.h"
#include "screens/popups/popupui_class.h"
#include "screens/rewards/daily_claim.h"

namespace quibbel {
namespace {

// Stands in on the card when the params carry no noPowerUps.
constexpr int kUsualPowerUps = 5;

class DailyRewardCard : public PopupCard {
 public:
  DailyRewardCard(Config& config, popupuiClass& popup, Json params,
                  std::function<void(bool)> onDone)
      : PopupCard(config, popup), params_(std::move(params)), onDone_(std::move(onDone)) {
    buttonPress("daily_reward_popup");
    addBackdrop();
    // Has to come before the pieces placed with onCard, which measures from this image.
    addCard("dailyrewardpopup");
    newText(config_, group_,
            {.text = std::to_string(params_["noPowerUps"].asInt(kUsualPowerUps)),
             .at = onCard(0.58, 0.615),
             .fontSize = 80});
    atlas_.newImageRect(group_, "comeback", {.at = onCard(0.5, 0.8)});
    addButton({.art = "collect",
               .at = onCard(0.5, 1),
               .onRelease = bound(&DailyRewardCard::collect),
               .sound = AudioManager::CLOSE_BTN});
    if (const auto panel = entry::getInstance(config)) panel->bar().adBarGroup.toFront();
  }

 private:
  void collect() {
    // A refused claim only closes the card: the badge that opened it stays claimable.
    claimDailyReward(*this, params_, bound([this](bool granted) {
      // Runs before dismiss, because closing the pop-up may take this card, and onDone_ with it,
      // away.
      callIfSet(onDone_, granted);
      dismiss();
    }),
                     false);
  }

  Json params_;
  std::function<void(bool)> onDone_;
};

}  // namespace

void createDailyRewardPopUp(popupuiClass& popup, Json params, std::function<void(bool)> onDone) {
  popup.add<DailyRewardCard>(std::move(params), std::move(onDone));
}

}  // namespace quibbel
