/*
 * Turns an OLI_TABLE that was read into a Qt dialog, or into one line of text where no window is
 * to open. The table's lines pass through printed_chars, which drops the escapes and keeps one
 * entry for each print position, so that the column boundaries, counted in characters, can cut
 * them. make_table_sheet sets colours, message and titles, fills the grid by the table's kind and
 * sizes the window last, from the columns then in place. OLITablePropSheet records the text line
 * first, then returns, writes to standard error, or opens a sheet that waits or stays open.
 */
#include "olitable_sheet.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "codepage.h"
#include "message_box.h"
#include "platform.h"
#include "print_list_text.h"
#include "ui_olitable_sheet.h"
#include "window_place.h"

namespace {

constexpr unsigned char kEscape = printlist::kEscape;

// One printed character of a print-list line with the emphasis in force.
struct PrintedChar {
  QChar c;
  bool bold = false;
  bool underline = false;
};

// The characters of a line as they print: an escape (0xCE and its code byte)
// switches bold or underline or resets them, an inline graphic (0xCE "{" up to
// "}") and line ends print nothing, a literal escape prints its character.
std::vector<PrintedChar> printed_chars(const std::string& line) {
  // An index into the result is a print position, since escapes add no entry: the bytes 0xCE b A B
  // 0xCE r C give A and B in bold at 0 and 1 and a plain C at 2. Both styles start switched off,
  // so nothing carries over from the line before.
  std::vector<PrintedChar> out;
  bool bold = false, underline = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(line[i]);
    // Tested before the plain escape, so that a literal is not taken for a style switch. The
    // loop's own ++i makes the last step of the skip, hence the length less one.
    if (const int literal = printlist::literal_at(line, i); literal >= 0) {
      out.push_back({QChar(printlist::literal_char(static_cast<unsigned char>(literal))), bold, underline});
      i += printlist::kLiteralLength - 1;
      continue;
    }
    if (b == kEscape) {
      if (i + 1 >= line.size()) break;
      const char code = line[++i];
      if (code == 'b') bold = true;
      if (code == 'u') underline = true;
      if (code == 'r') bold = underline = false;
      if (code == '{') {  // up to and with the closing brace
        while (i + 1 < line.size() && line[i + 1] != '}') ++i;
        // Steps onto the closing brace, which the loop's ++i then passes. Without a closing brace
        // the rest of the line is swallowed and prints nothing.
        if (i + 1 < line.size()) ++i;
      }
      continue;
    }
    if (b == '\n' || b == '\r') continue;
    out.push_back({QChar(cp437::table[b]), bold, underline});
  }
  return out;
}

QString text_of(const std::vector<PrintedChar>& chars, size_t from, size_t to) {
  QString s;
  for (size_t i = from; i < to && i < chars.size(); ++i) s += chars[i].c;
  return s;
}

// The column boundaries as character positions, ascending.
std::vector<size_t> boundaries_of(const OLI_TABLE& t) {
  std::vector<size_t> b;
  for (double v : t.boundaries) {
    // A negative value or one that is not finite counts as 0; cast to size_t, a negative one would
    // become a huge position. Halves round up, so 12.5 becomes 13.
    const long p = std::isfinite(v) ? std::lround(std::max(0.0, v)) : 0;
    b.push_back(static_cast<size_t>(p));
  }
  // column_of stops at the first boundary beyond the position and fill_columns uses neighbouring
  // boundaries as start and end of a cell, so both depend on this order.
  std::sort(b.begin(), b.end());
  return b;
}

// Index of the column that holds a position; a boundary belongs to the column on its right. With
// boundaries 10 and 20, position 9 gives 0, 10 gives 1 and 25 gives 2, so the result can equal
// bounds.size().
size_t column_of(const std::vector<size_t>& bounds, size_t position) {
  size_t c = 0;
  while (c < bounds.size() && position >= bounds[c]) ++c;
  return c;
}

