/*
 * Shows an HtmlBox as a rich text editor and carries changes both ways between the two. update()
 * pulls from the box: first a newly loaded page, then the queued edits, which apply() turns into
 * calls on the editor or changes of character format. Changes in the editor come back through its
 * textChanged signal, and reportBody() hands the box the whole page as HTML. The syncing_ flag
 * keeps a page that is just being loaded from being reported as an edit.
 */
#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>

#include "platform/forms/html_box.h"
#include "platform/forms/qt/theme.h"
#include "platform/forms/qt/view.h"

namespace rvde::forms {
namespace {

using namespace theme;
using Command = HtmlBox::Command;
using Edit = HtmlBox::Edit;

// Red sits in the lowest byte, then green, then blue: 255 gives pure red, and 16711680, which is
// 255 * 65536, pure blue.
QColor colourOf(int colour) {
  return {colour % 256, colour / 256 % 256, colour / 65536 % 256};
}

class HtmlEditor : public QTextEdit {
 public:
  HtmlEditor() {
    setAcceptRichText(true);
    setFrameShape(QFrame::StyledPanel);
    // Leaves right clicks to the parent widget, so that Qt's own editing menu does not come up.
    setContextMenuPolicy(Qt::NoContextMenu);
  }

  QSize sizeHint() const override { return {560, 320}; }
};

class HtmlBoxView : public View {
 public:
  explicit HtmlBoxView(HtmlBox& box) : View(box, new HtmlEditor), box_(box) {
    QObject::connect(&editor(), &QTextEdit::textChanged, [this] {
      // setHtml() emits textChanged as well, which would send the box's own page straight back to
      // it.
      if (!syncing_) reportBody();
    });
  }

  Growth growth() const override { return {Growth::Across::Grows, true}; }
  bool sendKey(KeyStroke stroke) override { return forwardKey(stroke); }

 private:
  HtmlEditor& editor() const { return static_cast<HtmlEditor&>(widget()); }

  void update() override {
    // A load replaces the whole document, so it comes before the edits, which would otherwise go
    // with the old page. A null pointer leaves the text and the cursor alone.
    if (const std::string* loaded = box_.takeLoaded()) {
      syncing_ = true;
      editor().setHtml(qt(*loaded));
      syncing_ = false;
    }
    const std::vector<Edit> edits = box_.takeEdits();
    for (const Edit& edit : edits) apply(edit);
    editor().setReadOnly(box_.isReadOnly());
    // A format set with nothing selected changes no text and so emits no textChanged; this report
    // covers that case too.
    if (!edits.empty()) reportBody();
  }

  void reportBody() {
    // The HTML is made here and captured by value, so the callback carries the page as it stood at
    // this change.
    report([this, page = fromQt(editor().toHtml())] { box_.userEdited(page); });
  }

  void apply(const Edit& edit) {
    QTextCharFormat format;
    switch (edit.kind) {
      case Edit::Kind::Command:
        return run(edit.command);
      case Edit::Kind::FontName:
        format.setFontFamilies(QStringList{qt(edit.text)});
        break;
      case Edit::Kind::FontSize:
        format.setFontPointSize(edit.number);
        break;
      case Edit::Kind::TextColour:
        format.setForeground(colourOf(edit.number));
        break;
      case Edit::Kind::BackgroundColour:
        format.setBackground(colourOf(edit.number));
        break;
      case Edit::Kind::Link:
        return insertLink(edit.text);
      case Edit::Kind::Picture:
        return insertPicture(edit.text, edit.more);
    }
    // Merging touches just the property set above: a new colour leaves the font and size of the
    // selected text as they were.
    editor().mergeCurrentCharFormat(format);
  }

