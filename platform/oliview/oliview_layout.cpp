// Reading a print list and laying it out on A4 pages.
//
// The file is read whole, split into lines (LF or CRLF), and walked from top
// to bottom: layout records change the writing position, margins and flags;
// blocks (tables, graphics, paragraph sections) become rows that are placed at
// the writing position. Anything the viewer cannot read becomes a message
// naming the line; what was read is laid out all the same.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "codepage.h"
#include "olitable.h"
#include "oliview_doc.h"
#include "oliview_internal.h"
#include "print_list_text.h"
#include "safe_file.h"
#include "veskgrft.h"

namespace oliview {

namespace {

constexpr double kEps = 1e-6;
constexpr double kMaxCoordinate = 1e5;                  // cm; larger values come from damaged files only
constexpr double kTableCharWidth = kTextWidth / 106.0;  // tables are measured in characters of font 7
constexpr double kLeastWrapWidth = 3.0;                 // cm between the margins below which no line wraps
constexpr double kPaperEdge = 0.5;                      // cm that an unwrapped line keeps from the paper's edge
constexpr double kLeastRowHeight = 0.2;  // cm; no line of text is lower (165 characters to the line: 0.244)

bool starts_with(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

}  // namespace

std::string trim(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

std::vector<std::string> tokens(const std::string& s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i >= s.size()) break;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

std::optional<double> number(const std::string& t) {
  double v = 0;
  const char* b = t.data();
  const char* e = b + t.size();
  if (b < e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long> integer(const std::string& t) {
  long v = 0;
  const char* b = t.data();
  const char* e = b + t.size();
  if (b < e && *b == '+') ++b;
  int base = 10;
  if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) {
    b += 2;
    base = 16;
  }
  auto [p, ec] = std::from_chars(b, e, v, base);
  if (ec != std::errc() || p != e) return std::nullopt;
  return v;
}

bool integer_at(const std::vector<std::string>& t, std::size_t i, long& out) {
  if (i >= t.size()) return false;
  const auto v = integer(t[i]);
  if (!v) return false;
  out = *v;
  return true;
}

platform::TextLines split_lines(std::string bytes) { return platform::TextLines(std::move(bytes), kLongestLine); }

QString cut_lines_message(const platform::TextLines& lines) {
  if (lines.cut_lines() == 0) return {};
  const QString text = QStringLiteral("Die Zeile ist l\u00E4nger als %1 KB; ihr Rest").arg(kLongestLine / 1024);
  return lines.cut_lines() == 1 ? text + QStringLiteral(" wird nicht gezeigt.")
                                : text + QStringLiteral(
                                             " und der Rest von %1 weiteren so langen Zeilen wird nicht "
                                             "gezeigt.")
                                             .arg(lines.cut_lines() - 1);
}

// Pictures ----------------------------------------------------------------------------------

QString picture_file(const QString& folder, const std::string& raw_name) {
  // Only a plain file name is looked up, in the picture folder itself,
  // whatever its letter case; a name with a folder part, "..", or bytes that
  // cannot be part of a name is not followed. A FIFO or a device is found
  // too (and refused by the reader as no regular file).
  const QString name = QString::fromLatin1(raw_name.data(), static_cast<int>(raw_name.size())).trimmed();
  if (name.isEmpty() || folder.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == ".." ||
      name.contains(QChar(0)))
    return {};
  QDir dir(folder);
  for (const QString& entry : dir.entryList(QDir::Files | QDir::System))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return {};
}

// Laying out ------------------------------------------------------------------------------

Loader::Loader(std::string bytes, const QString& pictures, int depth)
    : lines_(split_lines(std::move(bytes))), pictures_(pictures), depth_(depth) {}

void Loader::message(long line, const QString& text) {
  if (doc_.messages.size() >= 1000) return;  // enough to find the fault
  doc_.messages.push_back({line, QStringLiteral("Zeile %1: %2").arg(line).arg(text)});
}

Page& Loader::page(int index) {
  while (static_cast<int>(doc_.pages.size()) <= index) {
    Page p;
    p.number = static_cast<int>(doc_.pages.size()) + 1;
    p.caption = caption_;
    p.caption_lines = caption_lines_;
    // Room for as many items as the page before holds: a page of a long
    // list is filled like the one before it, without growing step by step.
    if (!doc_.pages.empty()) p.items.reserve(doc_.pages.back().items.size());
    doc_.pages.push_back(std::move(p));
  }
  return doc_.pages[static_cast<std::size_t>(index)];
}

void Loader::new_page() {
  if (page_ + 1 >= kMaxPages) {
    if (!stopped_)
      message(static_cast<long>(pos_) + 1,
              QStringLiteral("Mehr als %1 Seiten: der Rest wird nicht gezeigt.").arg(kMaxPages));
    stopped_ = true;
    return;
  }
  ++page_;
  y_ = 0;
  page(page_);
  note_low();
}

void Loader::mark_keep_with_next() {
  keep_mark_ = {true, page_, y_, page(page_).items.size(), doc_.blocks.size(), bookmark_paths_.size()};
}

void Loader::new_page_keeping_with_next() {
  const KeepMark m = keep_mark_;
  keep_mark_.set = false;
  const double moved = y_ - m.y;
  const int from = page_;
  new_page();
  if (!m.set || m.page != from || m.y <= kEps || moved <= kEps || moved > kKeepWithNext + kEps || stopped_ ||
      page_ == from)
    return;
  // The heading (and what else was set since the reservation before it)
  // moves from the foot of the old page to the top of the new one.
  Page& old_page = doc_.pages[static_cast<std::size_t>(from)];
  Page& next_page = doc_.pages[static_cast<std::size_t>(page_)];
  for (std::size_t i = m.items; i < old_page.items.size(); ++i) {
    Item it = std::move(old_page.items[i]);
    it.points.translate(0, -m.y);
    next_page.items.push_back(std::move(it));
  }
  old_page.items.resize(m.items);
  for (std::size_t i = m.blocks; i < doc_.blocks.size(); ++i) {
    Block& b = doc_.blocks[i];
    if (b.page == from) b.page = page_, b.y -= m.y;
    if (b.last_page == from) b.last_page = page_;
  }
  for (std::size_t i = m.bookmarks; i < bookmark_paths_.size(); ++i) {
    std::vector<Bookmark>* level = &doc_.bookmarks;
    Bookmark* bm = nullptr;
    for (std::size_t k : bookmark_paths_[i]) {
      bm = &(*level)[k];
      level = &bm->children;
    }
    if (bm && bm->page == from) bm->page = page_, bm->y -= m.y;
  }
  y_ = moved;
  note_low();
}

void Loader::note_low() {
  if (page_ > low_page_ || (page_ == low_page_ && y_ > low_y_)) {
    low_page_ = page_;
    low_y_ = y_;
  }
}

void Loader::put_row(Row row) {
  Page& p = page(page_);
  if (!keep_items_) return;
  const double dx = kTextLeft + left_, dy = kTextTop + y_;
  for (Item& it : row.items) {
    it.points.translate(dx, dy);
    p.items.push_back(std::move(it));
  }
}

void Loader::place(Block::Kind kind, long line, std::vector<Row> rows, bool keep, bool repeat_heading) {
  if (stopped_) return;
  // The blank space above the block: tables and graphics blocks begin with
  // it (it collapses at the top of a page). The first block after a RESTORE
  // gets the space that the first block after the STORE got, in place of its
  // own, so that both stand level (the lines of a framed note list and their
  // frame).
  const bool own_pad = (kind == Block::Table || kind == Block::Graphic) && !rows.empty() && rows[0].items.empty();
  if (restored_pad_ >= 0) {
    if (own_pad)
      rows[0] = spacer(restored_pad_);
    else
      rows.insert(rows.begin(), spacer(restored_pad_));
    restored_pad_ = -1;
  }
  double total = 0;
  for (const Row& r : rows) total += r.height;
  if (keep && total <= kTextHeight + kEps && y_ + total > kTextHeight + kEps && y_ > kEps) new_page_keeping_with_next();
  const double pad = !rows.empty() && rows[0].items.empty() && y_ > kEps ? rows[0].height : 0.0;
  for (Store& st : stores_)
    if (st.awaiting_block) {
      st.pad = pad;
      st.awaiting_block = false;
    }
  Block b;
  b.kind = kind;
  b.line = line;
  b.x = left_;
  b.height = total;
  bool first = true;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row& r = rows[i];
    if (stopped_) break;
    if (r.items.empty()) {
      // Blank space: it collapses at the top of a page and never starts one.
      if (y_ > kEps) {
        const double wanted = y_ + r.height;
        y_ = std::min(wanted, std::max(y_, kTextHeight));
        cut_pad_ = {wanted - y_, page_, y_};
      }
      continue;
    }
    // The heading lines of a table stand on one background: they begin a
    // page together.
    double need = r.height;
    if (r.heading && (i == 0 || !rows[i - 1].heading))
      for (std::size_t k = i + 1; k < rows.size() && rows[k].heading; ++k) need += rows[k].height;
    if (y_ + need > kTextHeight + kEps && y_ > kEps) {
      new_page();
      if (stopped_) break;
      if (repeat_heading && !r.heading)
        for (const Row& h : rows)
          if (h.heading) {
            put_row(h);
            y_ += h.height;
            ++b.rows;
          }
    }
    if (first) {
      b.page = page_;
      b.y = y_;
      first = false;
    }
    // A heading line is set again after each page break: it stays; any other
    // row goes onto the page as it is.
    if (r.heading)
      put_row(r);
    else
      put_row(std::move(r));
    y_ += r.height;
    ++b.rows;
    note_low();
  }
  b.last_page = page_;
  if (!first) doc_.blocks.push_back(b);
}

double Loader::width() const { return std::max(1.0, kTextWidth - left_ - right_); }

// Records ---------------------------------------------------------------------------------

void Loader::record(const std::string& line) {
  const long no = static_cast<long>(pos_) + 1;
  std::string head = line;
  std::string text;
  bool has_text = false;
  const std::size_t open = line.find('\xAE');
  if (open != std::string::npos) {
    head = line.substr(0, open);
    const std::size_t close = line.find('\xAF', open + 1);
    if (close == std::string::npos) {
      message(no, QStringLiteral("Der Text des Satzes ist nicht mit \u00BB abgeschlossen."));
      text = line.substr(open + 1);
    } else {
      text = line.substr(open + 1, close - open - 1);
    }
    has_text = true;
  }
  const auto t = tokens(head);
  const std::string name = t.size() > 1 ? t[1] : "";
  auto num = [&](std::size_t i) -> std::optional<double> {
    if (i >= t.size()) return std::nullopt;
    return number(t[i]);
  };
  auto bad = [&] { message(no, QStringLiteral("Der Satz \"%1\" ist unlesbar.").arg(glyphs(line))); };

  if (name == "FLAGS") {
    auto f = t.size() == 3 ? integer(t[2]) : std::nullopt;
    if (!f || *f < 0 || *f > 0xFFFFFFFFL) return bad();
    flags_ = static_cast<unsigned>(*f);
  } else if (name == "PAGE") {
    if (t.size() != 3 || !integer(t[2])) return bad();
  } else if (name == "MOVE") {
    long m = 0;
    auto cm = num(3);
    if (t.size() != 4 || !integer_at(t, 2, m) || !cm || std::fabs(*cm) > kMaxCoordinate) return bad();
    if (m == 1) {
      // A step back right after a block whose blank space below was cut at
      // the foot of the page goes back from where that space would have
      // ended.
      if (*cm < 0 && cut_pad_.cut > 0 && cut_pad_.page == page_ && std::fabs(cut_pad_.y - y_) <= kEps)
        y_ += cut_pad_.cut;
      cut_pad_ = {};
      y_ += *cm;
      if (y_ < 0) y_ = 0;
      if (y_ > kTextHeight + kEps) new_page();
      note_low();
    } else if (m == 4) {
      keep_mark_.set = false;
      page_ = low_page_;
      y_ = std::max(0.0, low_y_ + *cm);
      page(page_);
      if (y_ > kTextHeight + kEps) new_page();
      note_low();
    }
  } else if (name == "MARGINS") {
    long m = 0;
    auto l = num(3), r = num(4);
    if (t.size() != 5 || !integer_at(t, 2, m) || !l || !r || *l < -kTextWidth || *l > 2 * kTextWidth ||
        *r < -kTextWidth || *r > 2 * kTextWidth)
      return bad();
    // Mode 1; 0x10001 is mode 1 for the right-hand table of a pair.
    if (m == 1 || m == 0x10001) {
      left_ = *l;
      right_ = *r;
    }
  } else if (name == "RESERVE") {
    auto cm = t.size() == 3 ? num(2) : std::nullopt;
    if (!cm) return bad();
    if (kTextHeight - y_ < *cm - kEps && y_ > kEps) new_page_keeping_with_next();
    // The room of a heading (3 cm) or of a drawing: what follows keeps with
    // the next block. Smaller reservations (footnotes) keep nothing.
    if (*cm >= kKeepWithNext - kEps)
      mark_keep_with_next();
    else
      keep_mark_.set = false;
  } else if (name == "BOOKMARK") {
    auto c = t.size() == 3 ? integer(t[2]) : std::nullopt;
    if (!c) return bad();
    bookmark(static_cast<int>(*c), has_text ? &text : nullptr);
  } else if (name == "STORE" || name == "RESTORE") {
    auto s = t.size() == 3 ? integer(t[2]) : std::nullopt;
    if (!s || *s < 0 || *s > 9) return bad();
    Store& st = stores_[*s];
    keep_mark_.set = false;  // two columns: nothing moves along
    if (name == "STORE") {
      st = {true, page_, y_, 0.0, true};
      low_page_ = page_;
      low_y_ = y_;
    } else if (st.set) {
      page_ = st.page;
      y_ = st.y;
      restored_pad_ = st.awaiting_block ? -1.0 : st.pad;
    }
  } else if (name == "PUSH_MARGINS") {
    if (margin_stack_.size() < 1000) margin_stack_.push_back({left_, right_});
  } else if (name == "POP_MARGINS") {
    if (margin_stack_.empty()) {
      left_ = right_ = 0;
    } else {
      left_ = margin_stack_.back().first;
      right_ = margin_stack_.back().second;
      margin_stack_.pop_back();
    }
  } else if (name == "CONVERSION") {
    long c = 0;
    if (t.size() != 3 || !integer_at(t, 2, c) || c < 0) return bad();
    conversion_ = static_cast<unsigned long>(c);
  } else if (name == "RESET_MAX_MARGIN") {
  } else {
    message(no, QStringLiteral("Unbekannter Satz \"%1\".").arg(glyphs(line)));
  }
}

void Loader::bookmark(int code, const std::string* text) {
  // The title without its escapes.
  const QString title = text ? plain_text(*text).simplified() : QString();
  std::vector<Bookmark>* level = &doc_.bookmarks;
  for (std::size_t i : open_groups_) level = &(*level)[i].children;
  if (code == 16 || code == 0 || code == 1) {
    if (level->size() >= 100000) return;
    level->push_back({title, page_, y_, {}});
    std::vector<std::size_t> path = open_groups_;
    path.push_back(level->size() - 1);
    bookmark_paths_.push_back(std::move(path));
    if (code == 16 && open_groups_.size() < 100) open_groups_.push_back(level->size() - 1);
  } else if (code == 17) {
    if (!open_groups_.empty()) open_groups_.pop_back();
  }
}

void Loader::contents() {
  // "#CONTENTS" and its title lines: the first one is the position caption
  // of the page head.
  ++pos_;
  bool first = true;
  while (pos_ < lines_.size() && starts_with(lines_[pos_], " ")) {
    if (first) {
      caption_ = plain_text(lines_[pos_].substr(1)).trimmed();
      // Its lines are set once, for every page of this caption.
      caption_lines_ = caption_lines(caption_);
      page(page_).caption = caption_;
      page(page_).caption_lines = caption_lines_;
      first = false;
    }
    ++pos_;
  }
}

// Text rows ---------------------------------------------------------------------------------

// Inline graphic inside a text line: "ÎL w x1 x2 y1 y2" a line, "ÎR code x1 x2 y1 y2" a box.
// x runs over the width of the line (-1: all of it), y over its height from
// its top (0 top, 1 bottom). False when the escape cannot be read.
bool Loader::inline_graphic(const std::string& inner, double w, double h, std::vector<Item>& items) {
  const std::string s = trim(inner);
  if (s.empty()) return false;
  if (s[0] == 'C') return true;  // text colour: a style, see styled_runs
  if (static_cast<unsigned char>(s[0]) != 0xCE || s.size() < 2) return false;
  const auto t = tokens(s.substr(2));
  if (t.size() != 5) return false;
  std::optional<double> v[5];
  for (int i = 0; i < 5; ++i)
    if (!(v[i] = number(t[static_cast<std::size_t>(i)]))) return false;
  const bool whole = *v[1] < 0 || *v[2] < 0;
  const double x1 = whole ? 0 : std::clamp(*v[1], 0.0, 1.0) * w;
  const double x2 = whole ? w : std::clamp(*v[2], 0.0, 1.0) * w;
  if (s[1] == 'L') {
    const double y1 = std::clamp(*v[3], 0.0, 1.0) * h, y2 = std::clamp(*v[4], 0.0, 1.0) * h;
    Item it;
    it.kind = Item::Line;
    it.points = QPolygonF(QVector<QPointF>{QPointF(x1, y1), QPointF(x2, y2)});
    it.pen_width = std::max(0.01, std::min(*v[0], 0.1));
    items.push_back(it);
    return true;
  }
  if (s[1] == 'R') {
    long code = static_cast<long>(*v[0]);
    if (code >= 3840) code -= 3840;
    const bool full = *v[3] < 0 || *v[4] < 0;
    const double y1 = full ? 0 : std::clamp(std::min(*v[3], *v[4]), 0.0, 1.0) * h;
    const double y2 = full ? h : std::clamp(std::max(*v[3], *v[4]), 0.0, 1.0) * h;
    Item it;
    it.kind = Item::Rect;
    it.points = QPolygonF(QVector<QPointF>{QPointF(x1, y1), QPointF(x2, y2)});
    it.fill = palette_colour(static_cast<int>(code));
    it.brush = palette_brush(static_cast<int>(code));
    items.insert(items.begin(), it);  // behind the text of the line
    return true;
  }
  return false;
}

// Splits a text line at its inline graphics; each graphic's text (without
// "Î{" and "}") goes to graphics, the rest stays. False when a "Î{" has no
// closing brace (the rest of the line is then dropped).
bool Loader::cut_graphics(std::string& text, std::vector<std::string>& graphics) {
  std::string out;
  bool ok = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) == 0xCE && i + 1 < text.size() && text[i + 1] == '{') {
      const std::size_t end = text.find('}', i + 2);
      if (end == std::string::npos) {
        ok = false;
        break;
      }
      const std::string inner = text.substr(i + 2, end - i - 2);
      if (!inner.empty() && inner[0] == 'C')
        out += text.substr(i, end - i + 1);  // the colour stays in the text
      else
        graphics.push_back(inner);
      i = end;
      continue;
    }
    out.push_back(text[i]);
  }
  text = out;
  return ok;
}

