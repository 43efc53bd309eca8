// Filling in the account pop-ups.
#pragma once

#include <string>

#include "engine/base/json.h"
#include "tests/support/world.h"

namespace quibbel::test {

struct Credentials {
  std::string name = "Mia";
  std::string password = "open-sesame";
  std::string email = "mia@example.org";
};

/// Taps a field, and types in place of what it holds.
void fill(Player& player, const std::string& field, const std::string& text);
/// These fill in their open pop-up, and submit it.
void submitSignUp(Player& player, const Credentials& credentials = {});
void submitLogin(Player& player, const Credentials& credentials = {});

/// A guest in the main menu, who has this much experience.
Player& addGuest(World& world, int experience = 0, const std::string& language = {});
/// A player who has started on a first edition's data, which the server answers with `outcome`.
Player& addUpgrader(World& world, const Json& outcome, const std::string& language = {});

}  // namespace quibbel::test
