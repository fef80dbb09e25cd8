#pragma once

#include <optional>

#include <QGuiApplication>

namespace rvde {

/// The toolkit has fonts only while it has an application. Where there is none, this is one without a
/// display.
class FontLoan {
 public:
  FontLoan() {
    if (QCoreApplication::instance() == nullptr) application_.emplace(count_, words_);
  }

 private:
  char program_[5] = "rvde";
  char option_[10] = "-platform";
  char platform_[10] = "offscreen";
  char* words_[4] = {program_, option_, platform_, nullptr};
  int count_ = 3;
  std::optional<QGuiApplication> application_;
};

}  // namespace rvde
