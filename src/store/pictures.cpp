/*
 * Carries the four picture choices from the installation to a form and back. The constructor takes
 * copies with their scaling and border brought into range. Saving puts all four into one buffered
 * row, commits it, and only then changes the installation in memory, so a refused path or a failed
 * commit leaves the run with its old pictures.
 */
#include "store/pictures.h"

#include "session/image_fields.h"
#include "session/session.h"

namespace rvde {
namespace {

// A stretch of 0 or 3 becomes 2, and a border of 2 becomes 0; mode and name pass unchanged.
ImageChoice inRange(ImageChoice image) {
  if (image.stretch != 1) image.stretch = 2;
  if (image.border != 1) image.border = 0;
  return image;
}

bool putImage(const Session& session, Row& configuration, const ImageFields& fields,
              const ImageChoice& image) {
  // These change only the buffered row; nothing reaches the disk before the caller commits.
  configuration.set(fields.mode, image.mode);
  configuration.set(fields.stretch, image.stretch);
  configuration.set(fields.border, image.border);
  // Mends: a path longer than the field's 254 characters, or with a character the field cannot hold, would be
  // stored cut or changed and name another file, or none; it is refused, and nothing of the form is saved.
  if (storePath(session.installation(), configuration, fields.file, image.name)) return true;
  session.prompts().tell(
      "Picture and Logo Selections",
      "This file name is too long, or has characters that cannot be stored:\r\r" + textOfPath(image.name),
      Icon::Warning);
  return false;
}

}  // namespace

PictureChoices::PictureChoices(const Installation& installation)
    : homePicture(inRange(installation.ghomescreenpic)),
      homeLogo(inRange(installation.ghomescreenlogo)),
      orderLogo(inRange(installation.gorderlogo)),
      smallOrderLogo(inRange(installation.gsmallorderlogo)) {}

bool savePictures(Session& session, const PictureChoices& choices) {
  Installation& installation = session.installation();
  Table table = Table::open(installation.guserkes, {.buffered = true, .clock = &session.clock()});
  const std::optional<Row> first = table.rows().first();
  // A configuration without live rows gets its first one here.
  Row configuration = first ? *first : table.append();
  // The first refused path ends the chain, so the user is told of one file at a time, and the
  // return skips the commit.
  if (!putImage(session, configuration, kHomePicture, choices.homePicture) ||
      !putImage(session, configuration, kHomeLogo, choices.homeLogo) ||
      !putImage(session, configuration, kOrderLogo, choices.orderLogo) ||
      !putImage(session, configuration, kSmallOrderLogo, choices.smallOrderLogo)) {
    return false;
  }
  if (const CommitResult stored = table.commit(); !stored) throw stored.failures.front().error;

  installation.ghomescreenpic = choices.homePicture;
  installation.ghomescreenlogo = choices.homeLogo;
  installation.gorderlogo = choices.orderLogo;
  installation.gsmallorderlogo = choices.smallOrderLogo;
  return true;
}

}  // namespace rvde
