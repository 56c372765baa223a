/*
 * Shows a paged document in a scrolling window and lets the user move through it, zoom, export and
 * print. The window owns a PagedLayout and lends its Document to PagesWidget, which turns
 * centimetres into pixels and paints the pages the exposed area meets. Opening a file lays out its
 * first page, then a timer runs short slices of layout. After a slice, sync_with_layout brings the
 * widget, the page list, the contents tree, the messages and the status line up to the new state.
 * Jumping to a page that is not there yet lays out up to it, and export and print finish the
 * layout first.
 */
#include "oliview_window.h"

#include <QFileDialog>
#include <QKeySequence>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>

#include "message_box.h"
#include "oliview_paint.h"
#include "platform.h"
#include "ui_oliview_window.h"
#include "window_place.h"

namespace oliview {

namespace {

constexpr double kGapCm = 0.6;  // between pages on screen
// Kept in ascending order: zooming in takes the first step above the current zoom, zooming out
// walks the list backwards for the first one below.
constexpr double kZoomSteps[] = {0.25, 0.33, 0.5, 0.67, 0.75, 0.85, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

// The file dialog of the export, through the platform's back-end.
QString ask_pdf_path(QWidget* parent, const QString& suggestion) {
  // While recording, no dialog opens; the empty path makes export_with_dialog stop as if the user
  // had cancelled.
  if (platform::recording()) {
    platform::record("File_Dialog Als PDF exportieren " + suggestion.toStdString());
    return {};
  }
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Als PDF exportieren"), suggestion,
                                      QStringLiteral("PDF-Dateien (*.pdf)"));
}

bool ask_printer(QWidget* parent, QPrinter& printer) {
  if (platform::recording()) {
    platform::record("Print_Dialog");
    // The prepared answer stands in for the dialog: 0 cancels, another value accepts.
    return platform::take_answer(0) != 0;
  }
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

// Brings the items under a parent (or the tree's top level) up to the
// bookmarks: items there take the bookmarks' places (a heading carried to
// the next page moves its bookmark), new bookmarks get new items, expanded.
void sync_bookmarks(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<Bookmark>& marks) {
  // Items are matched by position alone and surplus ones are not removed, so the tree has to be
  // cleared before another document is shown; show_layout does that.
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Bookmark& b = marks[i];
    const int at = static_cast<int>(i);
    QTreeWidgetItem* item = parent ? parent->child(at) : tree->topLevelItem(at);
    if (!item) {
      item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
      // The title is set only when the item is made. Later rounds refresh just the target page and
      // height.
      item->setText(0, b.title.isEmpty() ? QStringLiteral("(ohne Titel)") : b.title);
      item->setExpanded(true);
    }
    item->setData(0, Qt::UserRole, b.page);
    // Stored as go_to wants it: UserRole holds the page index, UserRole + 1 the centimetres from
    // the page's top, hence the added kTextTop.
    item->setData(0, Qt::UserRole + 1, b.y + kTextTop);
    sync_bookmarks(item, tree, b.children);
  }
}

// A slice of layout between two looks at the window's input (ms).
constexpr int kLayoutSliceMs = 30;

}  // namespace

// Pages -------------------------------------------------------------------------------------

PagesWidget::PagesWidget(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(pal);
}

void PagesWidget::set_document(const Document* doc) {
  // Borrowed, not owned: the pointer must be renewed whenever the document is replaced. Setting
  // the same pointer again also has a use, since it recomputes tops_ for pages added since.
  doc_ = doc;
  update_size();
  update();
}

void PagesWidget::set_zoom(double zoom) {
  // The clamp also catches the fit actions, whose result turns negative when the viewport is under
  // 4 pixels wide or high.
  zoom_ = std::clamp(zoom, 0.1, 8.0);
  update_size();
  update();
}

// Dots per inch over 2.54 gives dots per centimetre; 96 dpi at zoom 1 is about 37.8 pixels.
double PagesWidget::pixels_per_cm() const { return logicalDpiY() / 2.54 * zoom_; }

int PagesWidget::y_of(int page, double cm) const {
  if (!doc_ || tops_.empty()) return 0;
  // tops_ holds one entry more than there are pages, so the page count itself is a valid index and
  // yields the end of the last page.
  const int last = static_cast<int>(tops_.size()) - 1;
  const double top = tops_[static_cast<std::size_t>(std::clamp(page, 0, last))];
  return static_cast<int>(std::lround((top + cm) * pixels_per_cm()));
}

int PagesWidget::page_at(int y) const {
  if (!doc_ || doc_->pages.empty()) return 0;
  // The first page whose successor begins below y.
  const double cm = y / pixels_per_cm();
  // With two pages of 29.7 cm, tops_ is 0.6, 30.9, 61.2. At 31 cm the search stops at index 2,
  // which gives page 1. A gap counts to the page above it, and the clamp keeps points past the end
  // on the last page.
  const auto next = std::upper_bound(tops_.begin() + 1, tops_.end(), cm);
  return std::clamp(static_cast<int>(next - tops_.begin()) - 1, 0, static_cast<int>(doc_->pages.size()) - 1);
}

double PagesWidget::widest_page() const {
  double w = 0;
  if (doc_)
    for (const Page& p : doc_->pages) w = std::max(w, p.width);
  return w;
}

QSize PagesWidget::sizeHint() const {
  if (!doc_) return QSize(100, 100);
  const double ppc = pixels_per_cm();
  // Asking for the page after the last gives the full height, the gap below the last page
  // included.
  return QSize(static_cast<int>((widest_page() + 2 * kGapCm) * ppc), y_of(static_cast<int>(doc_->pages.size()), 0));
}

void PagesWidget::update_size() {
  // Rebuilt from the start on each change, because y_of and page_at rely on tops_ matching the
  // pages of doc_. Heights stay in centimetres, so zooming only changes the factor.
  tops_.clear();
  if (doc_) {
    double y = kGapCm;
    tops_.reserve(doc_->pages.size() + 1);
    for (const Page& p : doc_->pages) {
      tops_.push_back(y);
      y += p.height + kGapCm;
    }
    tops_.push_back(y);
  }
  resize(sizeHint());
}

void PagesWidget::paintEvent(QPaintEvent* event) {
  if (!doc_ || doc_->pages.empty()) return;
  QPainter p(this);
  const double ppc = pixels_per_cm();
  const double w = widest_page();
  // Only the pages in the area to paint.
  const int first = page_at(event->rect().top());
  const int last = page_at(event->rect().bottom());
  for (int i = first; i <= last && i < static_cast<int>(doc_->pages.size()); ++i) {
    const Page& pg = doc_->pages[static_cast<std::size_t>(i)];
    const int top = y_of(i, 0);
    // Pages narrower than the widest are centred on it.
    const double left = (kGapCm + (w - pg.width) / 2) * ppc;
    const QRect area(static_cast<int>(left), top, static_cast<int>(pg.width * ppc) + 1,
                     static_cast<int>(pg.height * ppc) + 1);
    if (!area.intersects(event->rect())) continue;
    // Drawn before the page, so that only the strip at the right and the bottom is left as a
    // shadow.
    p.fillRect(area.translated(3, 3), QColor(80, 80, 80));
    p.save();
    // From here one unit is one centimetre and the origin is the page's top left corner, which is
    // what paint_page draws in.
    p.translate(left, top);
    p.scale(ppc, ppc);
    paint_page(p, pg);
    p.restore();
  }
}

// Window ------------------------------------------------------------------------------------

ViewerWindow::ViewerWindow(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::OliViewWindow>()) {
  ui_->setupUi(this);
  pages_ = new PagesWidget;
  // The scroll area takes ownership of pages_; the window keeps only a plain pointer.
  ui_->scroll_pages->setWidget(pages_);
  // Extra width goes to the second pane, the pages; the first keeps its width when the window
  // grows.
  ui_->splitter->setStretchFactor(0, 0);
  ui_->splitter->setStretchFactor(1, 1);
  ui_->splitter->setSizes({260, 940});
  ui_->label_messages->hide();
  // The window opens inside the available area of its screen, at its form's
  // size where that fits.
  platform::keep_window_on_screen(this, nullptr);
  // The margin of 1e-6 keeps rounding from choosing the current step again. A zoom between steps,
  // such as 0.9 after fitting, goes to 1.0; at 4.0 or more nothing happens.
  connect(ui_->action_zoom_in, &QAction::triggered, this, [this] {
    for (double z : kZoomSteps)
      if (z > pages_->zoom() + 1e-6) return set_zoom(z);
  });
  // Mirror of zooming in: 0.9 goes to 0.85, and at 0.25 or less nothing happens.
  connect(ui_->action_zoom_out, &QAction::triggered, this, [this] {
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
      if (*it < pages_->zoom() - 1e-6) return set_zoom(*it);
  });
  // Solves the pixel width of a page and its two side gaps for the zoom. It uses the constant
  // kPageWidth, not the widest page of the document.
  connect(ui_->action_zoom_width, &QAction::triggered, this, [this] {
    const double avail = ui_->scroll_pages->viewport()->width() - 4;
    set_zoom(avail / ((kPageWidth + 2 * kGapCm) * logicalDpiY() / 2.54));
  });
  connect(ui_->action_zoom_page, &QAction::triggered, this, [this] {
    const double avail = ui_->scroll_pages->viewport()->height() - 4;
    set_zoom(avail / ((kPageHeight + 2 * kGapCm) * logicalDpiY() / 2.54));
  });
  // Closed by its user on every screen, also where the window manager's
  // close button cannot be reached: Ctrl+W, Esc or the tool bar.
  ui_->action_close->setShortcuts({QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(Qt::Key_Escape)});
  ui_->action_close->setToolTip(QStringLiteral("Schließen (Strg+W, Esc)"));
  connect(ui_->action_close, &QAction::triggered, this, &QWidget::close);
  connect(ui_->action_export, &QAction::triggered, this, &ViewerWindow::export_with_dialog);
  connect(ui_->action_print, &QAction::triggered, this, &ViewerWindow::print_with_dialog);
  connect(ui_->tree_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    go_to(item->data(0, Qt::UserRole).toInt(), item->data(0, Qt::UserRole + 1).toDouble());
  });
  // Clearing the list reports row -1, which must not scroll.
  connect(ui_->list_pages, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) go_to(row, 0);
  });
  // The page named in the status line is the one a third of the way down the viewport, so it
  // changes before the next page reaches the top.
  connect(ui_->scroll_pages->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int v) { show_status(pages_->page_at(v + ui_->scroll_pages->viewport()->height() / 3)); });
  // The rest of a file is laid out slice by slice while the window waits for
  // input.
  layout_timer_.setInterval(0);
  connect(&layout_timer_, &QTimer::timeout, this, &ViewerWindow::lay_out_more);
  // The other methods use layout_ without a check, so an empty document fills it until one is
  // shown.
  layout_ = PagedLayout::of_document(Document());
}

