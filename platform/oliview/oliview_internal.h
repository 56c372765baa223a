// Inside the viewer's loader: the reader and layout state of one file.
#pragma once

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHash>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "oliview_doc.h"
#include "text_lines.h"

namespace oliview {

// A row of a block: items relative to the row's top left corner.
struct Row {
  double height = 0;
  std::vector<Item> items;
  bool heading = false;  // a table's heading line, repeated after a page break
};

struct ParaFormat {
  unsigned long flags = 0;
  int font = 7;
  double space = 0;
  std::vector<double> tabs;
  double tab_interval = 1.25;
};

// A graphics block read into one row: its size is the window's.
struct Graphic {
  double width = 0, height = 0;
  Row row;
  std::vector<std::string> titles[2];
  bool ok = false;  // the header was read
};

// The runs of the printed characters of the bytes from..to of a text, styled
// by every escape before them (the runs of the text up to `to` less those of
// the text up to `from`).
std::vector<Run> styled_runs(const std::string& t, std::size_t from, std::size_t to);

// Widths of runs as text_width gives them, each text measured once in each
// size and weight (a long list sets the same words on every page, and
// measuring a text shapes it).
class TextWidths {
 public:
  // Width in cm of the run set in the given size.
  double operator()(const Run& run, double pt, bool bold) { return points(run, pt, bold) / 72.0 * 2.54; }
  // The same in points.
  qreal points(const Run& run, double pt, bool bold);

 private:
  struct Font {
    QFontMetricsF metrics;
    QHash<QString, qreal> widths;  // in points
  };
  std::map<std::pair<double, bool>, Font> fonts_;
};

// How many leading characters of a run fit in a room of that width (cm) set
// in the given size: the most that do, 0 when not even the first does (a
// word longer than its line is broken there). A character and the low half
// of its surrogate pair stay together.
int characters_within(TextWidths& widths, const Run& run, double pt, bool bold, double room);

// The text without the blanks and tabs at either end, and its words
// between blanks and tabs.
std::string trim(const std::string& s);
std::vector<std::string> tokens(const std::string& s);
std::optional<double> number(const std::string& t);
std::optional<long> integer(const std::string& t);
bool integer_at(const std::vector<std::string>& t, std::size_t i, long& out);
// The lines of the file's bytes (LF or CRLF), held compactly; a line is
// read at most kLongestLine bytes long (the writers' lines have at most a
// few hundred).
constexpr std::size_t kLongestLine = 64 * 1024;
platform::TextLines split_lines(std::string bytes);
// The message on the lines that were cut, empty when none was.
QString cut_lines_message(const platform::TextLines& lines);
// The file of a picture name in the picture folder (any letter case), or
// empty when there is none or the name is not a plain file name.
QString picture_file(const QString& folder, const std::string& name);

Document load_plot_viewer_file(std::string bytes);

class Loader {
 public:
  Loader(std::string bytes, const QString& pictures, int depth);
  Document run();
  // Lays out on from where the last call stopped: until page `page` is
  // complete (the layout has gone on to a later page), the clock (when
  // given) reaches `until_ms`, or the file ends. True while more remains.
  bool advance(int page, const QElapsedTimer* clock = nullptr, qint64 until_ms = 0);
  // What is laid out so far; the whole document once advance returned false.
  const Document& document() const { return doc_; }
  bool finished() const { return finished_; }
  void set_origin(const QString& title, const QString& path) {
    doc_.title = title;
    doc_.path = path;
  }
  // Lays out for the messages alone: the pages keep no items.
  void keep_no_items() { keep_items_ = false; }
  // Reads the graphics block that starts at the current line (used for the
  // pictures, whose files hold one block).
  Graphic read_graphic();

 private:
  struct Store {
    bool set = false;
    int page = 0;
    double y = 0;
    // The blank space above the first block placed after the STORE (a table
    // or graphics block has kBlockPad, a paragraph none), and whether that
    // block is still to come.
    double pad = 0;
    bool awaiting_block = false;
  };