// A line of running text, wrapped at the width; Ît jumps to the next tab stop.
std::vector<Row> Loader::text_rows(std::string text, int font, bool bold, double w, const std::vector<double>& tabs,
                                   double tab_interval, long line) {
  const double pt = font_points(font);
  std::vector<std::string> graphics;
  if (!cut_graphics(text, graphics))
    message(line, QStringLiteral("Eine eingebettete Grafik \"\u2568{\" ist nicht mit \"}\" abgeschlossen."));
  const double h = font_line_height(font);
  // Between margins narrower than this the writer places a line on purpose
  // (the version line of a module ends right of the text area, the "!!"
  // mark stands at its right edge): such a line is set unwrapped.
  const bool wrap = w >= kLeastWrapWidth;
  std::vector<Row> rows(1);
  rows[0].height = h;
  // Pieces: runs split at tabs and at blanks.
  Item cur;
  double x = 0, cur_x = 0;
  auto flush = [&] {
    if (!cur.runs.empty()) {
      cur.kind = Item::Text;
      cur.font_pt = pt;
      cur.bold = bold;
      cur.anchor = kLeft | kBaseline;
      cur.points = QPolygonF(QVector<QPointF>{QPointF(cur_x, h * 0.78)});
      rows.back().items.push_back(std::move(cur));
    }
    cur = Item();
    cur_x = x;
  };
  auto new_row = [&] {
    flush();
    rows.push_back(Row{h, {}, false});
    x = cur_x = 0;
  };
  // Split at tab escapes first.
  std::vector<std::string> parts;
  {
    std::string p;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (static_cast<unsigned char>(text[i]) == 0xCE && i + 1 < text.size() && text[i + 1] == 't') {
        parts.push_back(p);
        p.clear();
        ++i;
        continue;
      }
      p.push_back(text[i]);
    }
    parts.push_back(p);
  }
  // Escapes carry over from part to part: each part is styled with the
  // text before it (the parts one after the other, without their tabs).
  std::string joined;
  for (const std::string& p : parts) joined += p;
  std::size_t part_start = 0;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) {
      flush();
      double next = -1;
      for (double t : tabs)
        if (t > x + kEps) {
          next = t;
          break;
        }
      if (next < 0) next = (std::floor(x / tab_interval + kEps) + 1) * tab_interval;
      x = cur_x = next;
    }
    const std::vector<Run> mine = styled_runs(joined, part_start, part_start + parts[k].size());
    part_start += parts[k].size();
    auto put = [&](Run word) {
      const double ww = widths_(word, pt, bold);
      if (!cur.runs.empty() && cur.runs.back().style.bold == word.style.bold &&
          cur.runs.back().style.underline == word.style.underline && cur.runs.back().style.sub == word.style.sub &&
          cur.runs.back().style.sup == word.style.sup && cur.runs.back().style.colour == word.style.colour)
        cur.runs.back().text += word.text;
      else
        cur.runs.push_back(std::move(word));
      x += ww;
    };
    // Words: each run is split after blanks, and a word that does not fit
    // starts a new row. A word longer than a whole row (a name typed without
    // a blank) is broken: it begins in the rest of the row and goes on in the
    // rows below, none past the right margin.
    for (const Run& r : mine) {
      int i = 0;
      while (i < r.text.size()) {
        int j = i;
        while (j < r.text.size() && r.text[j] != ' ') ++j;
        const int word_end = j;
        while (j < r.text.size() && r.text[j] == ' ') ++j;
        Run word{r.text.mid(i, j - i), r.style};
        const double trimmed = widths_(Run{word.text.trimmed(), word.style}, pt, bold);
        if (wrap && x + trimmed > w + kEps) {
          if (trimmed <= w + kEps || word_end == i) {
            if (x > kEps) new_row();
          } else {
            int n = characters_within(widths_, Run{r.text.mid(i, word_end - i), r.style}, pt, bold, w - x);
            if (n == 0 && x > kEps) {
              new_row();
              continue;
            }
            if (n == 0) n = r.text[i].isHighSurrogate() && i + 1 < word_end ? 2 : 1;
            put(Run{r.text.mid(i, n), r.style});
            new_row();
            i += n;
            continue;
          }
        }
        put(std::move(word));
        i = j;
      }
    }
  }
  flush();
  if (!wrap) {
    // Unwrapped, the line may run into the page margin, but not off the paper.
    const double excess = kTextLeft + left_ + x - (kPageWidth - kPaperEdge);
    if (excess > 0)
      for (Item& it : rows.back().items) it.points.translate(-std::min(excess, kTextLeft + left_), 0);
  }
  for (const std::string& g : graphics)
    if (!inline_graphic(g, w, h, rows.back().items))
      message(line, QStringLiteral("Die eingebettete Grafik \"%1\" ist unlesbar.").arg(glyphs(g)));
  return rows;
}