// Defined here because the unique_ptr needs the complete Ui::OliViewWindow to delete it, and the
// header only declares that class.
ViewerWindow::~ViewerWindow() = default;

void ViewerWindow::show_document(Document doc, const QString& label) {
  // Stops the slices that may still be running for the file shown before.
  layout_timer_.stop();
  // This destroys the old document while pages_ still points to it; show_layout hands over the new
  // one, so the two calls belong together.
  layout_ = PagedLayout::of_document(std::move(doc));
  show_layout(label);
}

void ViewerWindow::show_file(const QString& path, const QString& picture_folder, const QString& label) {
  layout_timer_.stop();
  layout_ = PagedLayout::open_file(path, picture_folder);
  layout_->lay_out_to(0);
  show_layout(label);
  // A file that is finished after its first page starts no timer, and layout_done is not emitted
  // for it. A caller can ask layout_finished after this call.
  if (!layout_->finished()) layout_timer_.start();
}

const Document& ViewerWindow::document() const { return layout_->document(); }

bool ViewerWindow::layout_finished() const { return layout_->finished(); }

void ViewerWindow::show_layout(const QString& label) {
  const Document& doc = layout_->document();
  setWindowTitle(label.isEmpty() ? QStringLiteral("Druckliste - %1").arg(doc.title)
                                 : QStringLiteral("Druckliste %1 - %2").arg(label, doc.title));
  ui_->list_pages->clear();
  ui_->tree_contents->clear();
  // Back to 0, so that the first messages of the new document count as a change in
  // sync_with_layout.
  messages_shown_ = 0;
  pictures_shown_ = 0;
  // Needed here because show_messages does not run for a document without messages, and the old
  // text would stay.
  ui_->label_messages->hide();
  sync_with_layout();
}

