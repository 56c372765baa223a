// The print-list viewer's document: a print list (or a plot-viewer file) read
// whole and laid out as a model of pages and placed blocks, apart from
// painting. Lengths are centimetres; page positions are measured from the
// page's top left corner, block positions (Block::y) from the top of the text
// area.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QVector>

#include <memory>
#include <string>
#include <vector>

namespace oliview {

// A4 portrait and the text area 17 cm wide.
constexpr double kPageWidth = 21.0;
constexpr double kPageHeight = 29.7;
constexpr double kTextLeft = 2.5;  // left edge of the text area on the page
constexpr double kTextWidth = 17.0;
constexpr double kTextTop = 2.8;      // top of the text area, below the page head
constexpr double kTextBottom = 28.2;  // bottom of the text area
constexpr double kTextHeight = kTextBottom - kTextTop;
// Blank space above and below a table or graphics block (the writers tighten
// the space between blocks with moves of -0.4 to -0.9 cm).
constexpr double kBlockPad = 0.3;
// Below a table the space is larger: the table writer moves up 0.4 cm after
// each table, the older forms 0.6 to 0.9 cm.
constexpr double kTablePadBelow = 0.5;
// Below a block of title lines alone (the older caption and table-line forms,
// after which the writer moves up 0.9 and 0.85 cm).
constexpr double kTitlesPadBelow = 0.9;
// A block or reservation that starts a new page takes along what was set
// since the last RESERVE record when it is at most this high (a heading).
constexpr double kKeepWithNext = 3.0;
// At most this many pages are laid out.
constexpr int kMaxPages = 5000;

// Text style of a run.
struct Style {
  bool bold = false;
  bool underline = false;
  bool sub = false;
  bool sup = false;
  QColor colour;  // invalid: the item's colour
};

struct Run {
  QString text;
  Style style;
};

// Anchor of a text at its point.
enum Anchor {
  kLeft = 1,
  kHCenter = 2,
  kRight = 4,
  kTop = 8,
  kVCenter = 16,
  kBottom = 32,
  kBaseline = 64,
};

// One drawn thing on a page, in page centimetres.
struct Item {
  enum Kind { Text, Line, Polygon, Rect, Image, MissingPicture };
  Kind kind = Text;
  QPolygonF points;  // Line: two points; Polygon: the corners; Rect/Image/MissingPicture: top left, bottom right
  // Lines and outlines.
  QColor pen = Qt::black;
  double pen_width = 0.02;  // cm
  QVector<double> dashes;   // dash and gap lengths in cm; empty: solid
  // Fills: a colour, or a hatch pattern when brush is not Qt::SolidPattern.
  QColor fill = Qt::white;
  Qt::BrushStyle brush = Qt::SolidPattern;
  bool outline = false;  // Rect: draw its border too
  // Texts.
  std::vector<Run> runs;
  double font_pt = 9.0;
  bool bold = false;
  double angle = 0.0;  // degrees, counter-clockwise
  int anchor = kLeft | kBaseline;
  // Pictures: the picture of an Image (null for every other kind: a
  // picture of its own in each item made every item dear to make, move and
  // drop, and a page holds hundreds of them).
  std::shared_ptr<const QImage> image;
  QString label;  // the name of a missing picture
};

// A block as the layout placed it.
struct Block {
  enum Kind { Paragraph, Table, Graphic, ContentsTitle };
  Kind kind = Paragraph;
  long line = 0;      // the file's line where the block begins
  int page = 0;       // page of its first row (0-based)
  double y = 0;       // top of its first row, from the top of the text area
  double x = 0;       // left margin in force
  double height = 0;  // height of all its rows
  int last_page = 0;  // page of its last row
  int rows = 0;       // rows placed (a table's repeated heading lines count)
};

struct Bookmark {
  QString title;
  int page = 0;
  double y = 0;
  std::vector<Bookmark> children;
};

// The position caption as the page head sets it: its lines, each within the
// room left of "Seite n", and the size they are set in.
struct CaptionLines {
  std::vector<QString> lines;
  double font_pt = 0;
};

struct Page {
  int number = 1;
  QString caption;  // the position caption of the page head
  // The caption's lines, shared by the pages of one caption (null: the head
  // sets them from the caption when it is drawn).
  std::shared_ptr<const CaptionLines> caption_lines;
  double width = kPageWidth;
  double height = kPageHeight;
  bool head = true;  // draw the page head
  std::vector<Item> items;
};

struct Message {
  long line = 0;
  QString text;
};

struct Document {
  QString title;  // the window label
  QString path;   // the file read; empty for bytes
  std::vector<Page> pages;
  std::vector<Block> blocks;
  std::vector<Bookmark> bookmarks;
  std::vector<Message> messages;
  // The pictures shown as labelled boxes, each with its line and the reason
  // (not found, no regular file, too large, unreadable); they do not make
  // the file damaged.
  std::vector<Message> pictures_left_out;
  bool unreadable = false;
  // 0 complete, 1 damaged (what was read is laid out), 2 unreadable.
  int status() const { return unreadable ? 2 : messages.empty() ? 0 : 1; }
};

// Reads and lays out the file. The picture folder holds the pictures named by
// "%FONT%\name"; no other file is ever opened.
Document load_file(const QString& path, const QString& picture_folder);
// The same for what the viewer says of the file (messages, status, the
// pictures left out): its pages are laid out but keep nothing drawn, so that
// a list of thousands of pages is checked in little memory. The file is named
// by the bytes of its name, as given (a name that is no UTF-8 text too).
Document check_file(const std::string& path, const QString& picture_folder);

// A print list laid out page by page as it is asked for: the file is read
// at once, its pages are set when a caller needs them (a viewer shows the
// first page at once and lays out the rest while it waits for input). The
// pages laid out stay where they are; the document grows at its end.
class PagedLayout {
 public:
  ~PagedLayout();
  // The file as load_file reads it; a file that cannot be read (or a
  // plot-viewer file) gives a layout that is finished already.
  static std::unique_ptr<PagedLayout> open_file(const QString& path, const QString& picture_folder);
  // A document laid out already.
  static std::unique_ptr<PagedLayout> of_document(Document doc);
  // Lays out until the page of that index is complete (or the file ends);
  // true while more remains.
  bool lay_out_to(int page);
  // Lays out for about the given time; true while more remains.
  bool lay_out_for(int milliseconds);
  void lay_out_all();
  bool finished() const;
  // What is laid out so far; the whole document once finished.
  const Document& document() const;

