#include "screens/social/public_chat/global_chat_class.h"

#include <algorithm>

#include "data/profile_manager.h"
#include "screens/hub/game_list.h"
#include "screens/menu/account/login_class.h"
#include "screens/menu/entry.h"
#include "screens/social/party/party_ui_class.h"
#include "screens/social/public_chat/composer.h"
#include "screens/social/public_chat/party_answer.h"
#include "screens/social/public_chat/post_list.h"
#include "ui/factories.h"

namespace quibbel {
namespace {

// From the frame's top edge.
constexpr double kTitleY = 78;
constexpr double kComposerY = 238;
constexpr double kListTop = 325;

constexpr double kMargin = 36;
constexpr double kCloseInset = 80;
constexpr double kScreenMargin = 30;

}  // namespace

std::shared_ptr<globalChatClass> globalChatClass::new_(Config& config) {
  if (!config.class_.PROFILE_MANAGER->getGlobalMsgStart()) return nullptr;
  return config.ui.open<globalChatClass>();
}

std::shared_ptr<globalChatClass> globalChatClass::getInstance(Config& config) {
  return config.ui.instance<globalChatClass>();
}

void globalChatClass::destroyCurrent(Config& config) {
  if (const auto chat = getInstance(config)) chat->destroy();
}

void globalChatClass::closeAndEnableMenu(Config& config) {
  if (const auto hub = gameList::getInstance(config)) hub->disableEnableButtons(true);
  if (const auto party = partyUiClass::getInstance(config)) party->setTextboxVisible(true);
  if (const auto panel = entry::getInstance(config)) panel->enableProfile = true;
  destroyCurrent(config);
}

globalChatClass::globalChatClass(Config& config)
    : Screen(config), atlas_(textures().getTexture("globalChat")) {}

globalChatClass::~globalChatClass() = default;

void globalChatClass::globalMessagesPopup(std::optional<double> yPoss) {
  group_.removeChildren();
  group_.toFront();
  newVeil(config_, group_, 0.5);
  const Rect frame = addFrame(yPoss.value_or(screenCentre().y));
  const Point composerAt{frame.centre().x, frame.top() + kComposerY};
  const Rect listArea{frame.left() + kMargin, frame.top() + kListTop, frame.width - 2 * kMargin,
                      frame.height - kListTop - kMargin};
  if (profile().isLoggedinUser()) {
    composer_ = std::make_unique<public_chat::Composer>(
        config_, *this, group_, composerAt, listArea, bound(&globalChatClass::showOwnPost));
  } else {
    addLoginPrompt(composerAt);
  }
  createScrollView(listArea);
}

void globalChatClass::createScrollView(const Rect& area) {
  newRect(
      group_,
      {.at = area.centre(), .size = area.size(), .fill = kInk.withAlpha(0.55), .cornerRadius = 40});
  list_ = std::make_unique<public_chat::PostList>(
      config_, *this, group_, area,
      bound([this](const globalChatMessage& post) { public_chat::answerPartyPost(*this, post); }));
  for (const Json& record : profile().getGlobalChatParams()) list_->add(record);
}

bool globalChatClass::closePicker() { return composer_ && composer_->closePicker(); }

void globalChatClass::createMessage(const Json& record) {
  storePublicPost(config_, record);
  if (list_) list_->add(record);
}

Rect globalChatClass::addFrame(double y) {
  const double reach = atlas_.getWidthHeight("globalchat_frame").height / 2 + kScreenMargin;
  const Image image = atlas_.newImageRect(
      group_, "globalchat_frame",
      {.at = {screenCentre().x, std::max(reach, std::min(y, screenHeight() - reach))}});
  image.swallowTouches();
  const Rect frame = image.bounds();
  newText(config_, group_,
          {.text = "GLOBAL MESSAGES",
           .at = {frame.centre().x, frame.top() + kTitleY},
           .fontSize = 64,
           .maxWidth = frame.width - 4 * kCloseInset});
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "closegup",
                      .overFrame = "closegdown",
                      .at = {frame.right() - kCloseInset, frame.top() + kTitleY},
                      .onPress = clickSound(),
                      .onRelease = bound([this] { closeAndEnableMenu(config_); })});
  return frame;
}

void globalChatClass::addLoginPrompt(Point at) {
  const bool isLong = globals().newLang == "de" || globals().newLang == "ja";
  newText(config_, group_,
          {.text = "Login to use global chat",
           .at = at - Point{190, 0},
           .fontSize = isLong ? 45.0 : 60.0,
           .maxWidth = 530});
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = "glogingup",
                      .overFrame = "glogingdown",
                      .at = at + Point{284, 0},
                      .txt = "Login/Sign-up",
                      .txtFontSize = 45,
                      .onPress = clickSound(),
                      .onRelease = bound(&globalChatClass::openLogin)});
}

void globalChatClass::openLogin() {
  const auto login = loginClass::create(config_);
  globals().lang == "zh" ? login->loginPoPUpForChinese() : login->loginPoPUp();
}

void globalChatClass::showOwnPost(const Json& record) {
  createMessage(record);
  if (const auto hub = gameList::getInstance(config_)) hub->showRecentMessagePopup(record);
}

}  // namespace quibbel