namespace {

// The leading runs of a table cell that make a number: characters of normal
// size that are digits, signs, points, commas, an exponent or the infinity
// sign, with at least one digit or infinity sign, followed by nothing but
// raised or lowered characters (a footnote marker). 0 when the cell is text
// ("1.35(Lf1+Lf2)", "n.e.", "---", "4 Ø 16").
std::size_t number_runs(const std::vector<Run>& runs) {
  std::size_t n = 0;
  bool digit = false;
  for (; n < runs.size() && !runs[n].style.sub && !runs[n].style.sup; ++n)
    for (const QChar c : runs[n].text) {
      if (c.isDigit() || c == QChar(0x221E)) {
        digit = true;
      } else if (!(c == '+' || c == '-' || c == '.' || c == ',' || (digit && (c == 'e' || c == 'E')))) {
        return 0;
      }
    }
  if (!digit) return 0;
  for (std::size_t k = n; k < runs.size(); ++k)
    if (!runs[k].style.sub && !runs[k].style.sup) return 0;
  return n;
}

}  // namespace

// A table line set in the character grid of its columns: each group of
// characters (split at two or more blanks and at the column boundaries)
// stands where its characters stand; numbers end where their last digit
// stands, headings are centred on their characters, other texts begin where
// their first character stands.
Row Loader::grid_row(std::string text, const std::vector<double>& bounds, bool heading, double w, long line) {
  std::vector<std::string> graphics;
  if (!cut_graphics(text, graphics))
    message(line, QStringLiteral("Eine eingebettete Grafik \"\u2568{\" ist nicht mit \"}\" abgeschlossen."));
  const double pt = font_points(7);
  const double h = line_height(pt);
  Row row{h, {}, heading};
  // Printed characters with their column and the escapes before them.
  struct Cell {
    int col;
    std::size_t from, to;  // byte range in text
  };
  std::vector<Cell> groups;
  int col = 0;
  int blanks = 0;
  std::size_t bi = 0;  // next boundary
  std::size_t start = std::string::npos;
  int start_col = 0;
  auto close_group = [&](std::size_t at) {
    if (start != std::string::npos) groups.push_back({start_col, start, at});
    start = std::string::npos;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A literal escape is one printed character: it takes one column.
    const std::size_t character = i;
    if (printlist::literal_at(text, i) >= 0) {
      i += printlist::kLiteralLength - 1;
      c = 'x';
    } else if (c == printlist::kEscape) {
      // An escape pair, or a text colour "Î{C ...}" up to its brace: no column.
      if (i + 1 < text.size() && text[i + 1] == '{') {
        const std::size_t end = text.find('}', i + 2);
        i = end == std::string::npos ? text.size() : end;
      } else {
        ++i;
      }
      continue;
    }
    while (bi < bounds.size() && col >= bounds[bi] - kEps) {
      // A column boundary ends the group before it.
      std::size_t at = character;
      // Escapes directly before the boundary belong to the next cell.
      while (at >= 2 && static_cast<unsigned char>(text[at - 2]) == 0xCE) at -= 2;
      close_group(at);
      ++bi;
    }
    if (c == ' ') {
      ++blanks;
      if (blanks >= 2) close_group(character - 1);
    } else {
      if (start == std::string::npos) {
        // The group begins with the escapes right before its first character.
        std::size_t s = character;
        while (s >= 2 && static_cast<unsigned char>(text[s - 2]) == 0xCE) s -= 2;
        start = s;
        start_col = col;
      }
      blanks = 0;
    }
    ++col;
  }
  close_group(text.size());
  row.items.reserve(groups.size() + graphics.size());
  // Escapes before a group stay in force: each group is styled with the whole
  // text before it.
  for (const Cell& g : groups) {
    std::vector<Run> mine = styled_runs(text, g.from, g.to);
    // Trailing blanks do not print.
    while (!mine.empty()) {
      QString& s = mine.back().text;
      while (s.endsWith(' ')) s.chop(1);
      if (!s.isEmpty()) break;
      mine.pop_back();
    }
    if (mine.empty()) continue;
    int printed = 0;
    for (const Run& r : mine) printed += r.text.size();
    Item it;
    it.kind = Item::Text;
    it.runs = mine;
    it.font_pt = pt;
    it.bold = heading;
    const double base = h * 0.78;
    const std::size_t number = heading ? 0 : number_runs(mine);
    if (heading) {
      // Centred on its characters, but within the table: a bold heading
      // wider than its characters ("Last" over a column of three digits, a
      // long heading of the first column) reached past the text area.
      double wide = 0;
      for (const Run& r : mine) wide += widths_(r, pt, true);
      const double centre = (g.col + printed / 2.0) * kTableCharWidth;
      if (centre - wide / 2 < 0) {
        it.anchor = kLeft | kBaseline;
        it.points = QPolygonF(QVector<QPointF>{QPointF(0, base)});
      } else if (centre + wide / 2 > w && wide <= w) {
        it.anchor = kRight | kBaseline;
        it.points = QPolygonF(QVector<QPointF>{QPointF(w, base)});
      } else {
        it.anchor = kHCenter | kBaseline;
        it.points = QPolygonF(QVector<QPointF>{QPointF(centre, base)});
      }
    } else if (number > 0) {
      // The number ends where its last digit stands; a raised or lowered
      // marker after it (a footnote) follows from there.
      int digits = 0;
      for (std::size_t k = 0; k < number; ++k) digits += mine[k].text.size();
      const double end = (g.col + digits) * kTableCharWidth;
      it.runs.assign(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(number));
      it.anchor = kRight | kBaseline;
      it.points = QPolygonF(QVector<QPointF>{QPointF(end, base)});
      if (number < mine.size()) {
        Item marker = it;
        marker.runs.assign(mine.begin() + static_cast<std::ptrdiff_t>(number), mine.end());
        marker.anchor = kLeft | kBaseline;
        row.items.push_back(std::move(marker));
      }
    } else {
      it.anchor = kLeft | kBaseline;
      it.points = QPolygonF(QVector<QPointF>{QPointF(g.col * kTableCharWidth, base)});
    }
    row.items.push_back(std::move(it));
  }
  for (const std::string& g : graphics)
    if (!inline_graphic(g, w, h, row.items))
      message(line, QStringLiteral("Die eingebettete Grafik \"%1\" ist unlesbar.").arg(glyphs(g)));
  return row;
}

