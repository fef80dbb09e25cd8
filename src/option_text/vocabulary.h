#pragma once

// The form of the vocabulary that the four texts share. Its tables lie beside the decisions that use them.
//
// The words are exact to the blank, misspellings included: dealers and the plant compare today's papers with
// earlier ones of the same order.

#include <span>
#include <string_view>

namespace rvde::option_text {

/// The four texts, in the order of a Phrase's columns.
enum class Wording {
  /// Printed orders and invoices: `comwinoptl`.
  Document,
  /// The plant's status view: `comwinopts`.
  Plant,
  /// Beside the drawing, an item a line: `comoewinopts`.
  Summary,
  /// Beside the drawing, as one sentence: `comoewinoptl`.
  Sentence,
};

/// In a column of a Phrase: as the document has it. Columns left off at the end are the same too.
inline constexpr const char* kSame = nullptr;

/// One thing in the words of each text. "" says nothing, and "{}" stands for a value.
struct Phrase {
  const char* document;
  const char* plant = kSame;
  const char* summary = kSame;
  const char* sentence = kSame;

  constexpr std::string_view in(Wording wording) const {
    const char* const columns[] = {document, plant, summary, sentence};
    const char* words = columns[static_cast<int>(wording)];
    return words == kSame ? document : words;
  }
};

/// A list of codes that is not the same for every text.
using CodeList = Phrase;

/// What an option code means.
struct Term {
  std::string_view code;
  Phrase phrase;
};

using Terms = std::span<const Term>;

/// The phrase of exactly that code, letter case included.
constexpr const Phrase* phraseOf(Terms terms, std::string_view code) {
  for (const Term& term : terms) {
    if (term.code == code) return &term.phrase;
  }
  return nullptr;
}

}  // namespace rvde::option_text
