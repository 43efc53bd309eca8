/*
 * Checks lookups of interface texts and game words, first in small tables written to a scratch
 * folder, then in the tables shipped beside the program. Lookups follow the language code in the
 * shared config, so a test changes language by assigning it, without loading again. Texts without
 * a translation come back unchanged and may be reported through the fixture's collector.
 */
#include "core/translations.h"

#include <gmock/gmock.h>

#include "engine/assets.h"
#include "engine/base/strings.h"
#include "engine/base/table_file.h"
#include "engine/io/documents.h"
#include "engine/io/preferences.h"
#include "tests/core/fixture.h"

namespace quibbel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TranslationsTest : public CoreTest {
 protected:
  // Text rows hold the key, English, Chinese, Japanese and German; a blank English cell means that
  // the key is itself the English text. Word rows hold the word, its difficulty, a Chinese word
  // and hint, a Japanese word and hint, and a German word without a hint. The two characters \n in
  // a cell are read as a line break.
  translations load() {
    Documents files(folder.path());
    files.write("texts/a.tsv",
                "Play\t\t开始\tプレイ\tSpielen\n"
                " won\\nnow \t\t 赢了\\nVIP \t\t\n"
                "btn_x\tClose\t关闭\t閉じる\tZu\n");
    // Repeats a key of a.tsv with other wording; the tests expect the first file's to win.
    files.write("texts/b.tsv", "Play\t\t玩\t遊ぶ\tLos\n");
    files.write("words.tsv", "bear\teasy\t熊\t会冬眠\tくま\tどうぶつ\tBär\n");
    return translations(config, folder.path());
  }

  translations texts = load();
  std::string& language = config.globals.newLang;
};

TEST_F(TranslationsTest, FindsATextExactlyThenInAnyCaseThenLeavesIt) {
  EXPECT_EQ(texts.find("Play"), "开始");
  EXPECT_EQ(texts.find("PLAY"), "开始");
  EXPECT_EQ(texts.find(" won\nnow "), " 赢了\nVIP ");
  for (const char* text : {"", "开始", "Play ", "No Key"}) EXPECT_EQ(texts.find(text), text);
  EXPECT_EQ(texts.getEnglishWord("开始"), "Play");

  language = "en";
  EXPECT_EQ(texts.find("btn_x"), "Close");
  EXPECT_EQ(texts.find("PLAY"), "Play");
}

TEST_F(TranslationsTest, TranslatesGameWordsBothWays) {
  EXPECT_EQ(texts.getWord("bear"), "熊");
  EXPECT_EQ(texts.getWord("yak"), "yak");
  EXPECT_EQ(texts.getHintMessage("bear"), "会冬眠");
  EXPECT_EQ(texts.getEnglishGameWord("熊"), "bear");
  EXPECT_EQ(texts.getEnglishGameWord("Bär"), "Bär");

  language = "de";
  EXPECT_EQ(texts.getHintMessage("bear"), "not found");
  // Only the case of ASCII letters is ignored: R matches r, but Ä does not match ä.
  EXPECT_EQ(texts.getEnglishGameWord("bäR"), "bear");
  EXPECT_EQ(texts.getEnglishGameWord("BÄR"), "BÄR");
}

TEST_F(TranslationsTest, OnlyASelectableLanguageIsStoredAndAnnounced) {
  std::vector<std::string> announced;
  texts.langSelected.listen([&](const std::string& code) { announced.push_back(code); });
  // The accepted code comes first, so that a later one wrongly taken would replace it in the
  // checks below.
  for (const char* code : {"ja", "zh", "fr", ""}) texts.setCurrentLang(code);
  EXPECT_THAT(announced, ElementsAre("ja"));
  EXPECT_EQ(engine.preferences().get("curLang"), Json("ja"));
  EXPECT_EQ(texts.find("Play"), "プレイ");
}

TEST_F(TranslationsTest, ReportsEnglishWordingButNotNamesNumbersOrTranslatedPieces) {
  for (const char* text : {"Alexandr 赢了\nVIP ", "x3", "12 / 40", "Guest4711", "Game over"}) {
    texts.find(text);
  }
  missing.allow("Alexandrina");
  EXPECT_THAT(missing.take(), ElementsAre("translation \"Game over\""));

  language = "de";
  texts.find(texts.find("Play") + ": Bär");
  EXPECT_THAT(missing.take(), IsEmpty());
  // The row exists but its German cell is blank, which counts as missing; the report writes the
  // line break as \n.
  texts.find(" won\nnow ");
  EXPECT_THAT(missing.take(), ElementsAre("translation \" won\\nnow \""));
}

TEST(ShippedTables, EveryTextHasEveryLanguage) {
  for (const auto& file : std::filesystem::directory_iterator(Assets::besideProgram() / "texts")) {
    for (const TableRow& row : readTableFile(file, 5)) {
      // The size is tested first, so a short row fails without being read past its end. English
      // may stay blank.
      const bool whole = row.size() == 5 && !row[2].empty() && !row[3].empty() && !row[4].empty();
      EXPECT_TRUE(whole) << file.path().filename() << ": " << row[0];
    }
  }
}

TEST_F(CoreTest, EveryShippedWordCanBeGuessedAndNoHintGivesItAway) {
  const translations texts(config, Assets::besideProgram());
  const auto rows = readTableFile(Assets::besideProgram() / "words.tsv", 7);
  std::set<std::string> words;
  for (const TableRow& row : rows) {
    const std::string& word = row[0];
    SCOPED_TRACE(word);
    EXPECT_TRUE(words.insert(word).second);
    EXPECT_EQ(word, lowerCase(word));
    EXPECT_THAT(row[1], testing::AnyOf("easy", "medium", "hard"));
    EXPECT_EQ(std::ranges::count(row, ""), 0);
    for (const char* language : {"zh", "ja", "de"}) {
      config.globals.newLang = language;
      const std::string shown = texts.getWord(word);
      // Fails too when two words share a translation, since the way back can give only one of
      // them.
      EXPECT_EQ(texts.getEnglishGameWord(shown), word);
      EXPECT_THAT(texts.getHintMessage(word), testing::Not(testing::HasSubstr(shown)));
    }
  }
  // Also fails on an empty table, for which the loop would check nothing.
  EXPECT_GE(words.size(), 300U);
}

}  // namespace
}  // namespace quibbel::test
