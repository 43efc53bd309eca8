// The bases of the client's own classes: a component reaches the services, and a screen also shows
// something.
#pragma once

#include <string>
#include <string_view>

#include "core/config.h"
#include "engine/scene/display_object.h"
#include "engine/scene/transitions.h"
#include "engine/time/owner.h"

namespace quibbel {

class Stage;

/// A service, or a collaborator of a screen.
class Component : public Owner {
 public:
  explicit Component(Config& config);
  /// A collaborator, which closes with `leader`.
  Component(Config& config, Owner& leader);

  Config& config() const { return config_; }

 protected:
  ProfileManager& profile() const { return *config_.class_.PROFILE_MANAGER; }
  dbDealer& database() const { return *config_.class_.DATABASE_HANDLER; }
  Networker& networker() const { return *config_.class_.NETWORKER; }
  unlockManager& catalogue() const { return *config_.class_.UNLOCK_MANAGER; }
  Firebase& analytics() const { return *config_.class_.FIREBASE_ANALYTICS; }
  AudioManager& audio() const { return *config_.libs.AUDIO_MANAGER; }
  textureManager& textures() const { return *config_.libs.TEXTURE_MANAGER; }
  AppGlobals& globals() const { return config_.globals; }
  Stage& stage() const;

  /// The size and centre of the content area.
  double screenWidth() const;
  double screenHeight() const;
  Point screenCentre() const;

  /// An English text in the display language.
  std::string translate(std::string_view text) const;
  void playSound(std::string_view key, double volume = 1) const;
  /// What most buttons do as they go down: play the click, or another sound.
  Callback clickSound(std::string_view key = "ALL_BUTTON");
  /// Reports a control or an action to the analytics.
  void buttonPress(std::string_view event) const;
  /// Starts a transition whose callbacks are bound to this.
  Transition animate(const DisplayObject& target, TransitionParams params);

  Config& config_;
};

/// A component with a display group of its own, made by `config.ui.open`. The two end together:
/// closing the screen removes the group, and removing the group, or its parent, closes the screen.
class Screen : public Component {
 public:
  /// A screen above all scenes.
  explicit Screen(Config& config);
  Screen(Config& config, const Group& parent);

  const Group& group() const { return group_; }

 protected:
  /// An override calls this one too.
  void onClose() override;

  Group group_;
};

}  // namespace quibbel
