/*
 * Shows a TileRow as a row of tiles and colours them by verdict. The spelling lives in row_; the
 * methods here change it or verdict_ and then call redraw, which brings the tiles, letters and
 * blinking marker up to date. Filling the row returns a verdict but does not colour the tiles:
 * that takes a call of setVerdict or showOutcome.
 */
#include "screens/game/letter_tiles.h"

#include "engine/base/strings.h"
#include "ui/factories.h"

namespace quibbel::game {
namespace {

constexpr double kSideMargin = 16;
constexpr int kLongWord = 8;

}  // namespace

LetterTiles::LetterTiles(Config& config, const RoundSetup& setup)
    : Screen(config, setup.upper), atlas_(setup.atlas), row_(setup.word) {
  group_.setPosition({setup.topbar.width / 2, setup.topbar.height / 2});
  const double fontSize = textLength(row_.target()) >= kLongWord ? 60 : 80;
  const Size full = atlas_.getWidthHeight("ltterbase");
  for (const Rect& place : tilePlaces(setup.word, full, screenWidth() - 2 * kSideMargin)) {
    const auto layer = [&](std::string_view frame) {
      return atlas_.newImageRect(group_, frame,
                                 {.at = place.centre(), .w = place.width, .h = place.height});
    };
    layer("ltterbase");
    // The fields are initialised in order, so the marker is created above the letter. Bringing the
    // letter to the front afterwards gives base, face, marker, letter from bottom to top.
    wordBackGrounds_.push_back({.face = layer("ltterbasebrown"),
                                .letter = newText(config, group_,
                                                  {.at = place.centre() - Point{0, 5},
                                                   .fontSize = fontSize,
                                                   .maxWidth = place.width - 8,
                                                   .maxHeight = 1.1 * place.height}),
                                .yellow = layer("blinkingletterbase")});
    wordBackGrounds_.back().letter.toFront();
  }
  redraw();
}

Verdict LetterTiles::fill(std::string_view typed) {
  const std::string entered = row_.fill(typed);
  redraw();
  return checkGuessedOrNot(entered);
}

Verdict LetterTiles::checkGuessedOrNot(const std::string& entered) const {
  // Compares lengths in characters first, so an unfinished word is never called wrong.
  if (textLength(entered) < textLength(row_.target())) return Verdict::none;
  return entered == row_.target() ? Verdict::right : Verdict::wrong;
}

void LetterTiles::cutTo(std::string_view typed) {
  row_.cutTo(typed);
  redraw();
}

void LetterTiles::placeHint(int position, std::string_view letter) {
  row_.placeHint(position, letter);
  redraw();
}

void LetterTiles::setVerdict(Verdict verdict) {
  verdict_ = verdict;
  redraw();
}

void LetterTiles::showOutcome(bool guessed) {
  row_.showWord(guessed);
  setVerdict(guessed ? Verdict::right : Verdict::wrong);
}

const char* LetterTiles::faceFor(const TileLetter& letter) const {
  // A verdict outranks the hint colour, so hinted tiles turn green or red with the rest.
  if (verdict_ == Verdict::right) return "ltterbasegreen";
  if (verdict_ == Verdict::wrong) return "ltterbasered";
  return letter.hintChar ? "ltterbasehint" : "ltterbasebrown";
}

void LetterTiles::redraw() {
  // Tile i shows letter i, so row_ must hold at least as many letters as there are tiles.
  for (std::size_t i = 0; i < wordBackGrounds_.size(); ++i) {
    const letterTile& tile = wordBackGrounds_[i];
    const TileLetter& letter = row_.letters()[i];
    tile.face.setFrame(atlas_.frame(faceFor(letter)));
    // Without a verdict an empty tile hides its face and shows the bare base; with one, empty
    // tiles are coloured too.
    tile.face.setVisible(verdict_ != Verdict::none || !letter.char_.empty());
    tile.letter.setText(letter.char_);
  }
  blinkBackground(row_.next());
}

void LetterTiles::blinkBackground(std::optional<std::size_t> index) {
  blink_.cancel();
  for (const letterTile& tile : wordBackGrounds_) tile.yellow.setVisible(false);
  if (!index) return;
  const Image& marker = wordBackGrounds_[*index].yellow;
  marker.setVisible(true);
  // A cancelled blink can leave the marker half faded, so it starts again from full.
  marker.setAlpha(1);
  blink_ =
      animate(marker, {.time = 400, .alpha = 0, .easing = Easing::continuousLoop, .iterations = 0});
}

}  // namespace quibbel::game
