#pragma once
// How many value lines a choice question's section carries: one per choice up to its last, so that the
// j-th line stays choice j's even where a choice before it has no wording. None for a question that is not
// a choice question.
#include "survey/survey.h"

namespace answering {

inline int ValueLines(const survey::Question& question) {
  if (!question.defined() || question.isFreeText()) return 0;
  int last = 0;
  for (int choice = 1; choice <= survey::kChoices; ++choice) {
    if (!question.choice(choice).empty()) last = choice;
  }
  return last;
}

}  // namespace answering