Row spacer(double h) { return Row{std::max(0.0, h), {}, false}; }

// Tables ------------------------------------------------------------------------------------

void Loader::table() {
  const long no = static_cast<long>(pos_) + 1;
  // No more body lines are kept than the pages left can show: a table of
  // millions of short lines would otherwise take memory by the file's size.
  OLI_TABLE* t = platform::read_oli_table(lines_, pos_, 1, rows_left_room());
  if (!t) {  // cannot happen: the line is "#SHOWTABLE"
    ++pos_;
    return;
  }
  if (!t->complete) doc_.messages.push_back({t->error_line, glyphs(t->message)});
  if (t->rows_left_out > 0)
    message(no, QStringLiteral("Die Tabelle hat mehr Zeilen, als auf %1 Seiten passen: %2 Zeilen werden nicht gezeigt.")
                    .arg(kMaxPages)
                    .arg(t->rows_left_out));
  const double w = width();
  std::vector<Row> rows;
  rows.push_back(spacer(kBlockPad));
  // Titles in the fonts of their groups; under conversion bit 0x1 each title
  // line is a plain line of running text.
  const int title_font[3] = {5, 4, 3};
  const bool plain = conversion_ & 0x1;
  for (int g = 0; g < 3; ++g)
    for (const std::string& s : t->titles[g]) {
      auto r = text_rows(s, plain ? 7 : title_font[g], !plain && g < 2, w, {}, 1.25, no);
      rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    }
  if (t->kind == OLI_TABLE_TEXT) {
    for (const std::string& s : t->rows) {
      auto r = text_rows(s, 7, false, w, {}, 1.25, no);
      rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    }
  } else if (t->kind == OLI_TABLE_COLUMNS) {
    // The header on a light background, repeated after a page break.
    double table_w = 0;
    for (const auto* set : {&t->headings, &t->units, &t->rows})
      for (const std::string& s : *set) table_w = std::max(table_w, 0.0 + MT_String_Length(s.c_str()));
    table_w = std::min(table_w * kTableCharWidth, w);
    int colours[OLI_TABLE_COLOUR_COUNT];
    getOLITableColours(colours, OLI_TABLE_COLOUR_COUNT);
    const QColor head_bg(colours[1] & 0xFF, (colours[1] >> 8) & 0xFF, (colours[1] >> 16) & 0xFF);
    std::vector<Row> head;
    for (std::size_t i = 0; i < t->headings.size(); ++i) {
      std::string s = t->headings[i];
      if (i == 0 && t->headings.size() == 2) {
        // The line of group headings leaves out the columns before the first
        // group text and ends with the table: it is set from the right.
        const int missing = MT_String_Length(t->headings[1].c_str()) - MT_String_Length(s.c_str());
        if (missing > 0) s.insert(0, static_cast<std::size_t>(missing), ' ');
      }
      head.push_back(grid_row(s, t->boundaries, true, table_w, no));
    }
    for (const std::string& s : t->units) head.push_back(grid_row(s, t->boundaries, true, table_w, no));
    if (!head.empty()) {
      // One background under all heading lines, drawn before their texts:
      // a lowered index reaches into the line below it (the y of f_y,d), and
      // a background of that line's own covered it (f_y,d read f_v,d).
      double head_h = 0;
      for (const Row& r : head) head_h += r.height;
      Item bg;
      bg.kind = Item::Rect;
      bg.points = QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(table_w, head_h)});
      bg.fill = head_bg;
      head.front().items.insert(head.front().items.begin(), bg);
      Item rule;
      rule.kind = Item::Line;
      rule.points = QPolygonF(QVector<QPointF>{QPointF(0, head.back().height), QPointF(table_w, head.back().height)});
      head.back().items.push_back(rule);
      rows.insert(rows.end(), std::make_move_iterator(head.begin()), std::make_move_iterator(head.end()));
    }
    for (const std::string& s : t->rows) rows.push_back(grid_row(s, t->boundaries, false, table_w, no));
  }
  rows.push_back(spacer(t->kind == OLI_TABLE_TITLES ? kTitlesPadBelow : kTablePadBelow));
  place(Block::Table, no, std::move(rows), flags_ & 0x100, flags_ & 0x200);
  deleteOLITable(t);
}

