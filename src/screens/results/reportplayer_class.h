// The card on which a player reports another one for an abusive drawing or message.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "engine/text/text.h"
#include "screens/game/game_records.h"
#include "ui/texture_manager.h"

namespace quibbel {

struct EditEvent;

struct reportCardParams {
  Group group;
  std::vector<PlayerRow> playerslist;
  /// The game's own list of the ids reported in it.
  std::shared_ptr<std::vector<std::string>> reportedList;
};

class reportplayerClass : public Screen {
 public:
  /// Builds the card's frame, or answers the card that is open.
  static std::shared_ptr<reportplayerClass> create(Config& config, reportCardParams params);
  static std::shared_ptr<reportplayerClass> getInstance(Config& config);

  reportplayerClass(Config& config, reportCardParams params);

  /// Draws the players, the reasons, the text box and the buttons.
  void playersList();
  void hide() { destroy(); }
  void destroy() { close(); }

 private:
  struct Slot {
    std::string uid;
    DisplayObject selectedFrame;
    Text name;
    /// Lies under the name while that is grey.
    DisplayObject namePlate;
  };

  void addSlot(const PlayerRow& player, Point at);
  void addReason(const std::string& art, const std::string& label, Point at, bool& ticked);
  void addDetailsBox();
  void addButtons();
  void select(const std::string& uid);
  void onEdit(const EditEvent& event);
  void updateSubmit() const;
  void submit();
  void finish();

  reportCardParams params_;
  Texture atlas_;
  Group card_;
  std::vector<Slot> slots_;
  Text hint_;
  DisplayObject touchCatcher_;
  Group buttons_;
  Group greySubmit_;

  std::string selectedUid_;
  bool drawing_ = false;
  bool message_ = false;
  /// Absent until the box has been touched.
  std::optional<std::string> details_;
};

}  // namespace quibbel