void ViewerWindow::sync_with_layout() {
  const Document& doc = layout_->document();
  pages_->set_document(&doc);
  // Starts at the rows already there, so the list grows without losing its selection.
  for (int i = ui_->list_pages->count(); i < static_cast<int>(doc.pages.size()); ++i)
    ui_->list_pages->addItem(QStringLiteral("Seite %1").arg(doc.pages[static_cast<std::size_t>(i)].number));
  sync_bookmarks(nullptr, ui_->tree_contents, doc.bookmarks);
  // The messages are rebuilt only when a count changed. The last condition covers an unreadable
  // file, whose heading can change although the counts stay the same.
  if (doc.messages.size() != messages_shown_ || doc.pictures_left_out.size() != pictures_shown_ ||
      (layout_->finished() && doc.unreadable))
    show_messages();
  show_status(
      pages_->page_at(ui_->scroll_pages->verticalScrollBar()->value() + ui_->scroll_pages->viewport()->height() / 3));
}

void ViewerWindow::lay_out_more() {
  const bool more = layout_->lay_out_for(kLayoutSliceMs);
  sync_with_layout();
  // The timer stops before the signal, so a slot that opens another file can start it again
  // without having it stopped here afterwards.
  if (!more) {
    layout_timer_.stop();
    emit layout_done();
  }
}