// The parts of a heading, group or unit line by column: each run of text
// (words apart by one blank) belongs to the column where it begins.
std::vector<QString> header_parts(const std::string& line, const std::vector<size_t>& bounds) {
  std::vector<QString> parts(bounds.size() + 1);
  const std::vector<PrintedChar> chars = printed_chars(line);
  size_t i = 0;
  while (i < chars.size()) {
    if (chars[i].c == ' ') {
      ++i;
      continue;
    }
    // The run ends at a blank that is followed by another blank or by the end of the line. It is
    // not cut at a boundary: with a boundary at 10, a heading that begins at 8 and ends at 15
    // stays whole in column 0, whereas body rows are cut there.
    size_t end = i;
    while (end < chars.size() && !(chars[end].c == ' ' && (end + 1 >= chars.size() || chars[end + 1].c == ' '))) ++end;
    QString& p = parts[column_of(bounds, i)];
    if (!p.isEmpty()) p += ' ';
    p += text_of(chars, i, end);
    i = end;
  }
  return parts;
}

bool looks_numeric(const QString& s) {
  bool ok = false;
  s.toDouble(&ok);
  return ok;
}

// Host colours hold red in the lowest byte, so 0x0000FF gives "#ff0000". A value outside 24 bits
// gives an empty name, which the callers take as "no colour set".
QString colour_name(int host) {
  if (host < 0 || host > 0xFFFFFF) return QString();
  return QColor(host & 0xFF, (host >> 8) & 0xFF, (host >> 16) & 0xFF).name();
}

// Builds one style sheet rule and leaves out properties with an empty value, so that a colour that
// is not set keeps the widget's default.
QString style_rule(const char* selector, std::initializer_list<std::pair<const char*, QString>> entries) {
  QString rule = QString::fromLatin1(selector) + " {";
  for (const auto& [property, value] : entries)
    if (!value.isEmpty()) rule += QString(" %1: %2;").arg(QString::fromLatin1(property), value);
  return rule + " }\n";
}

void apply_colours(Ui::OliTableSheet& ui) {
  int c[OLI_TABLE_COLOUR_COUNT];
  // Entries that getOLITableColours does not fill stay at -1, for which colour_name gives no name
  // and style_rule writes no property.
  std::fill(std::begin(c), std::end(c), -1);
  getOLITableColours(c, OLI_TABLE_COLOUR_COUNT);
  QString sheet;
  sheet += style_rule("QLabel#lb_titles", {{"background-color", colour_name(c[0])}, {"color", colour_name(c[3])}});
  // The border value is tested for its colour first: "1px solid " alone would not be empty, and
  // style_rule would write it without a colour.
  sheet += style_rule("QHeaderView::section",
                      {{"background-color", colour_name(c[1])},
                       {"color", colour_name(c[3])},
                       {"border", colour_name(c[4]).isEmpty() ? QString() : "1px solid " + colour_name(c[4])}});
  sheet += style_rule("QTableWidget", {{"background-color", colour_name(c[2])},
                                       {"color", colour_name(c[3])},
                                       {"gridline-color", colour_name(c[4])},
                                       {"selection-background-color", colour_name(c[6])},
                                       {"selection-color", colour_name(c[7])}});
  sheet += "QLabel#lb_message { color: #c00000; font-weight: bold; }\n";
  // The form's struct is no widget itself, so the dialog is reached through one of its labels; set
  // there, the rules reach all the child widgets they select.
  ui.lb_message->window()->setStyleSheet(sheet);
}

QColor emphasis_colour() {
  int c[OLI_TABLE_COLOUR_COUNT];
  std::fill(std::begin(c), std::end(c), -1);
  getOLITableColours(c, OLI_TABLE_COLOUR_COUNT);
  const QString name = colour_name(c[5]);
  return name.isEmpty() ? QColor() : QColor(name);
}

