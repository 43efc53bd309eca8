/*
 * Builds the tables of avatars, titles, tools, levels, quest steps and shop tiers once, in the
 * constructor, from the constants and helpers above it; the getters here only read them. Ids tie
 * the tables together: quest steps hand out title ids, and the shop lists avatars by id but tools
 * by name. Avatars are held twice, as a table for look-ups by id and as an ordered list of ids
 * without the hidden ones. A look-up of a frame or a title text falls back to a default row, while
 * one of a price or a tool reports that nothing was found.
 */
#include "data/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/base/strings.h"

namespace quibbel {
namespace {

// The first hidden avatar, the one after the 19 sold ones. This id and the next are written out,
// so adding a price below would shift the hidden avatars to a21 and up and make the last of them
// collide with a26.
constexpr const char* kDefaultAvatar = "a20";
constexpr const char* kOwnPicture = "a26";
constexpr const char* kNoTitle = "tl";

/// The drawn avatars and the new ones share their prices, by position.
constexpr int kAvatarPrices[] = {900,  1500, 1200, 900,  1500, 900, 1200, 1200, 1500, 900,
                                 1500, 1200, 1200, 1500, 1500, 900, 1200, 1500, 900};
constexpr int kSoldAvatars = std::size(kAvatarPrices);
constexpr int kHiddenAvatars = 6;
constexpr int kSeasonalAvatars = 7;

// Entry 0 belongs to level 1. Each entry is what its level adds to the one before, not a running
// total; `levelTable` sums them.
constexpr int kXpByLevel[Catalogue::kTopLevel] = {
    0,    300,  400,  500,  500,  500,  550,  600,  600,  650,  700,  700,  750,
    800,  800,  850,  900,  950,  1000, 1000, 1050, 1100, 1100, 1150, 1200, 1200,
    1250, 1300, 1300, 1350, 1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800,
    1850, 1900, 2000, 2100, 2200, 2300, 2400, 2500, 2600, 2800, 3000};
constexpr int kXpPerGame = 300;

/// A value that holds for all rows after the previous band's, up to `last`.
struct Band {
  // Inclusive. Bands must stand in ascending order of this field, as `valueAt` searches them by
  // halves.
  int last;
  int value;
};

constexpr Band kLevelRewards[] = {{1, 0},     {5, 200},   {9, 300},   {14, 400},  {19, 500},
                                  {24, 600},  {29, 700},  {32, 800},  {34, 900},  {37, 1000},
                                  {39, 1100}, {42, 1200}, {44, 1300}, {45, 1400}, {46, 1500},
                                  {47, 1600}, {48, 1700}, {49, 1800}, {50, 2000}};
constexpr Band kSkipPrices[] = {{5, 1000},  {10, 2000}, {15, 2500}, {20, 3000},
                                {25, 3500}, {30, 4000}, {35, 5000}, {40, 6000},
                                {43, 7000}, {46, 8000}, {50, 10000}};
constexpr int kQuestTasks = 50;
constexpr int kFriendSteps[] = {17, 19, 31, 46};
constexpr int kTreasureDigits[] = {3, 5, 8, 0};
constexpr int kStepsPerTitle = 5;

// Takes the first band whose `last` is not below the row: among the level rewards, row 5 gives 200
// and row 6 gives 300. The row must not lie past the final band, since the result of the search is
// read without a check; both band tables therefore end at 50.
int valueAt(std::span<const Band> bands, int row) {
  return std::ranges::lower_bound(bands, row, {}, &Band::last)->value;
}

// Counts from 1, so "hw" and 7 give hw1 to hw7.
ItemIds numbered(std::string_view prefix, int count) {
  ItemIds ids;
  for (int i = 1; i <= count; ++i) ids.push_back(fmt::format("{}{}", prefix, i));
  return ids;
}

ItemIds joined(std::initializer_list<ItemIds> lists) {
  ItemIds ids;
  for (const ItemIds& list : lists) ids.insert(ids.end(), list.begin(), list.end());
  return ids;
}

// Keeps the table's own order, on which `questTable` relies when it picks titles by position.
template <class Detail>
ItemIds idsOf(const ItemTable<Detail>& table) {
  ItemIds ids;
  for (const auto& row : table) ids.push_back(row.first);
  return ids;
}

ItemTable<AvatarDetail> avatarTable() {
  ItemTable<AvatarDetail> table;
  for (int i = 1; i <= kSoldAvatars; ++i) {
    const std::string number = std::to_string(i);
    // Prices are counted from 0 and ids from 1. One price serves both a1 and n1, which differ in
    // their frames, "1" and "n1".
    table["a" + number] = {.frameName = number, .coinsToSkip = kAvatarPrices[i - 1]};
    table["n" + number] = {.frameName = "n" + number, .coinsToSkip = kAvatarPrices[i - 1]};
  }
  // These ids go on from the sold ones, a20 to a25, while their frames start afresh at d1 to d6.
  for (int i = 1; i <= kHiddenAvatars; ++i) {
    table[fmt::format("a{}", kSoldAvatars + i)] = {.frameName = fmt::format("d{}", i),
                                                   .dontShow = true};
  }
  // Has no frame name, so `getAvatarFrame` answers with the default avatar's frame for it.
  table[kOwnPicture] = {.proflePic = true};
  for (const auto& id : numbered("hw", kSeasonalAvatars)) table[id] = {.frameName = id, .hw = true};
  for (const auto& id : numbered("c", kSeasonalAvatars)) table[id] = {.frameName = id, .c = true};
  return table;
}

ItemTable<TitleDetail> titleTable() {
  const auto earned = [](const char* text, const char* frame) {
    return TitleDetail{.text = text, .frame = frame, .showIfUnlocked = true};
  };
  // The ten earned titles must stay first and in this order, as every fifth quest step gives the
  // next of them. The priced ones follow, with their fields filled by position.
  return {{"t1", earned("BEGINNER", "beginner")},
          {"t2", earned("INK SLINGER", "inkslinger")},
          {"t3", earned("GRADUATE", "graduate")},
          {"t4", earned("DAZZLER", "dazzler")},
          {"t5", earned("WHIZART", "whizart")},
          {"t6", earned("CHEESER", "cheeser")},
          {"t7", earned("ROCKSTAR", "rockstar")},
          {"t8", earned("SHERLOCK", "sherlock")},
          {"t9", earned("IMMORTAL", "immortal")},
          {"ta", earned("CELEBRITY", "celebrity")},
          {"tb", {"CHEERLEADER", 1000, "CHEERLEADER"}},
          {"tc", {"DIVINE", 2000, "DIVINE"}},
          {"td", {"DJ", 2500, "DJ"}},
          {"te", {"EMPEROR", 3000, "EMPEROR"}},
          {"tf", {"HIPSTER", 3500, "HIPSTER"}},
          {"tg", {"KAWAII", 4000, "KAWAII"}},
          {"th", {"POTTER HEAD", 5000, "POTTER HEAD"}},
          {"ti", {"SPECIAL AGENT", 6000, "special agent"}},
          {"tj", {"SMELLY", 8000, "SMELLY"}},
          {"tk", {"VENGEFUL", 10000, "VENGEFUL"}},
          {kNoTitle, {.text = "NO TITLE", .dontShow = true}}};
}

ItemTable<ToolDetail> toolTable() {
  return {{"D1", {"pen"}},
          {"D2", {"pencil"}},
          {"D3", {"brush"}},
          {"D4", {"crayon", 1500, false, "crayon"}},
          {"D5", {"marker", 1000, false, "marker"}},
          {"D6", {"spray", 1500, false, "spray"}},
          {"D7", {"paintRoller", 2000, false, "paintroller"}},
          {"D8", {"highLighter", 3000, false, "highlighter"}},
          {"D9", {"backGround", 3000, false, "paint"}},
          {"DA", {"sizeChooser"}},
          {"DB", {"erasor"}},
          {"DC", {.name = "colorPack1", .colorPack = true}},
          {"DD", {"colorPack2", 1500, false, "colorpack1", true}},
          {"DE", {"colorPack3", 1500, false, "colorpack2", true}},
          {"DF", {"undoLastStroke"}},
          {"DG", {"clearAll"}}};
}

std::vector<XpLevel> levelTable() {
  std::vector<XpLevel> levels;
  int total = 0;
  for (int level = 1; level <= Catalogue::kTopLevel; ++level) {
    const int xp = kXpByLevel[level - 1];
    total += xp;
    // Half a game's worth is added before the division, which rounds to the nearest whole game:
    // level 3 needs 0 + 300 + 400 = 700, and (700 + 150) / 300 gives 2 games, while level 4 needs
    // 1200 and gives 4.
    levels.push_back({.neededXP = total,
                      .xp = xp,
                      .neededGames = (total + kXpPerGame / 2) / kXpPerGame,
                      .reward = valueAt(kLevelRewards, level)});
  }
  return levels;
}

std::string questText(int step, bool aboutFriends) {
  constexpr const char* kTasks[] = {"Play {} games", "Draw {} words",     "Guess {} words",
                                    "Win {} games",  "Share {} drawings", "Appreciate {} players"};
  // A friend step replaces the task that its turn would have brought: step 17 asks for 17 / 3 = 5
  // friends instead of 18 shared drawings.
  if (aboutFriends) return fmt::format("Make {} friends", step / 3);
  // The six tasks take turns and the amount grows with the step: step 1 is "Play 2 games" and step
  // 7 "Play 8 games". The format is picked while running, so it cannot be checked when compiling
  // and needs `fmt::runtime`.
  return fmt::format(fmt::runtime(kTasks[(step - 1) % std::size(kTasks)]), step + 1);
}

std::vector<QuestStep> questTable(const ItemIds& titleIds) {
  std::vector<QuestStep> steps;
  int treasures = 0;
  for (int step = 1; step <= kQuestTasks; ++step) {
    // The last digit decides, so steps 3, 5, 8, 10 and 13 hold treasures 1 to 5, and step 50 holds
    // the twentieth.
    const bool treasure = std::ranges::count(kTreasureDigits, step % 10) > 0;
    const bool aboutFriends = std::ranges::count(kFriendSteps, step) > 0;
    // Only multiples of five carry a title: step 5 gives index 0, t1, and step 50 index 9, ta. The
    // treasure count moves on only at a treasure step; the others hold 0.
    steps.push_back({.coinsToSkip = valueAt(kSkipPrices, step),
                     .text = questText(step, aboutFriends),
                     .title = step % kStepsPerTitle ? "" : titleIds[step / kStepsPerTitle - 1],
                     .treasure = treasure,
                     .tsrOpenedCount = treasure ? ++treasures : 0,
                     .isFriendReq = aboutFriends});
  }
  // A closing row after the 50 tasks, so the list has 51 entries and the last is no task.
  steps.push_back({.text = "All quests completed"});
  return steps;
}

ShopTierTable shopTable() {
  using Range = ShopTierTable::Range;
  // Lists of three hold one entry per tier, by position. The empty middle entry of the coins keeps
  // the third range in its place.
  return {.powerUp = {Range{2, 2}, Range{5, 5}, Range{10, 10}},
          .coins = {Range{100, 500}, std::nullopt, Range{3000, 5000}},
          .gameRelated = {Range{2, 2}, Range{5, 5}, Range{10, 10}},
          .tools = {{"highlighter"}, {"paintroller", "spray", "crayon", "marker"}, {"paint"}},
          .avatars = {{"n15", "n16", "n17", "n18", "n19", "c1", "c2", "c3", "hw1", "hw2"},
                      {"n2", "n3", "n4", "n5", "n7", "n9", "n10", "n12", "n13", "c4", "c5", "hw3",
                       "hw7"},
                      {"n1", "n6", "n11", "c6", "c7", "hw4", "hw5", "hw6"}},
          .frames = {{"hf1", "cf1", "cf5", "cf6"},
                     {"hf6", "cf2", "cf3", "cf4"},
                     {"hf2", "hf3", "hf4", "hf5"}},
          .colors = {.common = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}}};
}

}  // namespace