void ViewerWindow::finish_layout() {
  // Nothing is emitted when the layout is complete already, so calling this before each export or
  // print costs nothing.
  if (layout_->finished()) return;
  layout_timer_.stop();
  layout_->lay_out_all();
  sync_with_layout();
  emit layout_done();
}

void ViewerWindow::show_messages() {
  const Document& doc = layout_->document();
  messages_shown_ = doc.messages.size();
  pictures_shown_ = doc.pictures_left_out.size();
  // The first five of a list, and how many more there are.
  auto first_five = [](const std::vector<Message>& list) {
    QStringList lines;
    for (std::size_t i = 0; i < list.size() && i < 5; ++i) lines << list[i].text;
    if (list.size() > 5) lines << QStringLiteral("... und %1 weitere Meldungen").arg(list.size() - 5);
    return lines.join('\n');
  };
  QStringList notes;
  if (!doc.messages.empty())
    notes << (doc.unreadable
                  ? QStringLiteral("Die Datei kann nicht gezeigt werden:\n")
                  : QStringLiteral("Die Druckliste ist besch\u00E4digt; gezeigt wird, was gelesen wurde:\n")) +
                 first_five(doc.messages);
  if (!doc.pictures_left_out.empty())
    notes << QStringLiteral("Nicht gezeigte Bilder (stehen als beschriftete Felder da):\n") +
                 first_five(doc.pictures_left_out);
  ui_->label_messages->setText(notes.join(QStringLiteral("\n\n")));
  ui_->label_messages->setVisible(!notes.isEmpty());
}

void ViewerWindow::show_status(int page) {
  const Document& doc = layout_->document();
  // While layout goes on, the count is that of the pages so far, and this addition says so.
  const QString more = layout_->finished() ? QString() : QStringLiteral(" (weitere werden gesetzt)");
  statusBar()->showMessage(QStringLiteral("Seite %1 von %2%3   Zoom %4 %")
                               .arg(doc.pages.empty() ? 0 : page + 1)
                               .arg(doc.pages.size())
                               .arg(more)
                               .arg(std::lround(pages_->zoom() * 100)));
}

void ViewerWindow::set_zoom(double zoom) {
  // Read before the zoom changes, because the scroll value is in pixels of the old zoom.
  // Afterwards the view stands at the top of that page; the position within it is not kept.
  const int page = pages_->page_at(ui_->scroll_pages->verticalScrollBar()->value());
  pages_->set_zoom(zoom);
  go_to(page, 0);
}

void ViewerWindow::go_to(int page, double cm) {
  // A page not laid out yet is laid out now.
  if (page >= static_cast<int>(document().pages.size()) && !layout_->finished()) {
    // The timer is left running, so its next slice goes on from here.
    layout_->lay_out_to(page);
    sync_with_layout();
  }
  // Half of the gap above the first page, 0.3 cm, stays visible over the target. A page index past
  // the end is clamped in y_of.
  ui_->scroll_pages->verticalScrollBar()->setValue(pages_->y_of(page, cm) - pages_->y_of(0, 0) / 2);
}

bool ViewerWindow::export_pdf(const QString& path, QString* why) {
  // Without this only the pages laid out so far would be written.
  finish_layout();
  return write_pdf(document(), path, why);
}

bool ViewerWindow::print_to(QPrinter& printer) {
  finish_layout();
  return print_document(document(), printer);
}

void ViewerWindow::export_with_dialog() {
  QString suggestion = document().title;
  // A title such as liste.oli is suggested as liste.pdf.
  if (suggestion.endsWith(QStringLiteral(".oli"), Qt::CaseInsensitive)) suggestion.chop(4);
  const QString path = ask_pdf_path(this, suggestion + QStringLiteral(".pdf"));
  if (path.isEmpty()) return;
  QString why;
  if (!export_pdf(path, &why))
    platform::message_box(platform::BoxIcon::Warning, QStringLiteral("Hinweis"),
                          QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2.").arg(path, why));
}

bool ViewerWindow::print_with_dialog() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(document().title);
  // Cancelling returns false without a message; a failed print returns false after one.
  if (!ask_printer(this, printer)) return false;
  if (print_to(printer)) return true;
  platform::message_box(platform::BoxIcon::Warning, QStringLiteral("Hinweis"),
                        QStringLiteral("Die Druckliste kann nicht gedruckt werden."));
  return false;
}

}  // namespace oliview
