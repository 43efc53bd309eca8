/*
 * Builds the two layers that a turn puts over the game screen: an invitation that leaves at the
 * first tap, and a card that its owner fills with texts, a picture and buttons. The card's
 * contents are placed from its own middle, so their constants are offsets and not places on the
 * screen. A button reports its event, if it has one, and runs its action, but leaves the card
 * standing; closing it is up to that action.
 */
#include "screens/turns/turn_prompts.h"

#include "core/audio_manager.h"

namespace quibbel::turns {
namespace {

constexpr double kInvitationRise = 270;
constexpr double kPulseDelay = 800;
constexpr double kPulseTime = 500;
constexpr double kPulseScale = 1.12;

// From the middle of the card.
constexpr double kAnswerX = 205;
constexpr double kButtonsY = 195;
constexpr double kWayOutY = 470;

constexpr double kLabelRise = 26;
constexpr double kMeaningDrop = 58;

}  // namespace

StartOverlay::StartOverlay(Config& config, const Group& parent, const game::RoundSetup& setup,
                           Callback onTap)
    : Screen(config, parent) {
  // The drawer's role is tested first, so isWatching only has to tell the remaining two apart.
  const auto [invitation, picture] = setup.isDrawer       ? std::pair("Tap to Draw!", "drawingicon")
                                     : setup.isWatching() ? std::pair("Tap to Watch!", "watchicon")
                                                          : std::pair("Tap to Guess!", "guessicon");
  // The whole veil takes the tap, not just the picture. The overlay is closed before onTap runs,
  // so onTap can open something else without this layer in its way.
  newVeil(config, group_, kClearVeil).onTouchEnded(bound([this, onTap = std::move(onTap)] {
    playSound(AudioManager::LOBBY_JOIN_LEAVE);
    close();
    onTap();
  }));
  newText(config, group_,
          {.text = invitation,
           .at = screenCentre() - Point{0, kInvitationRise},
           .fontSize = 100,
           .color = kDeep,
           .maxWidth = screenWidth() * 0.85});
  animate(setup.atlas.newImageRect(group_, picture, {.at = screenCentre()}),
          {.time = kPulseTime,
           .delay = kPulseDelay,
           .scale = kPulseScale,
           .easing = Easing::continuousLoop});
}

Prompt::Prompt(Config& config, const Group& parent)
    : Screen(config, parent), atlas_(textures().getTexture("gameScreen")) {
  newVeil(config, group_);
  card_ = atlas_.newImageRect(group_, "promptbase", {.at = screenCentre()});
}

void Prompt::ask(const std::string& title, const std::string& line, const PromptButton& left,
                 const PromptButton& right) {
  // Without a second line the title sits at -100 instead of -180, nearer the middle of the card.
  addLine(title, line.empty() ? -100 : -180, 96, kInk);
  addLine(line, -40, 56, kDeep);
  addButton(left, {-kAnswerX, kButtonsY});
  addButton(right, {kAnswerX, kButtonsY});
}

void Prompt::tell(std::string_view picture, const PromptButton& large, const PromptButton& small) {
  atlas_.newImageRect(group_, picture, {.at = card_.position() + Point{0, -90}});
  addButton(large, {-90, kButtonsY});
  addButton(small, {240, kButtonsY});
}

void Prompt::addWayOut(const PromptButton& button) { addButton(button, {0, kWayOutY}); }

void Prompt::addLine(const std::string& text, double y, double fontSize, Color color) {
  newText(config_, group_,
          {.text = text,
           .at = card_.position() + Point{0, y},
           .fontSize = fontSize,
           .color = color,
           .maxWidth = card_.width() * 0.86});
}

// With a meaning, the label goes up by 26 to make room for the smaller text at 58; without one it
// stays in the middle.
void Prompt::addButton(const PromptButton& button, Point at) {
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = button.up,
                      .overFrame = button.down,
                      .at = card_.position() + at,
                      .txt = button.label,
                      .txtY = button.meaning.empty() ? 0 : -kLabelRise,
                      .txt2 = button.meaning,
                      .txt2FontSize = 38,
                      .txt2Y = kMeaningDrop,
                      .onPress = clickSound(),
                      .onRelease = bound([this, button] {
                        // The button was captured by value, because the caller's PromptButton may
                        // be gone by the time of the release.
                        if (!button.event.empty()) buttonPress(button.event);
                        button.action();
                      })});
}

}  // namespace quibbel::turns
