/*
 * Answers with the folder path that RVDE_SAMPLE_DIR fixes at build time.
 */
#include "sample/text_table.h"

namespace rvde::sample {

std::filesystem::path sampleFolder() {
  return RVDE_SAMPLE_DIR;
}

}  // namespace rvde::sample
