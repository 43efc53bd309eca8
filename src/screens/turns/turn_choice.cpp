/*
 * Builds the word choice on the board it is given, then turns presses into requests to the server.
 * The constructor puts up the row of each level first and fills in the words afterwards. A pick
 * goes to the server, and its reply either moves the screen on to drawing or locks the three
 * words. A swap brings three new words through the same showWords step that the constructor uses,
 * so the shown texts and the stored words change together.
 */
#include "screens/turns/turn_choice.h"

#include "core/audio_manager.h"
#include "data/profile_manager.h"
#include "data/replies.h"
#include "engine/base/strings.h"
#include "net/networker.h"
#include "net/routes.h"
#include "screens/game/payments.h"
#include "screens/game/swap_word_class.h"
#include "screens/game/wording.h"
#include "screens/menu/entry.h"
#include "ui/guarded_wait.h"

namespace quibbel::turns {
namespace {

// From the middle of the board.
constexpr double kTopRowY = -750;
constexpr double kTitleY = -490;
constexpr double kHeadingsY = -350;
constexpr double kFirstWordY = -205;
// Rows fall at -205, 10 and 225, which leaves 235 between the last row and the swap button at 460.
constexpr double kWordStep = 215;
constexpr double kRewardX = 310;
constexpr double kSwapY = 460;

// What differs between the rows: the frames of the tag and the reward, the event that a press
// reports, and its sound.
struct Level {
  const char* name;
  const char* reward;
  const char* event;
  std::string_view sound;
};

// The index is the level, and choose sends it to the server as cID. Reordering the entries would
// therefore change the meaning of a pick as well as the look of the rows.
constexpr Level kLevelLooks[] = {
    {"Easy", "easyrewards", "swapWord_freeword", AudioManager::ALL_BUTTON},
    {"Medium", "mediumrewards", "swapWord_hardWordFrame", AudioManager::INGAME_WORDSWAP},
    {"Hard", "hardrewards", "swapWord_hardWordFrame", AudioManager::INGAME_WORDSWAP},
};

}  // namespace

TurnChoice::TurnChoice(Config& config, swapWordClass& screen, const Group& board,
                       const turnChoiceParams& params)
    : Component(config, screen),
      screen_(screen),
      params_(params),
      atlas_(textures().getTexture("swapWord")),
      board_(board) {
  addTop();
  for (int level = 0; level < kLevels; ++level) addWordButton(level);
  addSwapButton();
  // Has to follow the loop over the rows, because it writes into the texts that addWordButton
  // creates. The words go in by position, easiest first.
  showWords({params.dw, params.fw, params.sw});
  // The board has just been built and could cover the ads, so their group is raised again. Without
  // an entry panel there is nothing to raise.
  if (const auto panel = entry::getInstance(config)) panel->bar().adBarGroup.toFront();
}

void TurnChoice::addTop() {
  newButton(config_, {.parent = board_,
                      .sheet = atlas_,
                      .defaultFrame = "backup",
                      .overFrame = "backdown",
                      .at = {-415, kTopRowY},
                      .onPress = clickSound(),
                      .onRelease = bound(&TurnChoice::goBack)});
  newText(config_, board_,
          {.text = "It's your turn to draw",
           .at = {0, kTitleY},
           .fontSize = 78,
           .color = kSun,
           .maxWidth = 840});
  // The second heading shares kRewardX with the reward images of the rows, so the column stays
  // lined up if that value changes.
  for (const auto& [heading, x] : {std::pair("Words", -80.0), std::pair("Rewards", kRewardX)}) {
    newText(
        config_, board_,
        {.text = heading, .at = {x, kHeadingsY}, .fontSize = 44, .color = kLilac, .maxWidth = 240});
  }
}

void TurnChoice::addWordButton(int level) {
  const Level& look = kLevelLooks[level];
  // Level 2, for example, gives -205 + 2 * 215 = 225.
  const Point at{0, kFirstWordY + level * kWordStep};
  const TextButton button = wordButtons_[level] =
      newButton(config_, {.parent = board_,
                          .sheet = atlas_,
                          .defaultFrame = "textbase",
                          .overFrame = "textbasedown",
                          .at = at,
                          .onPress = clickSound(look.sound),
                          .onRelease = bound([this, level] { choose(level); })});
  // The contents sit slightly above the middle of the button, by 4% of its height: a button 200
  // high moves them up by 8.
  const Group face = newGroup(button.face(), {0, -button.height() * 0.04});
  const Image tag = atlas_.newImageRect(face, look.name, {.at = {-300, 0}});
  // The level name is held to 85% of the width of its tag, so on a tag 200 wide it gets at most
  // 170.
  newText(
      config_, face,
      {.text = look.name, .at = tag.position(), .fontSize = 40, .maxWidth = tag.width() * 0.85});
  // Created without text; showWords fills it in, now and after a swap.
  wordTexts_[level] = newText(config_, face, {.at = {20, 0}, .fontSize = 72, .maxWidth = 410});
  atlas_.newImageRect(face, look.reward, {.at = {kRewardX, 0}});
}

void TurnChoice::addSwapButton() {
  newButton(config_, {.parent = board_,
                      .sheet = atlas_,
                      .defaultFrame = "swapwordsup",
                      .overFrame = "swapwordsdown",
                      .at = {0, kSwapY},
                      .txt = "Swap words",
                      .txtFontSize = 52,
                      .txtX = -70,
                      .txt2 = "1",
                      .txt2FontSize = 56,
                      .txt2X = 290,
                      .onPress = clickSound(AudioManager::INGAME_WORDSWAP),
                      .onRelease = bound(&TurnChoice::swap)});
}

void TurnChoice::showWords(std::array<std::string, kLevels> words) {
  for (int level = 0; level < kLevels; ++level) {
    // Two forms of a word are kept apart: the lower-case one is what choose sends back, while the
    // player sees what displayWord makes of it. Sending the displayed text instead could give the
    // server a word it did not offer.
    words_[level] = lowerCase(words[level]);
    wordTexts_[level].setText(game::displayWord(config_, words_[level]));
  }
  screen_.refreshPowerUpValue();
}

void TurnChoice::goBack() {
  buttonPress("swapWord_BackBtn");
  // Leaving this way sets the flow count to zero, as giving up and guessing later do in TurnExits.
  profile().setTurnBasedFlowCount(0);
  screen_.removeAll();
  // A swap may have cost hearts.
  if (const auto panel = entry::getInstance(config_)) panel->updateCoinCount();
}

void TurnChoice::choose(int level) {
  buttonPress(kLevelLooks[level].event);
  // An error answer is a reply too: it locks the words, silently, like any other without a word
  // to draw.
  networker().request(
      routes::selectGuessWord,
      Json::object({{"dw", words_[level]}, {"p", true}, {"cID", level}, {"turnBased", true}}),
      waitFor(*this, {.onReply = bound(&TurnChoice::onChosen),
                      .store = std::bind_front(game::storeTotals, std::ref(config_)),
                      .handlesErrors = true}));
}

// A reply with a drawWord goes on to the drawing scene with the turn's details and the server's
// word, not the one stored here. Without it the player stays on this screen.
void TurnChoice::onChosen(const Json& reply) {
  if (reply["drawWord"]) {
    return screen_.changeScene(params_.turnDetails, reply["drawWord"].asString());
  }
  lockWords();
}

// A swap does not open them again: only Back leaves.
void TurnChoice::lockWords() {
  screen_.refreshPowerUpValue();
  for (const TextButton& button : wordButtons_) button.setEnabled(false);
}

void TurnChoice::swap() {
  buttonPress("swapWord_hardWordFrame");
  // A first check against the stored balance, which saves a request that is bound to be refused.
  // The stored value may be out of date, so onSwapped still handles a refusal by the server.
  if (profile().getPowerUps() < params_.swapWordPowerUps)
    return game::showNotEnough(config_, game::kCannotAfford);
  networker().request(
      routes::swapDrawingWords, Json::object({{"turnBased", true}}),
      waitFor(*this, {.onReply = bound(&TurnChoice::onSwapped),
                      .store = std::bind_front(game::storeTotals, std::ref(config_))}));
}

void TurnChoice::onSwapped(const Json& reply) {
  if (isNotEnoughReply(reply)) return game::showNotEnough(config_, game::kCannotAfford);
  // A reply without words changes nothing on the screen, so the old three can still be picked.
  if (reply["fw"]) {
    // The keys stand one level off from those in the constructor: fw is the easy word here and the
    // medium one there. What counts is the position in the array.
    showWords({reply["fw"].asString(), reply["sw"].asString(), reply["tw"].asString()});
  }
}

}  // namespace quibbel::turns
