/*
 * Takes the player's typing during a turn, in one of two ways. In a real-time game it draws a
 * guess bar under the top bar, takes the keyboard at once and sends each submitted guess to the
 * server. In a turn-based game the text field is invisible and its edits go to the callback given
 * by the caller. Both share the button that brings the keyboard up and the full-screen area that
 * dismisses it.
 */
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

constexpr double kFontSize = 48;
constexpr double kWellMargin = 8;

}  // namespace

GuessInput::GuessInput(Config& config, const RoundSetup& setup,
                       std::function<void(const EditEvent&)> onTileEdit)
    : Screen(config, setup.upper) {
  addTouchArea(setup.upper.parent());
  if (setup.turnBased) {
    // The field is only there to receive the keyboard's input, hence one transparent unit in size.
    // It is not focused here; the keyboard button does that.
    textField_ = newTextField(config.engine, group_,
                              {.at = {setup.topbar.width / 2, kHeaderHeight},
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
  // At the back of its layer, the area gets only those touches that nothing in front of it has
  // taken.
  area.toBack();
}

// The bar fills what is left of the header below the top bar and the loading bar. If those took
// 120 of a header of 200, the bar would be 80 high and the well inside it 64, with a corner radius
// of 80 / 2 - 8 = 32, which makes its ends half circles.
void GuessInput::addGuessBar(const RoundSetup& setup) {
  const double top = setup.topbar.height + setup.atlas.getWidthHeight("loadingbar").height;
  const Rect bar{0, top, screenWidth(), kHeaderHeight - top};
  const Size field{bar.width / 2, bar.height};
  // Without this, a tap on the bar could fall through to the touch area and dismiss the keyboard.
  newRect(group_, {.at = bar.centre(), .size = bar.size(), .fill = kDeep.withAlpha(0.9)})
      .swallowTouches();
  newRect(group_, {.at = bar.centre(),
                   .size = {field.width + 4 * kWellMargin, field.height - 2 * kWellMargin},
                   .fill = kInk,
                   .cornerRadius = field.height / 2 - kWellMargin});
  textField_ = newTextField(config_.engine, group_,
                            {.at = bar.centre(),
                             .size = field,
                             .fontSize = kFontSize,
                             .color = kWhite,
                             .font = textures().getFontFileName(),
                             .prompt = addPrompt(bar.centre(), field.width),
                             .align = Align::centre,
                             .onEdit = bound(&GuessInput::onEdit)});
}

Group GuessInput::addPrompt(Point centre, double width) {
  Group prompt = newGroup(group_, centre);
  newText(config_, prompt,
          {.text = "TYPE HERE", .fontSize = 40, .color = kLilac, .maxWidth = width - 140});
  const Text cursor = createText(config_, prompt, "-", {-width / 2 + 36, 8}, kFontSize);
  // Stretches the dash to twice its width, to look like an underscore-like cursor.
  cursor.setScale(2, 1);
  blinkCursor(cursor);
  return prompt;
}

void GuessInput::addKeyboardButton(const RoundSetup& setup) {
  newButton(config_,
            {.parent = setup.lower,
             .sheet = setup.atlas,
             .defaultFrame = "keyboardup",
             .overFrame = "keyboarddown",
             .at = {screenWidth() / 2, setup.bottomRowY},
             .txt = "Keyboard",
             .txtFontSize = 52,
             .txtX = 36,
             .onPress = clickSound(),
             .onRelease = bound([this] {
               analytics().buttonPress("gameScene_keyBoard", Json::object({{"turboMode", false}}));
               focusKeyboard();
             })});
}

// Each fade starts the next from its completion, 300 in and 200 out, so the blinking repeats every
// 500 and has no end of its own.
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

// Edits before the submission are ignored. The text is copied before `clear`, and the focus is
// taken again so that the player can go on guessing without touching the field. Both happen for a
// blank submission too, which then sends nothing.
void GuessInput::onEdit(const EditEvent& event) {
  if (event.phase != EditPhase::submitted) return;
  const std::string text = all_trim(event.text);
  focusKeyboard();
  clear();
  if (text.empty()) return;
  // The guess is sent in English whatever language it was typed in; `GuessFeed` translates it back
  // for display. `turnBased` can be fixed to false because only the real-time field is bound to
  // this handler.
  networker().notify(routes::patternGuessCheck,
                     Json::object({{"t", config_.class_.TRANSLATIONS->getEnglishGameWord(text)},
                                   {"turnBased", false}}));
}

}  // namespace quibbel::game
