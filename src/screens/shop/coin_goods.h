// The older shop's three tabs that sell for coins: tools, colour packs and avatars.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "screens/shop/shop_class.h"
#include "ui/factories.h"
#include "ui/spinner_class.h"

namespace quibbel::shop {

class CoinGoods : public Component {
 public:
  CoinGoods(Config& config, shopClass& sheet);

  void createColorSet();
  void createTools();
  void createAvathars();

 private:
  /// The faces that share one place on a card. Only an avatar has a button to select it.
  struct Row {
    Button buyButton;
    Button selectButton;
    /// "purchased", or for an avatar "selected".
    Image mark;
  };

  void onClose() override { spinner_.hide(); }
  void addToolCard(const ScrollView& list, const std::string& id, const std::string& title,
                   const char* event);
  void addAvatarCard(const ScrollView& list, const std::string& id, int number);
  Button addPriceButton(const Group& card, int price, double fontSize, Callback onRelease);
  void showFaces() const;
  void buyTool(const std::string& id, const char* event);
  void chooseAvatar(const std::string& id);
  std::function<void(bool)> beginPurchase(const char* event, const std::string& id,
                                          Callback onBought = {});
  void selectAvatar(const std::string& id);
  void onAvatarChanged();

  shopClass& sheet_;
  Texture atlas_;
  /// By the item's id.
  std::map<std::string, Row> rows_;
  SpinnerSlot spinner_;
};

}  // namespace quibbel::shop