 private:
  PagedLayout();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
// The same on the file's bytes (LF or CRLF line ends).
Document load_bytes(const std::string& bytes, const QString& picture_folder);

// Print-list text (code page 437 with the print fonts' symbol bytes) as the
// viewer shows it: the glyph table of print-list-layout.md, byte by byte.
QString glyphs(const std::string& bytes);
// A print-list text as it prints, without its styles: escapes and inline
// graphics dropped, literal escapes as their characters (a title, a
// bookmark).
QString plain_text(const std::string& bytes);
// The runs of a print-list text with its escapes applied; inline graphics
// and tab escapes are dropped (the layout handles them where they matter).
std::vector<Run> styled_runs(const std::string& bytes);

// The page head. The caption stands at the left in bold font 7, "Seite n"
// at the right, both on the baseline kHeadBaseline, a rule at kHeadRule under
// both. A caption too long for the room left of the widest page number
// wraps at its blanks into lines above that baseline, a word longer than the
// room broken; a caption of more than kCaptionLines lines is set smaller so
// that it takes no more height than they would, at least kLeastCaptionPoints
// (a caption longer even then, which no list of the program makes, ends
// with "…" on its last line). Nothing of it runs into "Seite n" or past the
// text area.
constexpr double kHeadBaseline = 1.7;  // cm from the top of the page
constexpr double kHeadRule = 1.9;
constexpr int kCaptionLines = 3;
constexpr double kLeastCaptionPoints = 5.0;
constexpr double kCaptionGap = 0.5;  // cm between the caption and "Seite n"
// The lines of a caption; the room of each is the text area less the widest
// "Seite n" (of page kMaxPages) and the gap.
std::shared_ptr<const CaptionLines> caption_lines(const QString& caption);
// The texts of a page's head (its caption lines and "Seite n"), in page cm.
std::vector<Item> page_head(const Page& page);

// Font size in points of a print-list font number (characters per line at the
// full text width: 106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165).
double font_points(int font);
// Line height in cm of a font size.
double line_height(double pt);
// Line height in cm of a print-list font number: 1.185 times its size, but
// 0.286 cm for the small print of font 3, as the writers count its lines
// (footnotes, framed note lists in small print).
double font_line_height(int font);
// The print font ("Arial" is Liberation Sans) in a size of points.
QFont print_font(double pt, bool bold);
// Width in cm of runs set in the given size (Liberation Sans).
double text_width(const std::vector<Run>& runs, double pt, bool bold);
// Width in cm of a text item as it prints: its runs in its size and weight,
// without the blanks at its end (a row's last blank may stand past the
// margin).
double printed_width(const Item& text);

// The colour of a colour index 0..64 and its brush (indexes 56..64 are hatch
// patterns); an index outside gives black.
QColor palette_colour(int index);
Qt::BrushStyle palette_brush(int index);

}  // namespace oliview