// Makes the cell for the print positions from up to, but without, to. An item has one font, so a
// single bold or underlined character styles the whole cell.
QTableWidgetItem* cell_item(const std::vector<PrintedChar>& chars, size_t from, size_t to, bool keep_blanks) {
  bool bold = false, underline = false;
  for (size_t i = from; i < to && i < chars.size(); ++i) {
    bold = bold || chars[i].bold;
    underline = underline || chars[i].underline;
  }
  QString text = text_of(chars, from, to);
  // Running text keeps its leading blanks, which carry its indentation; a column cell loses the
  // padding on both sides, which also lets looks_numeric see the bare number.
  text = keep_blanks ? text.remove(QRegularExpression(QStringLiteral("\\s+$"))) : text.trimmed();
  auto* item = new QTableWidgetItem(text);
  if (!keep_blanks && looks_numeric(text)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (bold || underline) {
    QFont f = item->font();
    f.setBold(bold);
    f.setUnderline(underline);
    item->setFont(f);
    const QColor e = emphasis_colour();
    if (e.isValid()) item->setForeground(e);
  }
  return item;
}

void fill_columns(QTableWidget* tv, const OLI_TABLE& t) {
  const std::vector<size_t> bounds = boundaries_of(t);
  // n boundaries separate n + 1 columns; a table without boundaries still gets one.
  const size_t ncols = bounds.size() + 1;
  tv->setColumnCount(static_cast<int>(ncols));
  std::vector<QString> labels(ncols);
  // Stacks the parts of successive lines in one header label, so a heading "N" with the unit "kN"
  // below it becomes two lines in the same column.
  auto add_header_line = [&](const std::string& line) {
    const std::vector<QString> parts = header_parts(line, bounds);
    for (size_t c = 0; c < ncols; ++c)
      if (!parts[c].isEmpty()) labels[c] += (labels[c].isEmpty() ? QString() : QStringLiteral("\n")) + parts[c];
  };
  for (const std::string& h : t.headings) add_header_line(h);
  for (const std::string& u : t.units) add_header_line(u);
  QStringList header;
  for (const QString& l : labels) header << l;
  tv->setHorizontalHeaderLabels(header);
  tv->setRowCount(static_cast<int>(t.rows.size()));
  for (size_t r = 0; r < t.rows.size(); ++r) {
    const std::vector<PrintedChar> chars = printed_chars(t.rows[r]);
    for (size_t c = 0; c < ncols; ++c) {
      // The last column runs to the end of the row. With boundaries 10 and 20 and a row of 15
      // characters, column 1 gets positions 10 to 14, and column 2 would run from 20 to 15;
      // std::max makes that an empty range.
      const size_t from = c == 0 ? 0 : bounds[c - 1];
      const size_t to = c < bounds.size() ? bounds[c] : chars.size();
      tv->setItem(static_cast<int>(r), static_cast<int>(c), cell_item(chars, from, std::max(from, to), false));
    }
  }
  tv->resizeColumnsToContents();
}

void fill_text(QTableWidget* tv, const OLI_TABLE& t) {
  tv->setColumnCount(1);
  tv->horizontalHeader()->setVisible(false);
  tv->setShowGrid(false);
  // Text laid out with blanks lines up only in a font of fixed pitch.
  tv->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  tv->setRowCount(static_cast<int>(t.rows.size()));
  for (size_t r = 0; r < t.rows.size(); ++r) {
    const std::vector<PrintedChar> chars = printed_chars(t.rows[r]);
    tv->setItem(static_cast<int>(r), 0, cell_item(chars, 0, chars.size(), true));
  }
  tv->horizontalHeader()->setStretchLastSection(true);
  tv->resizeColumnsToContents();
}

// The reader's message names the line; one without it gets the line added.
QString damaged_text(const OLI_TABLE& t) {
  QString text = QStringLiteral("Die Tabelle ist unvollständig: ") + cp437::to_qstring(t.message);
  if (!text.contains(QStringLiteral("Zeile"))) text += QStringLiteral(" (Zeile %1)").arg(t.error_line);
  return text;
}

QString title_text(const OLI_TABLE& t) {
  QStringList lines;
  for (const auto& group : t.titles)
    for (const std::string& line : group) lines << platform::printed_text(line).trimmed();
  return lines.join('\n');
}

// Needs the filled grid, since the size is summed from its column widths and row heights. A size
// in the layout counts only when width and height are both positive, and likewise its centre with
// x and y.
void place(QDialog* d, const OLI_TABLE_SHEET_LAYOUT* layout, QTableWidget* tv) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  QSize size;
  if (layout && layout->width > 0 && layout->height > 0) {
    size = QSize(layout->width, layout->height);
  } else {
    int w = tv->verticalHeader()->width() + 2 * tv->frameWidth() + 40;
    for (int c = 0; c < tv->columnCount(); ++c) w += tv->columnWidth(c);
    int h = tv->horizontalHeader()->isVisible() ? tv->horizontalHeader()->sizeHint().height() : 0;
    for (int r = 0; r < tv->rowCount(); ++r) h += tv->rowHeight(r);
    size = d->sizeHint().expandedTo(QSize(std::max(w, 360), h + d->sizeHint().height()));
  }
  // Its frame inside the area too: the size leaves room for it, and where the
  // window manager frames it otherwise it is moved inside once framed.
  size = size.boundedTo(area.size().shrunkBy(platform::window_frame_allowance()));
  d->resize(size);
  const QPoint centre = layout && layout->x > 0 && layout->y > 0 ? QPoint(layout->x, layout->y) : area.center();
  // The given point is the centre: 800, 600 with a size of 400 by 300 puts the corner at 600, 450.
  d->move(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
  platform::keep_frame_on_screen(d);
}

// One line of text in the order titles, headings, units, rows, then the damage message. Only
// trailing blanks are removed, so leading ones still show a line's position.
std::string record_line(const OLI_TABLE& t, const char* title) {
  QString rec = QStringLiteral("OLITablePropSheet ") + cp437::to_qstring(title ? title : "");
  auto add = [&](const std::string& line) {
    rec += QStringLiteral(" | ") + platform::printed_text(line).remove(QRegularExpression(QStringLiteral("\\s+$")));
  };
  for (const auto& group : t.titles)
    for (const std::string& line : group) add(line);
  for (const std::string& line : t.headings) add(line);
  for (const std::string& line : t.units) add(line);
  for (const std::string& line : t.rows) add(line);
  if (!t.complete) rec += QStringLiteral(" | ") + damaged_text(t);
  return rec.toStdString();
}

}  // namespace

