#include "screens/social/voice/permission_card.h"

#include "data/profile_manager.h"
#include "screens/popups/popup_card.h"
#include "screens/popups/popupui_class.h"

namespace quibbel {
namespace {

constexpr double kCardHeight = 1260;
constexpr double kBodyAlpha = 0.6;
constexpr double kBodyMargin = 60;

class PermissionCard : public PopupCard {
 public:
  PermissionCard(Config& config, popupuiClass& popup, const voicePermissionParams& params)
      : PopupCard(config, popup) {
    config_.dismissKeyboard();
    addDimmer();
    addCard("popupbasetall");
    card_.setSize({card_.width(), kCardHeight});
    addText("Party voice chat", onCard(0.5, 0.1), 70, card_.width());
    atlas_.newImageRect(group_, "micicon", {.at = onCard(0.5, 0.235), .scale = 0.8});
    addParagraph("Quibbel needs access to microphone on your device in order to use the voice chat",
                 0.41, 0.18);
    addParagraph(
        config_.isIOS()
            ? "Click on 'Go to Settings' and enable Microphone"
            : "To enable access to microphone 'Go to Settings' > Permission > Enable Microphone",
        0.595, 0.18);
    addParagraph("After enabling, rejoin the party", 0.735, 0.07);
    addButton({.art = "settings",
               .label = "Okay",
               .at = onCard(0.5, 0.865),
               .onRelease = params.okFun,
               .sound = AudioManager::CLOSE_BTN});
    if (params.settings) addCloseButton(bound(&PermissionCard::decline));
  }

 private:
  /// Its middle and its greatest height are fractions of the card's height.
  void addParagraph(const std::string& text, double y, double height) {
    const Text paragraph = addText(text, onCard(0.5, y), config_.isIOS() ? 53 : 50,
                                   card_.width() - 2 * kBodyMargin, card_.height() * height);
    paragraph.setColor(kBlack);
    paragraph.setAlpha(kBodyAlpha);
  }

  void decline() {
    buttonPress("iosSettingsPop_closeBtn");
    profile().setPermissionVar(true);
    profile().setNoOfTimesPermShown(1);
    dismiss();
  }
};

}  // namespace

void voicePermission(popupuiClass& popup, const voicePermissionParams& params) {
  popup.add<PermissionCard>(params);
}

}  // namespace quibbel