// Paragraph sections --------------------------------------------------------------------------

bool Loader::take(std::string& line) {
  took_ = pos_ < lines_.size() && !platform::is_print_list_keyword_line(lines_[pos_]);
  if (took_) line = lines_[pos_++];
  return took_;
}

// Reads a format body up to its end mark "-1". False when it is damaged (a
// message names the line).
bool Loader::format(ParaFormat& f) {
  std::string line;
  auto fail = [&](const QString& what) {
    // The line read last, or the one missing after it.
    message(static_cast<long>(pos_) + (took_ ? 0 : 1), what);
    return false;
  };
  if (!take(line)) return fail(QStringLiteral("Der Absatzbereich bricht ab."));
  auto flags = integer(trim(line));
  if (!flags || *flags < 0) return fail(QStringLiteral("Das Formatwort des Absatzes ist unlesbar."));
  f.flags = static_cast<unsigned long>(*flags);
  if (f.flags & 0x3) return fail(QStringLiteral("Ein Absatzformat mit eigenen Zeilen kann nicht gelesen werden."));
  if (!take(line)) return fail(QStringLiteral("Der Absatzbereich bricht ab."));
  auto font = integer(trim(line));
  if (!font) return fail(QStringLiteral("Die Schriftnummer des Absatzes ist unlesbar."));
  f.font = static_cast<int>(*font);
  auto pair = [&](double& v) {
    std::string l;
    if (!take(l)) return false;
    auto tk = tokens(l);
    if (tk.size() != 2 || !integer(tk[0])) return false;
    auto n = number(tk[1]);
    if (!n || std::fabs(*n) > kMaxCoordinate) return false;
    v = *n;
    return true;
  };
  if (f.flags & 0x10 && !pair(f.space)) return fail(QStringLiteral("Der Abstand vor dem Absatz ist unlesbar."));
  if (f.flags & 0x20) {
    std::string l;
    if (!take(l) || tokens(l).size() != 4) return fail(QStringLiteral("Das Längenpaar des Absatzes ist unlesbar."));
  }
  f.tabs.clear();
  f.tab_interval = 1.25;
  if (f.flags & 0x40) {
    std::string l;
    if (!take(l)) return fail(QStringLiteral("Der Absatzbereich bricht ab."));
    auto tk = tokens(l);
    auto kind = tk.empty() ? std::nullopt : integer(tk[0]);
    if (kind && *kind == 2 && tk.size() == 1) {
      double v = 0;
      if (!pair(v) || v <= 0) return fail(QStringLiteral("Der Tabulatorabstand ist unlesbar."));
      f.tab_interval = v;
    } else {
      auto count = tk.size() == 2 ? integer(tk[1]) : std::nullopt;
      if (!kind || !count || *count < 0 || *count > 100)
        return fail(QStringLiteral("Die Tabulatorliste ist unlesbar."));
      for (long i = 0; i < *count; ++i) {
        double v = 0;
        if (!pair(v)) return fail(QStringLiteral("Ein Tabulator ist unlesbar."));
        f.tabs.push_back(v);
      }
      std::sort(f.tabs.begin(), f.tabs.end());
    }
  }
  if (f.flags & 0x400) {
    std::string l;
    if (!take(l) || !number(trim(l))) return fail(QStringLiteral("Der Faktor des Absatzes ist unlesbar."));
  }
  if (f.flags & 0x800) {
    double v = 0;
    if (!pair(v)) return fail(QStringLiteral("Die Länge des Absatzes ist unlesbar."));
  }
  if (f.flags & 0x200) {
    std::string l;
    if (!take(l) || tokens(l).size() != 2) return fail(QStringLiteral("Die Zahlen des Absatzes sind unlesbar."));
  }
  if (!take(line) || trim(line) != "-1") return fail(QStringLiteral("Die Endmarke \"-1\" des Absatzformats fehlt."));
  return true;
}

