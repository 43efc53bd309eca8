// The catalogue as it looks to this player: what is owned, how far the level has come, random
// offers of what is not owned yet, and purchases with coins. Every answer reads the profile afresh.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/screen.h"
#include "data/catalogue.h"
#include "engine/base/json.h"

namespace quibbel {

class DataHost;

class unlockManager : public Component, public Catalogue {
 public:
  /// Is told whether the item was bought.
  using PurchaseCallback = std::function<void(bool)>;

  unlockManager(Config& config, std::shared_ptr<DataHost> host);

  /// Takes a tool's id or a palette colour's number; 7 is not "7".
  bool checkDrawingToolsisUnlocked(const Json& idOrColour) const;
  bool checkAvatarisUnlocked(const std::string& id) const;
  bool checkTitleisUnlocked(const std::string& id) const;

  /// These count what is sold for coins and not owned yet; colours count by the pack.
  int getNoToolAvailableForPurchase() const { return toolsForSale(false); }
  int getNoColorAvailableForPurchase() const { return toolsForSale(true); }
  int getNoAvatarAvailableForPurchase() const;
  bool checkAllToolsUnlocked() const { return getNoToolAvailableForPurchase() == 0; }
  bool checkAllColorsUnlocked() const { return getNoColorAvailableForPurchase() == 0; }
  bool checkAllAvatarUnlocked() const { return getNoAvatarAvailableForPurchase() == 0; }
  bool checkAllTitlesUnlocked() const;

  /// For the progress bar; the level that screens write is the server's.
  int getLvlBasedOnXp() const;
  int getCurrentProgress() const;
  int getMaxProgress() const;

  /// The shop's picks answer nothing when the tier has nothing left to offer.
  std::optional<std::string> getRandomAvatarShop(ShopTier tier) const;
  std::optional<std::string> getRandomFrameShop(ShopTier tier) const;
  /// Answers the tool's name in the shop.
  std::optional<std::string> getRandomToolShop(ShopTier tier) const;
  std::optional<int> getRandomColorShop(ShopTier tier) const;
  std::optional<int> getRandomPowerUps(ShopTier tier) const;
  std::optional<int> getRandomCoins(ShopTier tier) const;
  std::optional<int> getRandomGameRelated(ShopTier tier) const;

  /// A new or Halloween avatar that the player lacks, or "defAvat".
  std::string getRandomAvatar() const;
  /// A Halloween frame other than the current one.
  std::string getRandomFrame() const;
  /// A reward tool or colour pack that the player lacks, or "none".
  std::string getRandomToolOrColor() const;

  void unlockAvaterInDB(const std::string& avatarId, PurchaseCallback callback);
  void unlockDrawToolInDB(const std::string& DrawToolId, PurchaseCallback callback);
  void unlockTitleInDB(const std::string& titleId, PurchaseCallback callback);

 private:
  struct Purchase;

  int toolsForSale(bool colourPacks) const;
  std::optional<std::string> pickAvatar(const ItemIds& pool) const;
  void buy(const Purchase& purchase, PurchaseCallback callback);

  std::shared_ptr<DataHost> host_;
};

}  // namespace quibbel
