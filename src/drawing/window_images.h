#pragma once

// The pictures of a printed order: one bitmap for each line and each sub-unit, which last for one print run.
//
//     const WindowImages images(order);
//     comprintorder(...);

#include <filesystem>

namespace rvde {

class OpenOrder;

/// Makes a new folder in `parent`, or else in the installation's TEMP folder, and keeps it in the order's
/// `gprintdirectory`. Writes the images there and each one's path into its row's `fcaddraw2`, uncommitted.
/// `PathResolver::resolve` reads those paths. An order without a number gets nothing. Throws FileError when
/// an image cannot be written.
void printwindowimages(const OpenOrder& order, const std::filesystem::path& parent = {});

/// Removes the folder of the order's last run, if there was one. The paths stay in the rows. It never throws.
void deletewindowimages(const OpenOrder& order);

/// The images of an order for as long as this lives. They are removed however the printing ends.
class WindowImages {
 public:
  /// The order must outlive it.
  explicit WindowImages(const OpenOrder& order, const std::filesystem::path& parent = {});
  ~WindowImages();
  WindowImages(const WindowImages&) = delete;
  WindowImages& operator=(const WindowImages&) = delete;

 private:
  const OpenOrder& order_;
};

}  // namespace rvde
