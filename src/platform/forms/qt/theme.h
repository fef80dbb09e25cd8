#pragma once

// The one look of the program: its colours, its measures and the pieces that several controls draw.

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/forms/control.h"

class QPainter;
class QRect;

namespace rvde::forms::theme {

inline constexpr QColor kWindow{243, 245, 248};
inline constexpr QColor kCard{255, 255, 255};
inline constexpr QColor kBand{233, 237, 243};
inline constexpr QColor kQuietFill{244, 246, 249};
inline constexpr QColor kLine{218, 223, 230};
inline constexpr QColor kBorder{184, 193, 205};
inline constexpr QColor kText{26, 34, 46};
inline constexpr QColor kCaption{72, 84, 101};
inline constexpr QColor kFaint{139, 149, 163};
inline constexpr QColor kAccent{kAccentColour.red, kAccentColour.green, kAccentColour.blue};
// The row in hand of a list, while the list has the focus and while it has not; one pair for every list.
inline constexpr QColor kSelection{207, 226, 255};
inline constexpr QColor kIdleSelection{228, 237, 249};

inline constexpr int kRowHeight = 24;
inline constexpr int kGap = 8;
inline constexpr int kMargin = 12;

/// Installs the style, the palette and the font.
void apply();

QFont font(bool bold = false, int pixels = 13);

/// The font of that name where the computer has it, and otherwise its metric twin, which takes the same room
/// letter by letter: Liberation Sans for Arial and Helvetica, Liberation Serif for Times New Roman,
/// Liberation Mono for Courier New. An empty name leaves the font as it is.
void useFace(QFont& font, std::string_view face);

/// The letters of lists and reports laid out by character.
QFont fixedPitchFont(bool bold = false);

/// A memo box keeps this clear around it, and its text stands this far from its left edge: past the line of
/// its frame and the text's own margin.
constexpr int kMemoMargin = 3;
constexpr int kMemoTextInset = 1 + 4;
int textWidth(const QString& text, const QFont& font = theme::font());

/// Room for that many characters of mixed capitals and digits.
int charactersWide(int count);

QString qt(std::string_view text);
std::string fromQt(const QString& text);
QColor qt(Colour colour);
QColor colourOr(const std::optional<Colour>& colour, const QColor& otherwise);
Qt::Alignment qt(Align align);

/// "[F4]  Login" as its key and its words.
struct KeyedCaption {
  QString key;
  QString words;
};
KeyedCaption splitCaption(std::string_view caption);

void drawPanel(QPainter& painter, const QRect& area, const QColor& fill, const QColor& border, int radius = 4,
               int borderWidth = 1);

/// The frame of anything that is typed in or picked from.
void drawField(QPainter& painter, const QRect& area, const Control& control, bool enabled);
QColor fieldTextColour(const Control& control, bool enabled);

void drawCheckBox(QPainter& painter, const QRect& area, bool checked, bool enabled);

/// A small arrow head in the middle of `area`.
void drawChevron(QPainter& painter, const QRect& area, bool down, const QColor& colour);

int keyCapWidth(const QString& key);
void drawKeyCap(QPainter& painter, const QRect& area, const QString& key, const QColor& text,
                const QColor& fill);

}  // namespace rvde::forms::theme