  void message(long line, const QString& text);
  Page& page(int index);
  void new_page();
  // A new page for a block or a reservation that does not fit: what was set
  // since the last RESERVE record of at least kKeepWithNext (a heading,
  // which reserves its room before it) goes along when it is at most that
  // high and stands below other text.
  void new_page_keeping_with_next();
  void mark_keep_with_next();
  void note_low();
  // Sets the row's items on the page at the current place.
  void put_row(Row row);
  void place(Block::Kind kind, long line, std::vector<Row> rows, bool keep, bool repeat_heading);
  double width() const;
  // Rows of text that the pages left can hold at most.
  std::size_t rows_left_room() const;

  void record(const std::string& line);
  void bookmark(int code, const std::string* text);
  void contents();
  void table();
  void graphic_block();
  void paragraph_section();
  bool format(ParaFormat& f);
  void skip_to_end_of_section();
  bool take(std::string& line);

  bool inline_graphic(const std::string& inner, double w, double h, std::vector<Item>& items);
  bool cut_graphics(std::string& text, std::vector<std::string>& graphics);
  std::vector<Row> text_rows(std::string text, int font, bool bold, double w, const std::vector<double>& tabs,
                             double tab_interval, long line);
  Row grid_row(std::string text, const std::vector<double>& bounds, bool heading, double w, long line);
  void picture(const std::string& name, QPointF at, double width, double height, Row& row, long line);
  // Decodes a picture within the pixel budgets (see oliview_graphic.cpp);
  // a null image with the reason when it is not shown.
  QImage decode_picture(const QByteArray& bytes, double width, double height, QString& why);
  void picture_left_out(const std::string& name, long line, const QString& why);
  bool hex_bytes(QByteArray& data, long& bad_line);

  platform::TextLines lines_;
  std::size_t pos_ = 0;
  QString pictures_;
  int depth_ = 0;
  Document doc_;
  TextWidths widths_;
  // Pixels of the pictures decoded so far, counted over the pictures inside
  // pictures too (a picture's loader counts into its parent's).
  qint64 own_pixels_ = 0;
  qint64* pixels_kept_ = &own_pixels_;
  // Items made by the graphics so far, counted the same way; once they reach
  // the document's bound nothing more is drawn (items_cut_: this loader left
  // something out for it).
  qint64 own_items_ = 0;
  qint64* items_kept_ = &own_items_;
  bool items_cut_ = false;

  int page_ = 0;
  double y_ = 0;
  double left_ = 0, right_ = 0;
  unsigned flags_ = 896;
  unsigned long conversion_ = 0;  // CONVERSION record: bit 0x1 sets table titles as running text
  std::vector<std::pair<double, double>> margin_stack_;
  Store stores_[10];
  // Blank space that the next block gets above it in place of its own: after
  // a RESTORE, the space above the block that followed the STORE, so that
  // the text set after the RESTORE stands level with it (a frame drawn around
  // a note list); negative: none pending.
  double restored_pad_ = -1;
  // Blank space below a block that the foot of the page cut off, and where
  // the block ended (page and y): a backward MOVE right after it takes back
  // space the block was given only in part (a table's 0.5 cm below, of which
  // "MOVE 1 -0.4" takes most), not the block's own last line.
  struct CutPad {
    double cut = 0;
    int page = -1;
    double y = 0;
  } cut_pad_;
  // What was set since the last RESERVE record: where it began.
  struct KeepMark {
    bool set = false;
    int page = 0;
    double y = 0;
    std::size_t items = 0, blocks = 0, bookmarks = 0;
  };
  KeepMark keep_mark_;
  // The place of every bookmark in the contents tree, in the order made.
  std::vector<std::vector<std::size_t>> bookmark_paths_;
  int low_page_ = 0;
  double low_y_ = 0;
  QString caption_;
  std::shared_ptr<const CaptionLines> caption_lines_;
  std::vector<std::size_t> open_groups_;
  bool stopped_ = false;
  bool keep_items_ = true;
  bool took_ = false;                                             // the last take() read a line
  bool started_ = false, finished_ = false, recognised_ = false;  // the layout by advance()
};

Row spacer(double h);

}  // namespace oliview
