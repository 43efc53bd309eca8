/*
 * Turns keys, typed text and touches into changes of an EditBuffer, and shows the result through
 * refresh, which hands text, caret and marks to the view. Edits by the player go through
 * replaceSelection, which raises the editing event, while setText bypasses it and stays silent.
 * The buffer counts bytes of the real text and the view bytes of what it shows, so toShown and
 * fromShown convert between them. The engine's Keyboard holds the focus and calls focusChanged
 * when it changes.
 */
#include "engine/widgets/text_field.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/time/owner.h"
#include "engine/widgets/edit_buffer.h"
#include "engine/widgets/keyboard.h"
#include "engine/widgets/text_field_view.h"

namespace quibbel {
namespace {

// Takes three bytes in UTF-8, so places in dotted text are multiples of three.
constexpr std::string_view kDot = "•";
constexpr double kBlinkTime = 530;
constexpr double kDoubleClickTime = 350;

// focus passes a shared pointer to the keyboard, so an Editor must be owned by one before it can
// take the focus.
class Editor final : public KeyboardTarget,
                     public Owner,
                     public std::enable_shared_from_this<Editor> {
 public:
  Editor(Engine& engine, const Group& frame, const TextFieldParams& params)
      : Owner(engine.runtime()),
        engine_(engine),
        params_(params),
        frame_(frame),
        buffer_(params.multiLine),
        view_(frame, params) {
    frame.swallowTouches();
    // Taking the touch over keeps its tap from a layer that the screen lays out when editing
    // begins.
    frame.node()->listeners.watch = bound(&Editor::touch);
    frame.onRemoved(bound(&Editor::leave));
    refresh();
  }

  const std::string& text() const { return buffer_.text(); }
  bool hasFocus() const { return engine_.keyboard().isFocused(*this); }
  void focus() { engine_.keyboard().focus(shared_from_this()); }

  void setText(const std::string& text) {
    buffer_.assign(text);
    refresh();
  }

  // The keyboard updates its target before calling this, so hasFocus is already right when moveTo
  // refreshes the caret. An unfinished composition is discarded, and any selection collapses to
  // the caret.
  void focusChanged(bool focused) override {
    if (!isOpen()) return;
    composition_.clear();
    frames_.cancel();
    if (focused) frames_ = listen(runtime_.enterFrame, &Editor::advance);
    moveTo(buffer_.caret(), false);
    report({.phase = focused ? EditPhase::began : EditPhase::ended});
  }

  void type(const std::string& text) override {
    composition_.clear();
    replaceSelection(text);
  }

  // The composition stays out of the buffer, so text() lacks it and no event is raised until type
  // brings the finished text.
  void compose(const std::string& text) override {
    composition_ = validUtf8(text);
    refresh();
  }

  void press(EditKey key, KeyModifiers modifiers) override {
    // A plain left or right with a selection goes to its edge instead of taking a step: with 2 to
    // 5 selected, left gives 2 and right gives 5.
    const bool collapse = buffer_.hasSelection() && !modifiers.select;
    switch (key) {
      case EditKey::left:
        return moveTo(collapse ? buffer_.selectionStart() : buffer_.before(modifiers.byWord),
                      modifiers.select);
      case EditKey::right:
        return moveTo(collapse ? buffer_.selectionEnd() : buffer_.after(modifiers.byWord),
                      modifiers.select);
      case EditKey::up:
        return jump({0, -1}, modifiers.select);
      case EditKey::down:
        return jump({0, 1}, modifiers.select);
      case EditKey::home:
        return jump({-1, 0}, modifiers.select);
      case EditKey::end:
        return jump({1, 0}, modifiers.select);
      case EditKey::backspace:
        return deleteUpTo(buffer_.before(modifiers.byWord));
      case EditKey::deleteForward:
        return deleteUpTo(buffer_.after(modifiers.byWord));
      case EditKey::enter:
        return params_.multiLine ? type("\n") : report({.phase = EditPhase::submitted});
      case EditKey::selectAll:
        return select(0, text().size());
      case EditKey::copy:
      case EditKey::cut:
        return copy(key == EditKey::cut);
      case EditKey::paste:
        return paste();
    }
  }

  Rect caretArea() const override { return view_.caretArea(); }

 private:
  // Closing first makes focusChanged return early, so the dismissal raises no ended event.
  void leave() {
    close();
    if (hasFocus()) engine_.keyboard().dismiss();
  }

  void report(EditEvent event) const {
    event.text = text();
    callIfSet(params_.onEdit, event);
  }

  // Runs only while the field has the focus. Hiding any ancestor gives the focus up, just as
  // hiding the field does. Blinking counts from the last refresh: the caret is lit at 500 ms, dark
  // at 600 and lit again at 1100.
  void advance(double now) {
    for (DisplayObject object = frame_; object; object = object.parent()) {
      if (!object.isVisible()) return engine_.keyboard().dismiss();
    }
    view_.showCaret(static_cast<long>((now - lastChange_) / kBlinkTime) % 2 == 0);
  }

  bool touch(const TouchEvent& event) {
    if (event.moved()) {
      moveTo(fromShown(view_.placeAt(event.at)), true);
    } else if (event.began()) {
      const std::size_t place = fromShown(view_.placeAt(event.at));
      const double now = runtime_.now();
      // A second touch selects a word only if the field already has the focus. Then the focus call
      // below changes nothing; a fresh focus would collapse the selection.
      const bool again = lastClick_ && now - *lastClick_ < kDoubleClickTime && hasFocus();
      lastClick_ = now;
      if (again && place == buffer_.caret()) {
        selectWord();
      } else {
        moveTo(place, false);
      }
      focus();
    }
    return true;
  }

  void moveTo(std::size_t place, bool selecting) {
    buffer_.moveTo(place, selecting);
    refresh();
  }

  // The first move sets the anchor, the second carries the caret away from it.
  void select(std::size_t from, std::size_t to) {
    buffer_.moveTo(from, false);
    moveTo(to, true);
  }

  // Both lookups start from the caret, so it goes to the word's start before the end is sought.
  void selectWord() {
    const std::size_t start = buffer_.before(true);
    buffer_.moveTo(start, false);
    select(start, buffer_.after(true));
  }

  // In a single line, up and home go to the start, down and end to the end.
  void jump(Point steps, bool selecting) {
    if (params_.multiLine) {
      moveTo(fromShown(view_.placeBeside(toShown(text(), buffer_.caret()), steps)), selecting);
    } else {
      moveTo(steps.x + steps.y < 0 ? 0 : text().size(), selecting);
    }
  }

  // An existing selection is deleted instead, and the place is ignored.
  void deleteUpTo(std::size_t place) {
    if (!buffer_.hasSelection()) buffer_.moveTo(place, true);
    replaceSelection({});
  }

  // Deleting nothing raises no event, but typing over a selection with the same text does. The
  // refresh comes before the report, so a listener may call setText and have its text stay on
  // show.
  void replaceSelection(std::string_view replacement) {
    std::string oldText = text();
    std::string inserted = buffer_.insert(replacement);
    refresh();
    if (inserted.empty() && text() == oldText) return;
    report({.phase = EditPhase::editing,
            .oldText = std::move(oldText),
            .newCharacters = std::move(inserted)});
  }

  void copy(bool cut) {
    // In a secure field a cut is refused whole, so the text is not deleted either.
    if (params_.secure || !buffer_.hasSelection()) return;
    engine_.device().setClipboardText(buffer_.selection());
    if (cut) replaceSelection({});
  }

  void paste() {
    std::string clipboard = engine_.device().clipboardText();
    // A copied line often brings its line break along, which would spoil a name or a password.
    while (clipboard.ends_with('\n') || clipboard.ends_with('\r')) clipboard.pop_back();
    // A clipboard of nothing but line breaks leaves the selection alone.
    if (!clipboard.empty()) type(clipboard);
  }

  // Takes the text as an argument because refresh passes one with the composition worked in. In a
  // secure field, place 3 in "añb" follows two characters and becomes 6; fromShown turns 6 back
  // into 3.
  std::size_t toShown(std::string_view plain, std::size_t place) const {
    return params_.secure ? textLength(plain.substr(0, place)) * kDot.size() : place;
  }

  std::size_t fromShown(std::size_t place) const {
    // While a composition is shown in the text, the caret stays with it.
    if (!composition_.empty()) return buffer_.caret();
    return params_.secure ? sub(text(), 1, static_cast<int>(place / kDot.size())).size() : place;
  }

  void refresh() {
    std::string plain = text();
    const std::size_t start = buffer_.selectionStart();
    std::size_t end = buffer_.selectionEnd();
    std::size_t caret = buffer_.caret();
    // The composition covers the selection on screen only. With "abcd", 1 to 3 selected and "xyz"
    // composed, "axyzd" is shown, marked from 1 to 4 with the caret at 4.
    if (!composition_.empty()) {
      plain.replace(start, end - start, composition_);
      caret = end = start + composition_.size();
    }
    // A secure field starts empty and is filled with dots up to the converted length; otherwise
    // the loop adds nothing.
    std::string shown = params_.secure ? std::string() : plain;
    while (shown.size() < toShown(plain, plain.size())) shown += kDot;
    view_.show({.text = std::move(shown),
                .caret = toShown(plain, caret),
                .markStart = toShown(plain, start),
                .markEnd = toShown(plain, end),
                .composing = !composition_.empty()});
    view_.showCaret(hasFocus());
    lastChange_ = runtime_.now();
  }

  Engine& engine_;
  TextFieldParams params_;
  Group frame_;
  EditBuffer buffer_;
  TextFieldView view_;
  std::string composition_;
  Subscription frames_;
  double lastChange_ = 0;
  // Empty until the first touch, which therefore cannot count as a second click.
  std::optional<double> lastClick_;
};

std::shared_ptr<Editor> editorOf(const TextField& field) {
  const auto node = field.node();
  return node ? node->attached<Editor>() : nullptr;
}

}  // namespace

std::string TextField::text() const {
  const auto editor = editorOf(*this);
  return editor ? editor->text() : std::string();
}

void TextField::setText(const std::string& text) const {
  if (const auto editor = editorOf(*this)) editor->setText(text);
}

void TextField::focus() const {
  if (const auto editor = editorOf(*this)) editor->focus();
}

bool TextField::hasFocus() const {
  const auto editor = editorOf(*this);
  return editor && editor->hasFocus();
}

TextField newTextField(Engine& engine, const Group& parent, const TextFieldParams& params) {
  const Group frame = newContainer(parent, params.at, params.size);
  if (!frame) return {};
  frame.setName("textField");
  frame.node()->attach(std::make_shared<Editor>(engine, frame, params));
  return TextField(frame.node());
}

}  // namespace quibbel
