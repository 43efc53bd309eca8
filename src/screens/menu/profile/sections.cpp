/*
 * Fills the three bases of the profile screen, with the work done in the constructors: a base
 * class measures the space under the title and lends rows, cell buttons and a text for an empty
 * row. The figures are laid out in a fixed grid, while avatars, frames and saved drawings become
 * cells in a sideways row. A choice of avatar or frame goes to the database first, and on the
 * reply the ticks are read afresh from the profile. A changed avatar is also passed to the owner
 * through a callback.
 */
#include "screens/menu/profile/sections.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/audio_manager.h"
#include "data/db_dealer.h"
#include "data/profile_manager.h"
#include "data/unlock_manager.h"
#include "engine/engine.h"
#include "engine/io/documents.h"
#include "screens/game/canvas/draw_class.h"
#include "screens/menu/entry.h"
#include "screens/popups/share.h"
#include "ui/guarded_wait.h"
#include "ui/saved_drawing.h"

namespace quibbel::menu {
namespace {

constexpr double kTitleBand = 84;
constexpr double kRowShare = 0.95;
/// From one cell of a row to the next, in widths of a cell.
constexpr double kCellPitch = 1.125;

constexpr Color kLabelGrey{0.301, 0.301, 0.301};
constexpr Color kValueBrown{0.678, 0.368, 0.349};
constexpr int kStatColumns = 3;
constexpr double kStatPitch = 150;
constexpr double kLabelMargin = 44;

// From the middle of a cell.
constexpr double kSlotY = -58;
constexpr double kSelectY = 110;
constexpr double kDrawingY = -38;
constexpr double kShareDrop = 22;

constexpr double kIndicatorLinger = 200;
// Drawings are looked for under the numbers 0 to 10.
constexpr int kMostDrawings = 11;
constexpr double kDrawingShare = 0.8;

struct Stat {
  const char* label;
  const char* field;
};

constexpr std::array<Stat, 5> kStats = {{{"Games Played", "gamesCount"},
                                         {"Games Won", "gamewonCount"},
                                         {"Words Guessed", "guessCount"},
                                         {"Drawings drawn", "drawCount"},
                                         {"Friends", "friendsCount"}}};

/// Adds the labels, shrunk alike as far as the widest needs to fit in `width`, so that they all
/// read at one size.
void addAlike(Config& config, const Group& parent, std::vector<TextParams> labels, double width) {
  std::vector<Text> made;
  // Starting at 1 means the labels are only ever shrunk, never enlarged.
  double share = 1;
  for (const TextParams& label : labels) {
    made.push_back(newText(config, parent, label));
    share = std::min(share, width / made.back().textSize().width);
  }
  if (share >= 1) return;
  for (std::size_t index = 0; index < labels.size(); ++index) {
    // The first pass is there to measure. With `width` 200 and labels 250 and 100 wide the share
    // is 0.8, so they are made again with limits of 200 and 80. The old text has to be measured
    // before it is removed.
    labels[index].maxWidth = made[index].textSize().width * share;
    made[index].remove();
    newText(config, parent, labels[index]);
  }
}

Group newCell(const ScrollView& row, int index, double width) {
  // Cells are placed by their middle. With a width of 200 the centres lie at 100, 325 and 550,
  // which leaves 25 between neighbours.
  return newGroup(row.content(), {width * (0.5 + index * kCellPitch), row.height() / 2});
}

}  // namespace

Section::Section(Config& config, const Image& base)
    : Screen(config, base.parent()), atlas_(textures().getTexture("profile")) {
  const Rect whole = base.bounds();
  // The title band is cut from the top only: a base at 100 that is 400 high gives an area from 184
  // with a height of 316. Rows and texts are centred in this area, not in the whole base.
  area_ = {whole.left(), whole.top() + kTitleBand, whole.width, whole.height - kTitleBand};
}

ScrollView Section::addRow() {
  return newScrollView(config_.engine, group_,
                       {.at = area_.centre(),
                        .size = {area_.width * kRowShare, area_.height},
                        .axis = ScrollAxis::horizontal});
}

void Section::addEmptyText(const std::string& text, double fontSize, double width) {
  newText(config_, group_,
          {.text = text,
           .at = area_.centre(),
           .fontSize = fontSize,
           .color = kInk.withAlpha(0.55),
           .width = width,
           .dontTransalte = true});
}

Button Section::addCellButton(const Group& cell, const std::string& art, const std::string& label,
                              double y, std::string_view sound, Callback onRelease) {
  // The button stands on the cell's vertical axis, with `y` counted from the cell's middle, so a
  // negative value lies above it.
  return newButton(config_, {.parent = cell,
                             .sheet = atlas_,
                             .defaultFrame = art + "up",
                             .overFrame = art + "down",
                             .at = {0, y},
                             .txt = label,
                             .txtFontSize = 44,
                             .onPress = clickSound(sound),
                             .onRelease = std::move(onRelease)});
}

StatsSection::StatsSection(Config& config, const Image& base) : Section(config, base) {
  const double columnWidth = area_.width / kStatColumns;
  const bool japanese = globals().lang == "ja";
  std::vector<TextParams> labels;
  for (int index = 0; const Stat& stat : kStats) {
    const int row = index / kStatColumns;
    // The grid fills row by row. Index 4 falls in row 1, column 1: the middle of the second
    // column, 75 below the area's centre, while row 0 lies 75 above it. A seventh figure would
    // open a third row at 225 below.
    const Point at{area_.left() + columnWidth * (index % kStatColumns + 0.5),
                   area_.centre().y + (row - 0.5) * kStatPitch};
    // The labels are only collected here, because their common size is known once all have been
    // measured; the values are drawn at once. Japanese labels start at 35 in the first row and 40
    // in the second.
    labels.push_back({.text = stat.label,
                      .at = at - Point{0, 34},
                      .fontSize = japanese ? 35.0 + 5 * row : 50,
                      .color = kLabelGrey});
    newText(config_, group_,
            {.text = std::to_string(profile().getStats()[stat.field].asInt()),
             .at = at + Point{0, 30},
             .fontSize = 50,
             .color = kValueBrown});
    ++index;
  }
  addAlike(config_, group_, std::move(labels), columnWidth - kLabelMargin);
}

CustomizeSection::CustomizeSection(Config& config, const Image& base, Callback onAvatarChanged)
    : Section(config, base), onAvatarChanged_(std::move(onAvatarChanged)) {
  const ScrollView row = addRow();
  const double width = atlas_.getWidthHeight("playerprofileframe").width;
  // `index` advances once for each item, so the cells stand without holes in the order of
  // `ownedItems`.
  for (int index = 0; const Item& item : ownedItems()) addCell(newCell(row, index++, width), item);
  if (cells_.empty()) {
    addEmptyText(translate("Collect Avatars and Frames in Shop"), 50, row.width());
  }
  // Runs after the cells exist, since a new cell has both its button and its tick in the same
  // place until this hides one of them.
  showTicks();
}

std::vector<CustomizeSection::Item> CustomizeSection::ownedItems() const {
  std::vector<Item> items;
  // Frames are put in first because the list is turned round at the end: frames f1, f2 and avatars
  // a1, a2 come out as a2, a1, f2, f1.
  for (const std::string& id : profile().getUnlockedFrames()) items.push_back({id, true});
  const auto& known = catalogue().getAvatarIds();
  for (const std::string& id : profile().getavatar()) {
    // Ids that the catalogue does not list are left out, as is one it reports as the player's own
    // picture.
    const bool isKnown = std::ranges::find(known, id) != known.end();
    if (isKnown && !catalogue().amIChooseedMyPicAsAvatar(id)) items.push_back({id, false});
  }
  std::ranges::reverse(items);
  return items;
}

void CustomizeSection::addCell(const Group& cell, const Item& item) {
  cell.setName("cell " + item.id);
  const Image slot = atlas_.newImageRect(cell, "playerprofileframe", {.at = {0, kSlotY}});
  // For a frame the slot is hidden but still made, as the picture takes its position and size from
  // it.
  slot.setVisible(!item.isFrame);
  const double side = slot.width() * kPictureShare;
  const Image picture = textures().getTexture("avathar").newImageRect(
      cell, item.isFrame ? item.id : catalogue().getAvatarFrame(item.id), {.at = slot.position()});
  // The width check avoids a division by zero when the art has no size. Otherwise the width is
  // fixed and the height follows: in a slot 200 wide, art of 100 by 120 becomes 180 by 216.
  if (picture.width() > 0) picture.setSize({side, side * picture.height() / picture.width()});
  // Fitted to the picture rather than to a square, so that what stands above a frame, or hangs
  // below it, is rounded off at the corners and not cut straight.
  picture.setMask(fittedMask(config_, kPictureMask, {picture.width(), picture.height()}));
  cells_.push_back({.item = item,
                    .select = addCellButton(cell, "select", "Select", kSelectY,
                                            AudioManager::AVATAR_TITLE_SELECT,
                                            bound([this, item] { select(item); })),
                    .tick = atlas_.newImageRect(cell, "selectedtick", {.at = {0, kSelectY}})});
}

void CustomizeSection::showTicks() {
  const std::string avatar = profile().getcurrentavatar();
  const std::string frame = profile().getCurrentFrame();
  for (const Cell& cell : cells_) {
    // The id is compared with the stored one of its own kind, so one avatar and one frame can be
    // ticked at the same time.
    const bool isCurrent = cell.item.id == (cell.item.isFrame ? frame : avatar);
    cell.tick.setVisible(isCurrent);
    cell.select.setVisible(!isCurrent);
  }
}

void CustomizeSection::select(const Item& item) {
  buttonPress("mainmenu_profile_selectAvatar");
  // Bound to this section, whose cells it touches; `onReply` itself holds only the config and can
  // run without the section.
  const Callback redraw = bound([this, item] {
    showTicks();
    if (!item.isFrame) onAvatarChanged_();
  });
  // The main menu shows the change even when this screen has closed meanwhile.
  const auto onReply = [&config = config_, redraw, done = waitFor(*this, {})](const Json& reply) {
    if (const auto panel = entry::getInstance(config)) panel->updateAvatar();
    redraw();
    // The waiting indicator ends a little after the ticks have changed, not together with them.
    // The timer belongs to the engine, so it does not depend on this screen.
    config.engine.runtime().after(kIndicatorLinger, [done, reply] { done(reply); });
  };
  if (item.isFrame) {
    database().changeFrame(item.id, onReply);
  } else {
    database().changeCurrentavatar(item.id, onReply);
  }
}

DrawingsSection::DrawingsSection(Config& config, const Image& base) : Section(config, base) {
  const ScrollView row = addRow();
  const double width = atlas_.getWidthHeight("sharedrawingframe").width;
  int cells = 0;
  for (int number = 0; number < kMostDrawings; ++number) {
    // From number 1 on, the first missing file ends the search: with files 0 to 3 and no 4, four
    // cells are made. A saved drawing numbered beyond a hole is not found.
    const std::string file = savedDrawingName(number);
    if (config_.engine.documents().exists(file)) {
      addCell(newCell(row, cells, width), file, cells);
      ++cells;
    } else if (number > 0) {
      break;
    } else {
      addEmptyText("  " + translate("No games played") + "   ", globals().lang == "ja" ? 33 : 60,
                   row.width() / 2);
      row.setLocked(true);
    }
  }
}

void DrawingsSection::addCell(const Group& cell, const std::string& file, int order) {
  const Image frame = atlas_.newImageRect(cell, "sharedrawingframe", {.at = {0, kDrawingY}});
  // `order` is the cell's place in the row, counted from 0, and is handed on with the drawing.
  showSavedDrawing(config_, *this,
                   {.frame = frame, .document = file, .share = kDrawingShare, .order = order});
  // The button hangs from the frame's lower edge, so taller frame art pushes it down: a frame 200
  // high reaches 62 below the cell's middle, and the button sits at 84.
  addCellButton(cell, "share", "Share", frame.bounds().bottom() + kShareDrop,
                AudioManager::ALL_BUTTON, bound([this, file] {
                  buttonPress("mainmenu_profile_share");
                  shareDrawing(config_, file);
                }));
}

}  // namespace quibbel::menu
