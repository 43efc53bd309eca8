#include "screens/game/guess_input.h"

#include "core/firebase.h"
#include "core/translations.h"
#include "engine/base/strings.h"
#include "engine/scene/shape.h"
#include "net/networker.h"
#include "net/routes.h"
#include "ui/factories.h"
#include "ui/palette.h"

namespace quibbel::game {
namespace {

constexpr double kBarHeight = 100;
constexpr double kFontSize = 52;
constexpr double kKeyboardButtonRise = 100;

}  // namespace

GuessInput::GuessInput(Config& config, const RoundSetup& setup,
                       std::function<void(const EditEvent&)> onTileEdit)
    : Screen(config, setup.upper) {
  addTouchArea(setup.upper.parent());
  if (setup.turnBased) {
    textField_ = newTextField(config.engine, group_,
                              {.at = {setup.topbar.width / 2, setup.topbar.height},
                               .size = {1, 1},
                               .color = kTransparent,
                               .onEdit = std::move(onTileEdit)});
  } else {
    addGuessBar(setup);
    focusKeyboard();
  }
  addKeyboardButton(setup);
}

void GuessInput::addTouchArea(const Group& layer) {
  const Shape area = newHitArea(layer, screenCentre(), {screenWidth(), screenHeight()});
  area.onTouchEnded(bound([this] { config_.dismissKeyboard(); }));
  area.toBack();
}

void GuessInput::addGuessBar(const RoundSetup& setup) {
  const double top = setup.topbar.height + setup.atlas.getWidthHeight("loadingbar").height;
  const Point centre{screenWidth() / 2, top + kBarHeight / 2};
  const Size field{screenWidth() / 2, kBarHeight};
  newRect(group_,
          {.at = centre, .size = {screenWidth(), kBarHeight}, .fill = kDeep.withAlpha(0.82)})
      .swallowTouches();

  prompt_ = newGroup(group_, centre);
  newText(config_, prompt_,
          {.text = "TYPE HERE", .fontSize = 44, .color = kLilac, .maxWidth = field.width - 120});
  const Text cursor = createText(config_, prompt_, "-", {-field.width / 2 + 24, 16}, kFontSize);
  cursor.setScale(2, 1);
  blinkCursor(cursor);

  textField_ = newTextField(config_.engine, group_,
                            {.at = centre,
                             .size = field,
                             .fontSize = kFontSize,
                             .color = kWhite,
                             .font = textures().getFontFileName(),
                             .onEdit = bound(&GuessInput::onEdit)});
}

void GuessInput::addKeyboardButton(const RoundSetup& setup) {
  newButton(config_,
            {.parent = setup.lower,
             .sheet = setup.atlas,
             .defaultFrame = "keyboardup",
             .overFrame = "keyboarddown",
             .at = {screenWidth() / 2, screenHeight() - setup.lower.y() - kKeyboardButtonRise},
             .txt = "Keyboard",
             .txtX = 36,
             .onPress = clickSound(),
             .onRelease = bound([this] {
               analytics().buttonPress("gameScene_keyBoard", Json::object({{"turboMode", false}}));
               focusKeyboard();
             })});
}

void GuessInput::blinkCursor(const DisplayObject& cursor) {
  animate(cursor, {.time = 300, .alpha = 1, .onComplete = [this, cursor] {
                     animate(cursor, {.time = 200, .alpha = 0, .onComplete = [this, cursor] {
                                        blinkCursor(cursor);
                                      }});
                   }});
}

void GuessInput::focusKeyboard() const {
  textField_.focus();
  config_.hideSoftKeysGlobalFunc();
}

void GuessInput::clear() const {
  textField_.setText("");
  prompt_.setVisible(true);
}

void GuessInput::onEdit(const EditEvent& event) {
  if (event.phase == EditPhase::editing) {
    prompt_.setVisible(event.text.empty() || event.text == " ");
  } else if (event.phase == EditPhase::submitted) {
    submit(all_trim(event.text));
  }
}

void GuessInput::submit(const std::string& text) {
  focusKeyboard();
  clear();
  if (text.empty()) return;
  networker().notify(routes::patternGuessCheck,
                     Json::object({{"t", config_.class_.TRANSLATIONS->getEnglishGameWord(text)},
                                   {"turnBased", false}}));
}

}  // namespace quibbel::game
