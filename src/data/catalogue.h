// The fixed tables of all that a player can own or reach, and the plain lookups over them.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quibbel {

using ItemIds = std::vector<std::string>;
template <class Detail>
using ItemTable = std::map<std::string, Detail, std::less<>>;

struct ToolDetail {
  std::string name;
  /// 0 for a tool that is not sold.
  int coinsToUnlock = 0;
  bool dontShow = true;
  /// The name of its picture. The shop calls the tool by it too, unless it is a colour pack.
  std::string frame;
  bool colorPack = false;
};

struct AvatarDetail {
  /// Its frame in the atlas "avathar"; empty for the player's own picture.
  std::string frameName;
  /// 0 for an avatar that is not sold for coins.
  int coinsToSkip = 0;
  bool dontShow = false;
  bool proflePic = false;
  /// Of the Halloween set, or of the Christmas set.
  bool hw = false;
  bool c = false;
};

struct TitleDetail {
  std::string text;
  /// 0 for a title that is earned.
  int cost = 0;
  std::string frame;
  bool dontShow = false;
  bool showIfUnlocked = false;
};

struct XpLevel {
  /// The total experience that a player must exceed to stand at this level.
  int neededXP = 0;
  /// The distance from the level below.
  int xp = 0;
  int neededGames = 0;
  int reward = 0;
};

struct QuestStep {
  int coinsToSkip = 0;
  std::string text;
  /// The id of the title that the step grants, if any.
  std::string title;
  bool treasure = false;
  int tsrOpenedCount = 0;
  bool isFriendReq = false;
};

enum class ShopTier { common, rare, epic };

template <class Value>
struct ByTier {
  Value common;
  Value rare;
  Value epic;

  const Value& operator[](ShopTier tier) const {
    return tier == ShopTier::common ? common : tier == ShopTier::rare ? rare : epic;
  }
};

/// What the shop draws its offers from.
struct ShopTierTable {
  /// Both ends are included.
  struct Range {
    int min;
    int max;
  };

  ByTier<std::optional<Range>> powerUp;
  ByTier<std::optional<Range>> coins;
  ByTier<std::optional<Range>> gameRelated;
  ByTier<ItemIds> tools;
  ByTier<ItemIds> avatars;
  ByTier<ItemIds> frames;
  ByTier<std::vector<int>> colors;
};

/// What an offer costs: ads to watch for a common or an epic one, coins for a rare one.
struct ShopRequirement {
  /// A rare tool has a price of its own, in the order of the tier's tools.
  struct ToolCosts {
    int common;
    std::array<int, 4> rare;
    int epic;
  };

  ByTier<int> powerUp{1, 700, 3};
  ByTier<int> coins{1, 100, 3};
  ByTier<int> colors{1, 100, 3};
  ByTier<int> gameRelated{1, 700, 3};
  ByTier<int> frames{1, 1000, 3};
  ByTier<int> avatars{1, 1500, 3};
  /// Holds for every tool.
  ToolCosts highlighter{1, {2000, 900, 1500, 1500}, 3};
};

/// The lookups of a title's or tool's price and picture, of a level and of a quest step throw for
/// one that does not exist.
class Catalogue {
 public:
  static constexpr int kTopLevel = 50;

  Catalogue();

  const ItemTable<AvatarDetail>& getAvatarDetails() const { return avatars_; }
  /// The avatars that a player can choose from.
  const ItemIds& getAvatarIds() const { return avatarIds_; }
  /// Adds one to them.
  void setAvatarIds(std::string id) { avatarIds_.push_back(std::move(id)); }
  ItemIds getNewAvatars() const;
  ItemIds getHallowAvatarIds() const;
  ItemIds getNewAndHallowAvatarIds() const;
  /// The default avatar's frame for an id without one of its own.
  std::string getAvatarFrame(std::string_view id) const;
  std::optional<int> getAvatarCoins(std::string_view id) const;
  static bool amIChooseedMyPicAsAvatar(std::string_view id) { return id == "a26"; }

  const ItemTable<TitleDetail>& getTitleDetails() const { return titles_; }
  ItemIds getTiTleIds() const;
  /// "NO TITLE" for an unknown id.
  std::string getTitleText(std::string_view id) const;
  int getTitleCoins(const std::string& id) const { return titles_.at(id).cost; }
  std::string getTitleFrame(const std::string& id) const { return titles_.at(id).frame; }

  const ItemTable<ToolDetail>& getAllToolsDetails() const { return tools_; }
  ItemIds getToolsIds() const;
  static ItemIds getToolsForReward() { return {"D9", "D4", "D8", "D5", "D6", "D7", "DD", "DE"}; }
  /// Takes a tool's name in any letter case; empty for an unknown one.
  std::string getIdofDrawTool(std::string_view name) const;
  int getDrawToolCoins(const std::string& id) const { return tools_.at(id).coinsToUnlock; }
  std::string getDrawToolFrame(const std::string& id) const { return tools_.at(id).frame; }

  /// Levels and steps count from 1.
  const XpLevel& xpLevel(int level) const { return levels_.at(level - 1); }
  const QuestStep& questStep(int step) const { return steps_.at(step - 1); }
  int getCoinsToSkip(int step) const { return questStep(step).coinsToSkip; }
  std::string getText(int step) const { return questStep(step).text; }
  bool didIneedToFetchLevelDetails(int step) const { return questStep(step).isFriendReq; }
  std::string didIgotTitleByCompleteingLevel(int step) const { return questStep(step).title; }
  bool didIgotTreasureByCompleteingLevel(int step) const { return questStep(step).treasure; }
  int MaximumTreasureopenedTillThisLevel(int step) const { return questStep(step).tsrOpenedCount; }

  const ShopTierTable& shopTierTable() const { return shopTiers_; }
  const ShopRequirement& getShopRequirment() const { return shopRequirement_; }

  /// In power-ups.
  static int getPriceToHint() { return 1; }
  static int getPriceToExtendTime() { return 1; }
  /// In coins.
  static int getPriceForTreasure() { return 800; }

 private:
  ItemTable<AvatarDetail> avatars_;
  ItemIds avatarIds_;
  ItemTable<TitleDetail> titles_;
  ItemTable<ToolDetail> tools_;
  std::vector<XpLevel> levels_;
  std::vector<QuestStep> steps_;
  ShopTierTable shopTiers_;
  ShopRequirement shopRequirement_;
};

}  // namespace quibbel
