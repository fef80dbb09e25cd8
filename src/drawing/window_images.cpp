/*
 * Draws each line and sub-unit of an order into its own bitmap in a fresh folder, and notes the
 * stored path in the row. The folder kept in the order's output links the two halves: the printing
 * sets it, `saveImage` builds file names from it, and the removal takes it out again.
 * `WindowImages` ties both to a scope.
 */
#include "drawing/window_images.h"

#include <limits>

#include "drawing/window_drawing.h"
#include "platform/os/files.h"
#include "platform/reports/drawing_image.h"
#include "schema/order_fields.h"
#include "session/file_utilities.h"
#include "session/installation.h"
#include "session/open_order.h"
#include "session/order_output.h"

namespace rvde {
namespace {

namespace fs = std::filesystem;

/// Several workstations may share the parent, and each removes its folder whole.
fs::path makeImageFolder(const Session& session, const fs::path& parent) {
  const fs::path within = makeFolder(parent.empty() ? session.installation().gtempdir : fs::absolute(parent));
  while (true) {
    fs::path folder = within / uniqueName(session);
    std::error_code fault;
    // False without a fault means that the name is taken, so the loop asks for another; a real
    // fault ends it.
    if (fs::create_directory(folder, fault)) return folder;
    if (fault) throw FileError(folder, "could not be made");
  }
}

void saveImage(const OpenOrder& order, LineUnit rows) {
  const Session& session = order.session();
  const fs::path file = order.output().gprintdirectory / (uniqueName(session) + ".bmp");
  const std::optional<std::string> stored =
      session.installation().paths().storedText(file, std::numeric_limits<size_t>::max());
  // Thrown before the drawing, so a path that cannot be stored leaves no file behind.
  if (!stored) throw FileError(file, "has a name that an order cannot hold");

  const Drawing picture =
      drawWindow(order.tables(), rows, DrawingStyle::inPrint(), order.group<ModelFilter>());
  saveDrawingImage(picture, {kWindowImagePixels, kWindowImagePixels}, file);
  rows.unit.set(fcaddraw2, *stored);
}

}  // namespace

void printwindowimages(const OpenOrder& order, const fs::path& parent) {
  if (order.number().empty()) return;
  // Set before the first image, so that after a failure midway the removal still knows the folder.
  order.output().gprintdirectory = makeImageFolder(order.session(), parent);
  for (const Row& line : order.lines()) {
    saveImage(order, line);
    if (line[fnumunits] <= 0) continue;
    for (const Row& unit : order.unitsOf(line)) saveImage(order, {line, unit});
  }
}

void deletewindowimages(const OpenOrder& order) {
  // Emptied at once, so a second call finds nothing to do.
  const fs::path folder = std::exchange(order.output().gprintdirectory, {});
  if (folder.empty()) return;
  for (const fs::path& file : filesIn(folder)) deletefile(file);
  std::error_code stillInUse;
  fs::remove(folder, stillInUse);
}

WindowImages::WindowImages(const OpenOrder& order, const fs::path& parent) : order_(order) {
  try {
    printwindowimages(order, parent);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the images made so far are removed
    // here.
    deletewindowimages(order);
    throw;
  }
}

WindowImages::~WindowImages() {
  deletewindowimages(order_);
}

}  // namespace rvde