std::size_t Loader::rows_left_room() const {
  return static_cast<std::size_t>(kMaxPages - page_) *
         static_cast<std::size_t>(std::ceil(kTextHeight / kLeastRowHeight));
}

void Loader::paragraph_section() {
  ++pos_;  // "#SHOWPARA"
  ParaFormat f;
  if (!format(f)) return skip_to_end_of_section();
  double space = f.space;
  for (;;) {
    const long first_line = static_cast<long>(pos_) + 1;
    const bool bold = f.font == 4 || f.font == 5;
    std::vector<Row> rows;
    if (space > 0) rows.push_back(spacer(space));
    std::string line;
    bool ended = false;
    // No more rows are kept than the pages left can show; the lines beyond
    // are read past and counted.
    const std::size_t room = rows_left_room();
    long left_out = 0;
    while (take(line)) {
      if (line == "#END_OF_TEXT") {
        ended = true;
        break;
      }
      if (rows.size() >= room) {
        ++left_out;
        continue;
      }
      const std::string text = starts_with(line, " ") ? line.substr(1) : line;
      auto r = text_rows(text, f.font, bold, width(), f.tabs, f.tab_interval, static_cast<long>(pos_));
      rows.insert(rows.end(), std::make_move_iterator(r.begin()), std::make_move_iterator(r.end()));
    }
    if (left_out > 0)
      message(first_line, QStringLiteral("Der Absatz hat mehr Zeilen, als auf %1 Seiten passen: %2 Zeilen werden "
                                         "nicht gezeigt.")
                              .arg(kMaxPages)
                              .arg(left_out));
    place(Block::Paragraph, first_line, std::move(rows), flags_ & 0x100, false);
    if (!ended) {
      message(static_cast<long>(pos_) + 1, QStringLiteral("Der Absatzbereich bricht ab, \"#END_OF_TEXT\" fehlt."));
      return;
    }
    if (!take(line)) {
      message(static_cast<long>(pos_) + 1, QStringLiteral("Der Absatzbereich bricht ab."));
      return;
    }
    auto word = integer(trim(line));
    if (!word || *word < 0) {
      message(static_cast<long>(pos_), QStringLiteral("Das Endwort des Absatzes ist unlesbar."));
      return skip_to_end_of_section();
    }
    space = 0;
    if (*word & 0x1000) {
      if (!take(line)) {
        message(static_cast<long>(pos_) + 1, QStringLiteral("Der Absatzbereich bricht ab."));
        return;
      }
      auto tk = tokens(line);
      auto v = tk.size() == 2 && integer(tk[0]) ? number(tk[1]) : std::nullopt;
      if (!v || std::fabs(*v) > kMaxCoordinate) {
        message(static_cast<long>(pos_), QStringLiteral("Der Abstand nach dem Absatz ist unlesbar."));
        return skip_to_end_of_section();
      }
      space = *v;
    }
    if (*word & 0x4) {
      if (!format(f)) return skip_to_end_of_section();
      space += f.space;
      continue;
    }
    // The section ends: the space before the next paragraph is set now.
    if (space > 0) {
      y_ += space;
      if (y_ > kTextHeight + kEps) new_page();
    }
    if (!take(line) || trim(line) != "-1") {
      message(static_cast<long>(pos_), QStringLiteral("Die Endmarke \"-1\" des Absatzbereichs fehlt."));
      if (pos_ > 0 && trim(line) != "-1") --pos_;
    }
    return;
  }
}

