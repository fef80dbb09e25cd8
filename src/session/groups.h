#pragma once

#include <memory>
#include <vector>

namespace rvde {

/// One value of each type asked for, made on first use. It lets a subsystem keep its own values with the
/// Session or the OpenOrder without their headers knowing of it.
class Groups {
 public:
  template <class Group>
  Group& get() {
    for (const Entry& entry : entries_) {
      if (entry.key == &kKeyOf<Group>) return *static_cast<Group*>(entry.group.get());
    }
    const auto group = std::make_shared<Group>();
    entries_.push_back({&kKeyOf<Group>, group});
    return *group;
  }

 private:
  /// Only its address matters, which differs from type to type.
  template <class Group>
  static constexpr char kKeyOf = 0;

  struct Entry {
    const char* key;
    std::shared_ptr<void> group;
  };
  std::vector<Entry> entries_;
};

}  // namespace rvde