namespace platform {

QString printed_text(const std::string& line) {
  const std::vector<PrintedChar> chars = printed_chars(line);
  return text_of(chars, 0, chars.size());
}

// Cell and label texts are copied into the widgets, so the table may be freed once this returns,
// even while the sheet stays open.
QDialog* make_table_sheet(const OLI_TABLE& table, const char* title, const OLI_TABLE_SHEET_LAYOUT* layout) {
  auto* d = new QDialog;
  Ui::OliTableSheet ui;
  ui.setupUi(d);
  d->setWindowTitle(cp437::to_qstring(title ? title : ""));
  if (QPushButton* close = ui.buttonBox->button(QDialogButtonBox::Close)) close->setText(QStringLiteral("Schließen"));
  // One positive margin applies both: 10 and 0 give 10 at the sides and none above and below.
  if (layout && (layout->margin_x > 0 || layout->margin_y > 0))
    d->layout()->setContentsMargins(layout->margin_x, layout->margin_y, layout->margin_x, layout->margin_y);
  apply_colours(ui);

  ui.lb_message->setVisible(!table.complete);
  if (!table.complete) ui.lb_message->setText(damaged_text(table));
  const QString titles = title_text(table);
  ui.lb_titles->setVisible(!titles.isEmpty());
  ui.lb_titles->setText(titles);

  if (table.kind == OLI_TABLE_COLUMNS)
    fill_columns(ui.tv_table, table);
  else if (table.kind == OLI_TABLE_TEXT)
    fill_text(ui.tv_table, table);
  ui.tv_table->setCurrentIndex(QModelIndex());  // nothing marked until the user picks a row
  ui.tv_table->setVisible(table.kind != OLI_TABLE_TITLES);
  place(d, layout, ui.tv_table);
  return d;
}

}  // namespace platform

extern "C" {

int OLITablePropSheet(const OLI_TABLE* table, const char* title, const OLI_TABLE_SHEET_LAYOUT* layout) {
  const QString name = cp437::to_qstring(title ? title : "");
  if (!table) {
    platform::message_box(platform::BoxIcon::Warning, name, QStringLiteral("Die Tabelle kann nicht gelesen werden."));
    return 0;
  }
  platform::record(record_line(*table, title));
  if (platform::recording()) return 1;
  // Widgets need a QApplication; with none, or only a QCoreApplication, the table goes to standard
  // error as text and still counts as shown.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s\n", record_line(*table, title).c_str());
    return 1;
  }
  QDialog* d = platform::make_table_sheet(*table, title, layout);
  // A waiting sheet is deleted here after exec returns. The other kind outlives this call with
  // nobody holding its pointer, so it deletes itself on closing, and it needs the caller's event
  // loop to run.
  if (!layout || (layout->flags & OLI_TABLE_SHEET_MODAL)) {
    d->exec();
    delete d;
  } else {
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
  }
  return 1;
}

}  // extern "C"