void Loader::skip_to_end_of_section() {
  // After a damaged format: the section's lines up to its closing end mark
  // are passed over (they cannot be set without their format).
  std::string line;
  while (take(line)) {
    if (trim(line) == "#END_OF_TEXT") {
      std::string w;
      if (!take(w)) return;
      auto word = integer(trim(w));
      if (word && !(*word & 0x4)) {
        if (*word & 0x1000) take(w);
        take(w);
        return;
      }
    }
  }
}

// The whole file --------------------------------------------------------------------------------

Document Loader::run() {
  while (advance(std::numeric_limits<int>::max())) {
  }
  return std::move(doc_);
}

bool Loader::advance(int until_page, const QElapsedTimer* clock, qint64 until_ms) {
  if (finished_) return false;
  if (!started_) {
    page(0);
    if (lines_.cut_lines() > 0) message(static_cast<long>(lines_.first_cut_line()) + 1, cut_lines_message(lines_));
    started_ = true;
  }
  bool laid_out = false;
  while (pos_ < lines_.size() && !stopped_) {
    // Each block or record is laid out whole; between them the layout may
    // stop and go on later (after one at least when the clock stops it).
    if (page_ > until_page || (clock && laid_out && clock->elapsed() >= until_ms)) return true;
    laid_out = true;
    const std::string& line = lines_[pos_];
    const long no = static_cast<long>(pos_) + 1;
    if (trim(line).empty()) {
      ++pos_;
      continue;
    }
    if (starts_with(line, "#LAYOUT ") || line == "#LAYOUT") {
      recognised_ = true;
      record(line);
      ++pos_;
    } else if (line == "#SHOWTABLE") {
      recognised_ = true;
      table();
    } else if (line == "#SHOWGRAFIC") {
      recognised_ = true;
      graphic_block();
    } else if (line == "#SHOWPARA") {
      recognised_ = true;
      paragraph_section();
    } else if (line == "#NEWPAGE") {
      recognised_ = true;
      // A page that holds nothing yet is the new page already.
      if (y_ > kEps || !page(page_).items.empty()) new_page();
      ++pos_;
    } else if (line == "#CONTENTS") {
      recognised_ = true;
      contents();
    } else if (trim(line) == "#END_OF_TEXT") {
      // An end mark with no block open (the annex's EC 5 report closes its
      // last table twice when table 5 stood first): nothing to end.
      ++pos_;
    } else {
      message(no, starts_with(line, "#")
                      ? QStringLiteral("Unbekannter Block \"%1\".").arg(glyphs(line.substr(0, 40)))
                      : QStringLiteral("Eine Zeile au\u00DFerhalb jedes Blocks wird \u00FCbergangen."));
      ++pos_;
    }
  }
  if (!recognised_) {
    doc_.unreadable = true;
    if (doc_.messages.empty())
      message(1, lines_.empty() ? QStringLiteral("Die Datei ist leer.")
                                : QStringLiteral("Die Datei ist keine Druckliste."));
  }
  finished_ = true;
  return false;
}

