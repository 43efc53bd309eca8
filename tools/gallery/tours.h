// Every tour of the gallery; each is written in the file of its name.
#pragma once

#include <string_view>

#include "tools/gallery/tour.h"

namespace quibbel::gallery {

// A new tour needs a declaration here and a row in kTours. The order of these lines has no effect;
// the tours play in the order of the table.
void tourAccounts(Tour& tour);
void tourAnimations(Tour& tour);
void tourCanvas(Tour& tour);
void tourDormant(Tour& tour);
void tourFriends(Tour& tour);
void tourGame(Tour& tour);
void tourHub(Tour& tour);
void tourResults(Tour& tour);
void tourResultsDormant(Tour& tour);
void tourRewards(Tour& tour);
void tourShop(Tour& tour);
void tourParty(Tour& tour);
void tourStartUp(Tour& tour);
void tourTurns(Tour& tour);
void tourVoice(Tour& tour);

// The name serves three ends: it is the value that --only accepts, the folder of the tour's
// pictures and the prefix of its faults. It must therefore be unique and fit for a folder.
struct NamedTour {
  std::string_view name;
  void (*play)(Tour&);
};

// clang-format off
inline constexpr NamedTour kTours[] = {
    {"accounts", tourAccounts},
    {"animations", tourAnimations},
    {"canvas", tourCanvas},
    {"dormant", tourDormant},
    {"friends", tourFriends},
    {"game", tourGame},
    {"hub", tourHub},
    {"party", tourParty},
    {"results", tourResults},
    {"results_dormant", tourResultsDormant},
    {"rewards", tourRewards},
    {"shop", tourShop},
    {"start_up", tourStartUp},
    {"turns", tourTurns},
    {"voice", tourVoice},
};
// clang-format on

}  // namespace quibbel::gallery
