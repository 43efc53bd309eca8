/*
 * Draws covers and cards over the app and hands the back key to the latest of them. A cover
 * swallows touches and joins a list that back() reads from its end; removing its group takes it
 * off again. A card is a cover whose content is stacked downwards: picture, sections and buttons
 * each take the y where they start and return where they ended. Its background and final position
 * come after the buttons, when the height is known.
 */
#include "engine/desktop/system_layer.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/image.h"
#include "engine/scene/stage.h"
#include "engine/widgets/keyboard.h"

namespace quibbel {
namespace {

using namespace system_colors;

constexpr double kCardWidth = 900;
constexpr double kInnerWidth = 780;
constexpr double kCardRadius = 56;
constexpr double kGap = 36;
constexpr double kTopMargin = 110;
constexpr double kBottomMargin = 60;
constexpr Size kTitleSize{620, 130};
constexpr double kTallestPicture = 520;
constexpr double kTallestText = 640;
constexpr double kTallestQuotation = 200;
constexpr double kQuotationPadding = 28;
constexpr Size kButtonSize{440, 140};
constexpr double kButtonRadius = 48;
constexpr double kLip = 14;

Color darker(Color color) { return {color.r * 0.68, color.g * 0.68, color.b * 0.68}; }

}  // namespace

SystemLayer::SystemLayer(Engine& engine, std::string font)
    : Owner(engine.runtime()), engine_(engine), font_(std::move(font)) {}

Group SystemLayer::cover(Color backdrop, Callback onBack) {
  engine_.keyboard().dismiss();
  const Stage& stage = engine_.stage();
  Group group = newGroup(stage.systemLayer(), stage.centre());
  newRect(group, {.size = stage.size(), .fill = backdrop});
  group.swallowTouches();
  covers_.push_back({group, std::move(onBack)});
  // The sweep relies on a removed group's handle testing false. Without it, back() would go on
  // taking the key for covers that are gone.
  group.onRemoved(
      bound([this] { std::erase_if(covers_, [](auto& each) { return !each.group; }); }));
  return group;
}

bool SystemLayer::back() {
  if (covers_.empty()) return false;
  callIfSet(covers_.back().onBack);
  return true;
}

void SystemLayer::showCard(const CardParams& params) {
  // The buttons need the group that cover() returns, while cover() needs the callback that removes
  // it. So the callback shares this holder, which gets the real group once cover() has returned.
  const auto veil = std::make_shared<Group>();
  const auto choose = [veil, onClose = params.onClose](int button) {
    veil->remove();
    callIfSet(onClose, button);
  };
  // The back key gives the same index as the last button: 1 for two buttons, and -1 for a card
  // with none.
  const int mainButton = static_cast<int>(params.buttons.size()) - 1;
  *veil = cover(kInk.withAlpha(0.75), [choose, mainButton] { choose(mainButton); });

  const Group card = newGroup(*veil);
  double y = kTopMargin;
  if (params.picture) y = addPicture(card, params.picture, y);
  for (const CardSection& section : params.sections) y = addSection(card, section, y);
  const double height = addButtons(card, params.buttons, choose, y) + kBottomMargin;
  newRect(card, {.size = {kCardWidth, height},
                 .fill = kPaper,
                 .cornerRadius = kCardRadius,
                 .anchor = kAnchorTop})
      .toBack();
  if (!params.title.empty()) addTitle(card, params.title);
  // The content was laid out from 0 downwards, so this centres the card: a height of 1000 runs
  // from -500 to 500.
  card.setY(-height / 2);
}

// The 130-high plate is centred on the card's top edge, so it reaches 65 into the card; kTopMargin
// of 110 leaves 45 clear below it.
void SystemLayer::addTitle(const Group& card, const std::string& title) const {
  newRect(card, {.size = kTitleSize, .fill = kGrape, .cornerRadius = kButtonRadius});
  addLabel(card, {.text = title, .fontSize = 60, .maxWidth = kTitleSize.width - 2 * kGap});
}

double SystemLayer::addPicture(const Group& card, std::shared_ptr<const Bitmap> picture,
                               double y) const {
  const Size own = picture->size();
  // The smaller ratio keeps the whole picture within both limits, and enlarges small ones too:
  // 1080 by 1920 becomes 292.5 by 520.
  const Size size = own * std::min(kInnerWidth / own.width, kTallestPicture / own.height);
  const Point centre{0, y + size.height / 2};
  newRect(card, {.at = centre, .size = size, .fill = kWhite}).setStroke(kLilac, kLip);
  newImage(card, std::move(picture), {.at = centre, .size = size});
  return y + size.height + kGap;
}

double SystemLayer::addSection(const Group& card, const CardSection& section, double y) const {
  const Text text = addLabel(card, {.text = section.text,
                                    .at = {0, y},
                                    .fontSize = 44,
                                    .color = kInk,
                                    .width = kInnerWidth,
                                    .anchor = kAnchorTop,
                                    .maxHeight = kTallestText});
  y += text.height() + kGap;
  if (section.quotation.empty()) return y;

  y -= kGap / 2;
  // Made before the quotation so that it lies behind it, and sized afterwards, when the height of
  // the text is known.
  const Shape box = newRect(
      card,
      {.at = {0, y}, .fill = kLilac, .cornerRadius = kQuotationPadding, .anchor = kAnchorTop});
  const Text quotation = addLabel(card, {.text = section.quotation,
                                         .at = {0, y + kQuotationPadding},
                                         .fontSize = 36,
                                         .color = kDeep,
                                         .width = kInnerWidth - 2 * kQuotationPadding,
                                         .anchor = kAnchorTop,
                                         .maxHeight = kTallestQuotation});
  box.setSize({kInnerWidth, quotation.height() + 2 * kQuotationPadding});
  return y + box.height() + kGap;
}

double SystemLayer::addButtons(const Group& card, const std::vector<std::string>& labels,
                               const std::function<void(int)>& choose, double y) const {
  const int count = static_cast<int>(labels.size());
  // The distance between button centres, gap included. One button keeps its full 440; two get 408
  // each, so they are 372 wide at x -204 and 204, and fill the 780 exactly.
  const double pitch = std::min(kButtonSize.width + kGap, (kInnerWidth + kGap) / count);
  for (int index = 0; index < count; ++index) {
    addButton(card, {.label = labels[index],
                     .at = {(index - (count - 1) / 2.0) * pitch, y + kButtonSize.height / 2},
                     .size = {pitch - kGap, kButtonSize.height},
                     .color = index == count - 1 ? kMint : kSky,
                     .onRelease = [choose, index] { choose(index); }});
  }
  return y + kButtonSize.height;
}

Text SystemLayer::addLabel(const Group& parent, LabelParams params) const {
  params.font = font_;
  return newLabel(parent, params);
}

Group SystemLayer::addButton(const Group& parent, const SystemButtonParams& params) const {
  Group button = newGroup(parent, params.at);
  const auto addPlate = [&](const Group& to, double y, Color color) {
    newRect(to, {.at = {0, y},
                 .size = {params.size.width, params.size.height - kLip},
                 .fill = color,
                 .cornerRadius = kButtonRadius});
  };
  // Both plates are 14 shorter than the button and lie 7 below and 7 above its centre, so the
  // darker one shows as a lower edge until a press moves the face over it.
  addPlate(button, kLip / 2, darker(params.color));
  const Group face = newGroup(button, {0, -kLip / 2});
  addPlate(face, 0, params.color);
  addLabel(face, {.text = params.label, .fontSize = 52, .maxWidth = params.size.width - 2 * kGap});

  button.onTouch([button, face, onRelease = params.onRelease](const TouchEvent& event) {
    if (event.began()) button.captureTouch();
    const Rect area = button.contentBounds();
    const bool inside = area.contains(event.start) && area.contains(event.at);
    // The face is down only while a touch that began inside is still inside, so sliding off
    // cancels the press. It is raised before onRelease runs, which may remove the button, as a
    // card's buttons do.
    face.setY(inside && (event.began() || event.moved()) ? kLip / 2 : -kLip / 2);
    if (inside && event.ended()) callIfSet(onRelease);
    return true;
  });
  return button;
}

}  // namespace quibbel