// Members are initialised in the order of their declaration in the class, whatever the order here,
// so `titles_` must be declared before `steps_`, which reads it.
Catalogue::Catalogue()
    : avatars_(avatarTable()),
      avatarIds_(joined({numbered("a", kSoldAvatars),
                         {kOwnPicture},
                         numbered("n", kSoldAvatars),
                         numbered("hw", kSeasonalAvatars),
                         numbered("c", kSeasonalAvatars)})),
      titles_(titleTable()),
      tools_(toolTable()),
      levels_(levelTable()),
      steps_(questTable(idsOf(titles_))),
      shopTiers_(shopTable()) {}

ItemIds Catalogue::getNewAvatars() const {
  ItemIds ids = avatarIds_;
  // The first letter is enough, as no other group in the list has ids that begin with it.
  std::erase_if(ids, [](const std::string& id) { return !id.starts_with('n'); });
  return ids;
}

ItemIds Catalogue::getHallowAvatarIds() const { return numbered("hw", kSeasonalAvatars); }

ItemIds Catalogue::getNewAndHallowAvatarIds() const {
  return joined({numbered("n", kSoldAvatars), getHallowAvatarIds()});
}

std::string Catalogue::getAvatarFrame(std::string_view id) const {
  const auto found = avatars_.find(id);
  const bool hasFrame = found != avatars_.end() && !found->second.frameName.empty();
  // Unknown ids and rows without a frame both get "d1", the frame of a20. That row must stay in
  // the table, or `at` throws.
  return (hasFrame ? found->second : avatars_.at(kDefaultAvatar)).frameName;
}

