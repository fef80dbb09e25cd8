#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/os/descriptor.h"

namespace rvde {

/// The claim to be the only running copy of a program in this user's desktop session. It lasts as long as
/// this object, and the operating system drops it when the process ends in any way.
class SingleInstance {
 public:
  /// Nothing when another copy holds the name, in any letter case; that copy has then been asked to come
  /// forward. The lock file lies in `folder`, or where only this user can take it: the user's runtime folder
  /// ($XDG_RUNTIME_DIR), or else a folder of the user's own in the temporary folder, or, where another user
  /// has taken that one's name, the folder rvde in the user's cache folder ($XDG_CACHE_HOME, or .cache in the
  /// user's home), made for this user alone. Where none can be had, the claim is granted, since a second copy
  /// is better than no copy.
  [[nodiscard]] static std::optional<SingleInstance> claim(std::string_view name,
                                                           const std::filesystem::path& folder = {});

  /// For the event loop to watch: it becomes readable when a later copy was refused. Negative when there is
  /// nothing to watch.
  int descriptor() const { return socket_.number(); }

  /// Whether a later copy has asked for this one since the last call. It never waits.
  bool takeRequests();

 private:
  SingleInstance() = default;

  OwnedDescriptor lock_;
  OwnedDescriptor socket_;
};

}  // namespace rvde
