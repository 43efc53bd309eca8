#include "screens/turns/turn_prompts.h"

#include "core/audio_manager.h"

namespace quibbel::turns {
namespace {

constexpr double kInvitationRise = 270;
constexpr double kPulseDelay = 800;
constexpr double kPulseTime = 500;
constexpr double kPulseScale = 1.12;

constexpr double kAnswerX = 200;
constexpr double kButtonInset = 130;

}  // namespace

StartOverlay::StartOverlay(Config& config, const Group& parent, const game::RoundSetup& setup,
                           Callback onTap)
    : Screen(config, parent) {
  const auto [invitation, picture] = setup.isDrawer       ? std::pair("Tap to Draw!", "drawingicon")
                                     : setup.isWatching() ? std::pair("Tap to Watch!", "watchicon")
                                                          : std::pair("Tap to Guess!", "guessicon");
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
  const double width = card_.width() * 0.86;
  newText(config_, group_,
          {.text = title,
           .at = card_.position() - Point{0, line.empty() ? 100.0 : 170.0},
           .fontSize = 96,
           .color = kInk,
           .maxWidth = width});
  newText(config_, group_,
          {.text = line,
           .at = card_.position() - Point{0, 25},
           .fontSize = 56,
           .color = kDeep,
           .maxWidth = width});
  addButton(left, -kAnswerX);
  addButton(right, kAnswerX);
}

void Prompt::tell(std::string_view picture, const PromptButton& large, const PromptButton& small) {
  atlas_.newImageRect(group_, picture, {.at = card_.position() - Point{0, 105}});
  addButton(large, -90);
  addButton(small, 240);
}

void Prompt::addButton(const PromptButton& button, double x) {
  newButton(config_, {.parent = group_,
                      .sheet = atlas_,
                      .defaultFrame = button.up,
                      .overFrame = button.down,
                      .at = {card_.x() + x, card_.bounds().bottom() - kButtonInset},
                      .txt = button.label,
                      .onPress = clickSound(),
                      .onRelease = bound([this, button] {
                        if (!button.event.empty()) buttonPress(button.event);
                        button.action();
                      })});
}

}  // namespace quibbel::turns
