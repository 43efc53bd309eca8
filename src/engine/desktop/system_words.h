// The few words that the desktop's own dialogs say, in each display language.
#pragma once

#include <string_view>

namespace quibbel {

struct SystemWords {
  const char* ok;
  const char* share;
  const char* textCopied;
  const char* pictureIsAt;
  const char* showFolder;
  const char* microphone;
  const char* microphoneHint;
  const char* adMark;
  const char* adHeadline;
  const char* adExplanation;
  const char* watchToEarn;
  const char* rewardEarned;
  const char* skip;
  const char* close;
};

/// English for a language that is not known.
const SystemWords& systemWords(std::string_view language);

}  // namespace quibbel
