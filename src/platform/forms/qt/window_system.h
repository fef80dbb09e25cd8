#pragma once

#include <filesystem>

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/base/prompts.h"
#include "platform/forms/form.h"

class QWidget;

namespace rvde::forms {

class Desktop;

/// Makes the QApplication with our theme, unless there is one. Throws NoDisplay.
void startQt();

/// The main window, and the source of all input, which it hands to the desktop's queue.
class WindowSystem {
 public:
  explicit WindowSystem(Desktop& desktop);
  ~WindowSystem();

  QWidget& mainWindow();
  void showMainWindow();
  void setTitle(const std::string& title);

  /// The main window's title bar, as the desktop is asked to draw it.
  TitleBar mainTitleBar() const;
  void bringForward();

  /// Lets every change of size run its course, so that nothing is painted half arranged.
  void layOut();

  /// Lays out, paints and collects input, without waiting.
  void pump();

  /// Only collects the input that waits, and leaves laying out and painting to the next `pump`, so that the
  /// screen is not painted twice in one event.
  void collectInput();

  /// The same, but sleeps until something happens or the time is up.
  void await(std::optional<long long> milliseconds);

  /// Empty text takes the notice away.
  void showNotice(std::string_view text);

  std::string clipboardText() const;
  void setClipboardText(std::string_view text);

 private:
  class MainWindow;
  class InputFilter;

  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<InputFilter> filter_;
};

/// What stands around a form's body: a card with a title bar, the whole main window, or a window.
class FormFrame {
 public:
  explicit FormFrame(Form& form);
  ~FormFrame();

  /// The form that a widget lies in, if any.
  static Form* formOf(const QWidget* widget);

  QWidget& widget();

  void show();
  void hide();

  /// Brings it in front of the others without giving it the keys.
  void raiseOnly();

  /// Whether it is drawn in front of the other form where the two overlap.
  bool liesOver(const FormFrame& other) const;

  /// Follows the form's caption and size, and the main window's.
  void arrange();

  /// Whether its title bar shows a close box.
  bool showsCloseBox() const;

  /// Its title bar as drawn: by the card for a dialog, by the desktop for a window of its own.
  TitleBar titleBar() const;

 private:
  class Card;
  class Backdrop;

  /// A window of its own, in the middle of the screen that shows the main window.
  void centreOnScreen();

  /// Where the card's top left corner goes in the main window.
  QPoint cornerWithin(const QRect& room, const QSize& size) const;

  Form& form_;
  std::unique_ptr<QWidget> outermost_;
  Card* card_;
};

// Qt's own choosers. Cancel gives nothing.
std::optional<std::filesystem::path> runFileChooser(const FileRequest& request);
std::vector<std::filesystem::path> runFilesChooser(const FileRequest& request);
std::optional<std::filesystem::path> runFolderChooser(const FolderRequest& request);
std::optional<Colour> runColourChooser(Colour preset);

/// The default printer comes first.
std::vector<std::string> installedPrinters();

}  // namespace rvde::forms
