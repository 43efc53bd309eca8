/*
 * Holds one constant table of phrases per language and picks one by its code. The tables live as
 * long as the program, so the reference handed out, and the pointers in it, never go stale.
 */
#include "engine/desktop/system_words.h"

namespace quibbel {
namespace {

// Also the fallback for a code without a table. The names must stay in the struct's order, and a
// phrase left out would be a null pointer, so a new field needs a line in all four tables.
constexpr SystemWords kEnglish{
    .ok = "OK",
    .share = "Share",
    .textCopied = "Copied! Paste it wherever you like.",
    .pictureIsAt = "Your picture is saved here:",
    .showFolder = "Open folder",
    .microphone = "Microphone",
    .microphoneHint = "Choose and switch on a microphone in your desktop's sound settings.",
    .adMark = "Ad",
    .adHeadline = "Placeholder ad",
    .adExplanation = "Nothing is for sale here. Enjoy a short break!",
    .watchToEarn = "Watch to the end for your reward",
    .rewardEarned = "Reward earned!",
    .skip = "Skip",
    .close = "Close",
};

constexpr SystemWords kChinese{
    .ok = "好的",
    .share = "分享",
    .textCopied = "已复制，快去粘贴给朋友吧！",
    .pictureIsAt = "图片保存在：",
    .showFolder = "打开文件夹",
    .microphone = "麦克风",
    .microphoneHint = "请在系统声音设置中开启麦克风。",
    .adMark = "广告",
    .adHeadline = "示例广告",
    .adExplanation = "这里什么都不卖，休息一下吧！",
    .watchToEarn = "看完即可获得奖励",
    .rewardEarned = "已获得奖励！",
    .skip = "跳过",
    .close = "关闭",
};

constexpr SystemWords kJapanese{
    .ok = "OK",
    .share = "シェア",
    .textCopied = "コピーしました。貼り付けて送ろう！",
    .pictureIsAt = "画像の保存先：",
    .showFolder = "フォルダを開く",
    .microphone = "マイク",
    .microphoneHint = "システムのサウンド設定でマイクを選んでオンにしてください。",
    .adMark = "広告",
    .adHeadline = "サンプル広告",
    .adExplanation = "宣伝はありません。ひと休みしよう！",
    .watchToEarn = "最後まで見ると報酬がもらえます",
    .rewardEarned = "報酬を獲得しました！",
    .skip = "スキップ",
    .close = "閉じる",
};

constexpr SystemWords kGerman{
    .ok = "OK",
    .share = "Teilen",
    .textCopied = "Kopiert! Füge es ein, wo du magst.",
    .pictureIsAt = "Dein Bild liegt hier:",
    .showFolder = "Ordner öffnen",
    .microphone = "Mikrofon",
    .microphoneHint =
        "Wähle in den Toneinstellungen deines Desktops ein Mikrofon und schalte es ein.",
    .adMark = "Anzeige",
    .adHeadline = "Platzhalter-Anzeige",
    .adExplanation = "Hier wird nichts verkauft. Genieß die kurze Pause!",
    .watchToEarn = "Schau bis zum Ende für deine Belohnung",
    .rewardEarned = "Belohnung erhalten!",
    .skip = "Überspringen",
    .close = "Schließen",
};

}  // namespace

// The match is exact: "de" gets German, while "de-AT" and "DE" get English. A new language needs
// both a table above and a line here; with the table alone its players would go on reading
// English.
const SystemWords& systemWords(std::string_view language) {
  if (language == "zh") return kChinese;
  if (language == "ja") return kJapanese;
  if (language == "de") return kGerman;
  return kEnglish;
}

}  // namespace quibbel