std::optional<int> Catalogue::getAvatarCoins(std::string_view id) const {
  const auto found = avatars_.find(id);
  // Nothing is returned only for an unknown id; a row that sets no price answers with the field's
  // default.
  return found == avatars_.end() ? std::nullopt : std::optional(found->second.coinsToSkip);
}

ItemIds Catalogue::getTiTleIds() const {
  ItemIds ids = idsOf(titles_);
  // The row for no title is a fallback for `getTitleText` and not a choice, which leaves 20 ids.
  std::erase(ids, kNoTitle);
  return ids;
}

std::string Catalogue::getTitleText(std::string_view id) const {
  const auto found = titles_.find(id);
  return (found == titles_.end() ? titles_.at(kNoTitle) : found->second).text;
}

ItemIds Catalogue::getToolsIds() const { return idsOf(tools_); }

std::string Catalogue::getIdofDrawTool(std::string_view name) const {
  const std::string wanted = lowerCase(name);
  // The shop calls this tool "paint", but its row is named "backGround", so the search below would
  // miss it. The shop's other names differ from the rows in case alone: "paintroller" finds
  // "paintRoller", D7.
  if (wanted == "paint") return "D9";
  for (const auto& [id, tool] : tools_) {
    if (lowerCase(tool.name) == wanted) return id;
  }
  return "";
}

}  // namespace quibbel
