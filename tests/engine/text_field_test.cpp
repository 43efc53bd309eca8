/*
 * Drives text fields with keys, touches and the clipboard, and checks the text, caret, focus and
 * events that follow. Fields come from addField, whose listener first writes a "phase:text" entry
 * to the log and then runs the hook, if a test has set one. The log therefore keeps the events of
 * a test's fields in one sequence. Keys reach only the field that has the focus, so tests focus or
 * tap one before typing.
 */
#include "engine/widgets/text_field.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/widgets/keyboard.h"
#include "tests/engine/widget_bench.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;

class TextFields : public WidgetBench {
 protected:
  // It covers 200 to 800 across.
  TextField addField(TextFieldParams params = {}) {
    // A position left at its default counts as not given, so no test can place a field at the
    // origin.
    if (params.at == Point()) params.at = {500, 500};
    params.size = {600, 200};
    params.onEdit = [this](const EditEvent& event) {
      constexpr std::array kNames{"began", "editing", "submitted", "ended"};
      // The phase serves as an index, so the names must stand in the order of the enumerators.
      log.push_back(std::string(kNames[static_cast<int>(event.phase)]) + ":" + event.text);
      callIfSet(hook, event);
    };
    return newTextField(engine, root, params);
  }

  Keyboard& keyboard = engine.keyboard();
  std::vector<std::string> log;
  std::function<void(const EditEvent&)> hook;
};

TEST_F(TextFields, ReportsOnlyCommittedTextAndKeepsTheFocusOnSubmit) {
  const TextField field = addField();
  // Nothing has the focus yet, so this leaves no trace in the log.
  keyboard.type("lost");
  tap({500, 500});
  const double start = keyboard.caretArea()->x;
  keyboard.compose("fangzi");
  EXPECT_GT(keyboard.caretArea()->x, start);
  keyboard.type("房子");
  keyboard.press(EditKey::backspace);
  keyboard.press(EditKey::enter);
  EXPECT_TRUE(field.hasFocus());
  // Text still being composed is dropped on dismissal, so "ended" carries only 房.
  keyboard.compose("left over");
  keyboard.dismiss();
  EXPECT_THAT(log, ElementsAre("began:", "editing:房子", "editing:房", "submitted:房", "ended:房"));
}

TEST_F(TextFields, SelectsCutsAndPastes) {
  const TextField field = addField();
  field.setText("red 苹果 pie");
  field.focus();
  // The caret goes from the end to before "pie", then the selection takes in "苹果 " with its space,
  // which is why the pasted result is spaced correctly.
  keyboard.press(EditKey::left, {.byWord = true});
  keyboard.press(EditKey::left, {.select = true, .byWord = true});
  keyboard.press(EditKey::cut);
  keyboard.press(EditKey::home);
  keyboard.press(EditKey::paste);
  EXPECT_EQ(field.text(), "苹果 red pie");

  // The sweep from 790 to 200 selects the whole text, so the paste replaces it. A line break
  // inside becomes one space, the one at the end goes, and the bad byte turns into U+FFFD.
  drag({790, 500}, {-590, 0});
  recorder->clipboard = "one\r\ntwo\xFF\n";
  keyboard.press(EditKey::paste);
  EXPECT_EQ(field.text(), "one two\uFFFD");
}

TEST_F(TextFields, SecureFieldLooksTheSameWhateverItHoldsAndCannotBeCopied) {
  const TextField field = addField({.color = kWhite, .secure = true});
  field.setText("abc");
  const auto picture = engine.stage().capture(0.5);
  // Both texts have three characters but differ in bytes and glyph widths, which must not show in
  // the picture.
  field.setText("密é1");
  EXPECT_TRUE(picture->hasSamePixels(*engine.stage().capture(0.5)));

  tap({201, 500});
  keyboard.type(">");
  keyboard.press(EditKey::selectAll);
  keyboard.press(EditKey::cut);
  EXPECT_EQ(field.text(), ">密é1");
  EXPECT_EQ(recorder->clipboard, "");
}

TEST_F(TextFields, CaretStaysInSightAndMovesByLines) {
  for (const bool multiLine : {false, true}) {
    const TextField field = addField({.multiLine = multiLine});
    field.focus();
    for (int word = 0; word < 60; ++word) keyboard.type("scribble ");
    EXPECT_TRUE(field.contentBounds().contains(keyboard.caretArea()->centre())) << multiLine;
  }
  // The multi-line field of the last pass still has the focus, though its handle is gone. Up and
  // home lead from behind "d" to before "a", the character then deleted.
  keyboard.press(EditKey::selectAll);
  keyboard.type("ab");
  keyboard.press(EditKey::enter);
  keyboard.type("cd");
  keyboard.press(EditKey::up);
  keyboard.press(EditKey::home);
  keyboard.press(EditKey::deleteForward);
  EXPECT_EQ(log.back(), "editing:b\ncd");
}

TEST_F(TextFields, ListenerMayChangeTheTextTheFocusAndTheField) {
  const TextField first = addField();
  const TextField second = addField({.at = {500, 900}});
  hook = [&](const EditEvent& event) {
    // A fourth letter is undone from inside its own event: "abcd" goes back to "abc", and so does
    // "abce".
    if (event.text.size() > 3) first.setText(event.oldText);
    if (event.phase == EditPhase::ended) keyboard.dismiss();
    if (event.phase == EditPhase::submitted) second.remove();
  };
  first.focus();
  for (const char* letter : {"a", "b", "c", "d", "e"}) keyboard.type(letter);
  EXPECT_EQ(first.text(), "abc");

  // The tap ends the first field, whose hook dismisses the keyboard, yet the second must still get
  // the focus.
  tap({500, 900});
  EXPECT_TRUE(second.hasFocus());
  keyboard.press(EditKey::enter);
  EXPECT_FALSE(keyboard.isUp());
  EXPECT_EQ(log.back(), "submitted:");

  first.focus();
  first.setVisible(false);
  // The hidden field must have given up the focus by the end of this one frame.
  advance(kFrameTime);
  EXPECT_EQ(log.back(), "ended:abc");
}

}  // namespace
}  // namespace quibbel::test
