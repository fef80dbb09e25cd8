/*
 * Answers a rule's prompts from what the test arranged beforehand, and writes each one down for
 * the test to read afterwards. Progress windows are small objects that write straight into the
 * vectors of the RecordedPrompts that opened them, so it must outlive them.
 */
#include "support/recorded_prompts.h"

#include <gtest/gtest.h>

namespace rvde {
namespace {

// Step names, messages and tags share one list, in the order they came; only the bars go to a list
// of their own.
class RecordedProgress : public Progress {
 public:
  RecordedProgress(std::vector<std::string>& steps, std::vector<std::pair<int, Decimal>>& bars)
      : steps_(steps), bars_(bars) {}
  void show(std::string_view step, int, int) override { steps_.emplace_back(step); }
  void setBar(int which, Decimal value) override { bars_.emplace_back(which, value); }
  void setMessage(int, std::string_view text) override { steps_.emplace_back(text); }
  void setTag(int, std::string_view text) override { steps_.emplace_back(text); }

 private:
  std::vector<std::string>& steps_;
  std::vector<std::pair<int, Decimal>>& bars_;
};

}  // namespace

std::vector<std::string> RecordedPrompts::titles() const {
  std::vector<std::string> titles;
  for (const Message& message : messages) titles.push_back(message.title);
  return titles;
}

Answer RecordedPrompts::show(const Message& message) {
  messages.push_back(message);
  // Grows together with `messages`, so the entry at an index is the notice that stood behind the
  // message at that index.
  noticesBehindMessages.push_back(shownNotice);
  if (screen != nullptr) return screen->show(message);
  if (message.choices == Choices::Ok) return Answer::Ok;
  // ADD_FAILURE lets the test run on, so the rule still needs an answer: it gets the declining
  // one, No or Cancel.
  if (answers.empty()) {
    ADD_FAILURE() << "Unexpected question \"" << message.title << "\": " << message.text;
    return message.choices == Choices::YesNo ? Answer::No : Answer::Cancel;
  }
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::unique_ptr<Progress> RecordedPrompts::startProgress(std::string_view title) {
  progressTitles.emplace_back(title);
  return std::make_unique<RecordedProgress>(progressSteps, progressBars);
}

std::unique_ptr<Progress> RecordedPrompts::startProgress(std::string_view title, const ProgressLayout&) {
  progressTitles.emplace_back(title);
  return std::make_unique<RecordedProgress>(progressSteps, progressBars);
}

}  // namespace rvde