  void run(Command command) {
    switch (command) {
      case Command::Bold:
        return toggle([](QTextCharFormat& f, const QTextCharFormat& now) {
          // Any weight above normal counts as bold, so semi-bold text turns normal rather than
          // heavier.
          f.setFontWeight(now.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        });
      case Command::Italic:
        return toggle(
            [](QTextCharFormat& f, const QTextCharFormat& now) { f.setFontItalic(!now.fontItalic()); });
      case Command::Underline:
        return toggle(
            [](QTextCharFormat& f, const QTextCharFormat& now) { f.setFontUnderline(!now.fontUnderline()); });
      case Command::AlignLeft:
        // Without AlignAbsolute, Qt would swap left and right in a paragraph that runs from right
        // to left.
        return editor().setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
      case Command::AlignCentre:
        return editor().setAlignment(Qt::AlignHCenter);
      case Command::AlignRight:
        return editor().setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
      case Command::Justify:
        return editor().setAlignment(Qt::AlignJustify);
      case Command::Indent:
        return indent(1);
      case Command::Outdent:
        return indent(-1);
      case Command::Bullets:
        return list(QTextListFormat::ListDisc);
      case Command::Numbers:
        return list(QTextListFormat::ListDecimal);
      case Command::HorizontalLine:
        return editor().textCursor().insertHtml(QStringLiteral("<hr />"));
      case Command::RemoveFormatting:
        return removeFormatting();
      case Command::Cut:
        return editor().cut();
      case Command::Copy:
        return editor().copy();
      case Command::Paste:
        return editor().paste();
      case Command::Undo:
        return editor().undo();
      case Command::Redo:
        return editor().redo();
    }
  }

  // The change reads the format at the cursor and writes the opposite into an empty one, so that
  // merging alters this single property over the selection, or for what is typed next.
  template <class Change>
  void toggle(Change change) {
    QTextCharFormat format;
    change(format, editor().currentCharFormat());
    editor().mergeCurrentCharFormat(format);
  }

  void indent(int step) {
    QTextCursor cursor = editor().textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    // Stops at the margin: outdenting a paragraph whose indent is 0 gives max(0, -1), which is 0.
    format.setIndent(std::max(0, format.indent() + step));
    cursor.setBlockFormat(format);
  }

  void list(QTextListFormat::Style style) {
    QTextCursor cursor = editor().textCursor();
    // Asking for the style that the list already has takes the paragraph out of it, as object
    // index -1 ties a block to no list. Another style starts a new list.
    if (QTextList* current = cursor.currentList(); current && current->format().style() == style) {
      QTextBlockFormat plain;
      plain.setObjectIndex(-1);
      return cursor.setBlockFormat(plain);
    }
    cursor.createList(style);
  }

  void removeFormatting() {
    QTextCursor cursor = editor().textCursor();
    cursor.setCharFormat(QTextCharFormat());
    // The cursor's format covers the selected text, this one what is typed next.
    editor().setCurrentCharFormat(QTextCharFormat());
  }

  void insertLink(const std::string& address) {
    QTextCursor cursor = editor().textCursor();
    const QString shown = cursor.hasSelection() ? cursor.selectedText() : qt(address);
    // Replaces the selection, whose text becomes the link's. Escaping keeps a quote or an angle
    // bracket in either part from ending the attribute or opening a tag, and one arg() call for
    // both leaves a "%2" inside the address as it is.
    cursor.insertHtml(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(qt(address).toHtmlEscaped(), shown.toHtmlEscaped()));
  }

  void insertPicture(const std::string& source, const std::string& alternateText) {
    editor().textCursor().insertHtml(QStringLiteral("<img src=\"%1\" alt=\"%2\" />")
                                         .arg(qt(source).toHtmlEscaped(), qt(alternateText).toHtmlEscaped()));
  }

  HtmlBox& box_;
  bool syncing_ = false;
};

}  // namespace

std::unique_ptr<View> HtmlBox::makeView() {
  return std::make_unique<HtmlBoxView>(*this);
}

std::vector<std::string> fontNames() {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) names.push_back(fromQt(family));
  return names;
}

}  // namespace rvde::forms