// Entry points --------------------------------------------------------------------------------

namespace {

// A print list names a block or a record among its first lines; these many
// lines that are not blank are looked at.
constexpr int kRecognitionLines = 100;
// The largest file read.
constexpr qint64 kMaxBytes = 256LL << 20;

// Whether one of the first lines of the bytes that are not blank starts a
// block or record of the print list. Nothing is kept: a file of nothing but
// line feeds is passed over without a line in memory.
bool names_a_block_early(const std::string& bytes) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  int seen = 0;
  while (p < end && seen < kRecognitionLines) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* stop = nl ? nl : end;
    if (stop > p && stop[-1] == '\r') --stop;
    // Blank: blanks and tabs only. A keyword is known by the line's first
    // bytes, so that a long line is never copied.
    if (std::find_if(p, stop, [](char c) { return c != ' ' && c != '\t'; }) != stop) {
      if (platform::is_print_list_keyword_line(std::string(p, std::min<std::size_t>(stop - p, 32)))) return true;
      ++seen;
    }
    p = nl ? nl + 1 : end;
  }
  return false;
}

// A file that is no print list: one empty page and the message.
Document unreadable(const QString& text) {
  Document d;
  d.unreadable = true;
  d.pages.emplace_back();
  d.messages.push_back({1, QStringLiteral("Zeile 1: %1").arg(text)});
  return d;
}

Document load_owned(std::string bytes, const QString& picture_folder, bool keep_items = true) {
  if (starts_with(bytes, "vesk-Vistrome")) return load_plot_viewer_file(std::move(bytes));
  if (bytes.empty()) return unreadable(QStringLiteral("Die Datei ist leer."));
  if (!names_a_block_early(bytes)) return unreadable(QStringLiteral("Die Datei ist keine Druckliste."));
  Loader l(std::move(bytes), picture_folder, 0);
  if (!keep_items) l.keep_no_items();
  return l.run();
}

// Reads the file named by the bytes of its name whole into bytes; false with
// the document that says why when it cannot be read.
bool read_named_file(const std::string& name, std::string& bytes, Document& failed) {
  const QString path = QFile::decodeName(QByteArray::fromStdString(name));
  auto fail = [&](const QString& text) {
    failed.unreadable = true;
    failed.messages.push_back({0, text.arg(path)});
    return false;
  };
  // Opened without waiting for the writer of a FIFO, read only when it is a
  // regular file.
  int error = 0;
  const int fd = platform::open_descriptor_for_reading(name, &error);
  if (fd < 0 && error == platform::kNotRegularFile)
    return fail(QStringLiteral("Die Datei \"%1\" ist keine gew\u00F6hnliche Datei."));
  QFile f;
  if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (fd >= 0) ::close(fd);
    return fail(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden."));
  }
  // Read in pieces up to one byte beyond the limit: a device or a pipe
  // tells no size and may never end.
  if (f.size() > kMaxBytes) return fail(QStringLiteral("Die Datei \"%1\" ist zu gro\u00DF."));
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(f.size()));
  char piece[1 << 16];
  for (;;) {
    const qint64 n = f.read(piece, sizeof piece);
    if (n < 0) return fail(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden."));
    if (n == 0) break;
    if (static_cast<qint64>(bytes.size()) + n > kMaxBytes)
      return fail(QStringLiteral("Die Datei \"%1\" ist zu gro\u00DF."));
    bytes.append(piece, static_cast<std::size_t>(n));
  }
  return true;
}

bool read_file(const QString& path, std::string& bytes, Document& failed) {
  return read_named_file(QFile::encodeName(path).toStdString(), bytes, failed);
}

// The file's bytes laid out whole, the document named after the file.
Document load_named(std::string bytes, const QString& path, const QString& picture_folder) {
  Document d = load_owned(std::move(bytes), picture_folder);
  d.title = QFileInfo(path).fileName();
  d.path = path;
  return d;
}

}  // namespace

Document load_bytes(const std::string& bytes, const QString& picture_folder) {
  return load_owned(bytes, picture_folder);
}

Document load_file(const QString& path, const QString& picture_folder) {
  std::string bytes;
  Document failed;
  if (!read_file(path, bytes, failed)) return failed;
  return load_named(std::move(bytes), path, picture_folder);
}

Document check_file(const std::string& path, const QString& picture_folder) {
  std::string bytes;
  Document failed;
  if (!read_named_file(path, bytes, failed)) return failed;
  return load_owned(std::move(bytes), picture_folder, false);
}

// Page by page ------------------------------------------------------------------------------

struct PagedLayout::Impl {
  std::unique_ptr<Loader> loader;  // null: the document is complete
  Document doc;
};

PagedLayout::PagedLayout() : impl_(std::make_unique<Impl>()) {}
PagedLayout::~PagedLayout() = default;

std::unique_ptr<PagedLayout> PagedLayout::of_document(Document doc) {
  std::unique_ptr<PagedLayout> l(new PagedLayout);
  l->impl_->doc = std::move(doc);
  return l;
}

std::unique_ptr<PagedLayout> PagedLayout::open_file(const QString& path, const QString& picture_folder) {
  std::string bytes;
  Document failed;
  if (!read_file(path, bytes, failed)) return of_document(std::move(failed));
  // A plot-viewer file, and a file that is no print list, are read whole.
  if (starts_with(bytes, "vesk-Vistrome") || bytes.empty() || !names_a_block_early(bytes))
    return of_document(load_named(std::move(bytes), path, picture_folder));
  std::unique_ptr<PagedLayout> l(new PagedLayout);
  l->impl_->loader = std::make_unique<Loader>(std::move(bytes), picture_folder, 0);
  l->impl_->loader->set_origin(QFileInfo(path).fileName(), path);
  return l;
}

bool PagedLayout::lay_out_to(int page) { return impl_->loader && impl_->loader->advance(page); }

bool PagedLayout::lay_out_for(int milliseconds) {
  Impl& d = *impl_;
  if (!d.loader) return false;
  QElapsedTimer clock;
  clock.start();
  return d.loader->advance(std::numeric_limits<int>::max(), &clock, milliseconds);
}

void PagedLayout::lay_out_all() {
  while (lay_out_to(std::numeric_limits<int>::max())) {
  }
}

bool PagedLayout::finished() const { return !impl_->loader || impl_->loader->finished(); }

const Document& PagedLayout::document() const { return impl_->loader ? impl_->loader->document() : impl_->doc; }

}  // namespace oliview
