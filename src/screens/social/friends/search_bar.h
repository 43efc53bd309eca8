// The field in which players are looked for by name. It asks the server at every keystroke, and
// tells the list what to show.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/screen.h"
#include "engine/scene/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "screens/social/friends/listing.h"
#include "ui/spinner_class.h"

namespace quibbel::social {

struct SearchBarParams {
  Group parent;
  Rect area;
  /// The analytics event of the clear button.
  std::string clearEvent;
  std::function<void(const friendsListParams&)> show;
};

/// The bar's ground and its hint, which the tutorial shows too.
struct SearchTab {
  Image ground;
  Text hint;
};

SearchTab addSearchTab(Config& config, const Group& parent, const Rect& area);

class SearchBar : public Component {
 public:
  static constexpr double kHeight = 110;

  SearchBar(Config& config, Owner& list, SearchBarParams params);

  /// Only the field hides, and a touch on the bar shows it again.
  void setFieldVisible(bool visible) const { textbox_.setVisible(visible); }
  void setClearEnabled(bool enabled) const { closeSearch_.setEnabled(enabled); }
  /// Moves the right end, with the clear button, this far beyond the area.
  void extendBy(double length) const;
  /// Keeps the layer that ends the typing over a list built while typing.
  void raiseCatcher() const { catcher_.toFront(); }

 private:
  void onClose() override { spinner_.hide(); }
  bool onBarTouch(const TouchEvent& touch);
  void onEdit(const EditEvent& event);
  void addCatcher();
  void search(const std::string& text);
  void answer(const Json& reply);
  /// One search has ended, answered or with this fault.
  void endOne(const char* fault);
  void showFound(const Json& players);
  void abandonSearch();
  void clear();

  SearchBarParams params_;
  SearchTab tab_;
  TextField textbox_;
  Button closeSearch_;
  /// Lies over the whole screen while the field is being typed in.
  DisplayObject catcher_;
  Timer emptyTextTimer_;
  /// The text that the field last reported, with which an answer is shown.
  std::string searchText_;
  int onTheirWay_ = 0;
  /// Owns the waits for the searches on their way, so that closing it ends them all.
  std::shared_ptr<Component> searching_;
  /// One for all the searches, shown anew at each keystroke and hidden by each answer.
  SpinnerSlot spinner_;
};

}  // namespace quibbel::social
