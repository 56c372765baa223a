#include "oliview_window.h"

#include <QFileDialog>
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

namespace oliview {

namespace {

constexpr double kGapCm = 0.6;  // between pages on screen
constexpr double kZoomSteps[] = {0.25, 0.33, 0.5, 0.67, 0.75, 0.85, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};

// The file dialog of the export, through the platform's back-end.
QString ask_pdf_path(QWidget* parent, const QString& suggestion) {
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
    return platform::take_answer(0) != 0;
  }
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void add_bookmarks(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<Bookmark>& marks) {
  for (const Bookmark& b : marks) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, b.title.isEmpty() ? QStringLiteral("(ohne Titel)") : b.title);
    item->setData(0, Qt::UserRole, b.page);
    item->setData(0, Qt::UserRole + 1, b.y + kTextTop);
    add_bookmarks(item, tree, b.children);
  }
}

}  // namespace

// Pages -------------------------------------------------------------------------------------

PagesWidget::PagesWidget(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(pal);
}

void PagesWidget::set_document(const Document* doc) {
  doc_ = doc;
  update_size();
  update();
}

void PagesWidget::set_zoom(double zoom) {
  zoom_ = std::clamp(zoom, 0.1, 8.0);
  update_size();
  update();
}

double PagesWidget::pixels_per_cm() const { return logicalDpiY() / 2.54 * zoom_; }

int PagesWidget::y_of(int page, double cm) const {
  if (!doc_) return 0;
  double y = kGapCm;
  for (int i = 0; i < page && i < static_cast<int>(doc_->pages.size()); ++i)
    y += doc_->pages[static_cast<std::size_t>(i)].height + kGapCm;
  return static_cast<int>(std::lround((y + cm) * pixels_per_cm()));
}

int PagesWidget::page_at(int y) const {
  if (!doc_) return 0;
  for (int i = 0; i < static_cast<int>(doc_->pages.size()); ++i)
    if (y < y_of(i + 1, 0)) return i;
  return std::max(0, static_cast<int>(doc_->pages.size()) - 1);
}

QSize PagesWidget::sizeHint() const {
  if (!doc_) return QSize(100, 100);
  double w = 0;
  for (const Page& p : doc_->pages) w = std::max(w, p.width);
  const double ppc = pixels_per_cm();
  return QSize(static_cast<int>((w + 2 * kGapCm) * ppc), y_of(static_cast<int>(doc_->pages.size()), 0));
}

void PagesWidget::update_size() { resize(sizeHint()); }

void PagesWidget::paintEvent(QPaintEvent* event) {
  if (!doc_) return;
  QPainter p(this);
  const double ppc = pixels_per_cm();
  double w = 0;
  for (const Page& pg : doc_->pages) w = std::max(w, pg.width);
  for (int i = 0; i < static_cast<int>(doc_->pages.size()); ++i) {
    const Page& pg = doc_->pages[static_cast<std::size_t>(i)];
    const int top = y_of(i, 0);
    const double left = (kGapCm + (w - pg.width) / 2) * ppc;
    const QRect area(static_cast<int>(left), top, static_cast<int>(pg.width * ppc) + 1,
                     static_cast<int>(pg.height * ppc) + 1);
    if (!area.intersects(event->rect())) continue;
    p.fillRect(area.translated(3, 3), QColor(80, 80, 80));
    p.save();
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
  ui_->scroll_pages->setWidget(pages_);
  ui_->splitter->setStretchFactor(0, 0);
  ui_->splitter->setStretchFactor(1, 1);
  ui_->splitter->setSizes({260, 940});
  ui_->label_messages->hide();
  connect(ui_->action_zoom_in, &QAction::triggered, this, [this] {
    for (double z : kZoomSteps)
      if (z > pages_->zoom() + 1e-6) return set_zoom(z);
  });
  connect(ui_->action_zoom_out, &QAction::triggered, this, [this] {
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
      if (*it < pages_->zoom() - 1e-6) return set_zoom(*it);
  });
  connect(ui_->action_zoom_width, &QAction::triggered, this, [this] {
    const double avail = ui_->scroll_pages->viewport()->width() - 4;
    set_zoom(avail / ((kPageWidth + 2 * kGapCm) * logicalDpiY() / 2.54));
  });
  connect(ui_->action_zoom_page, &QAction::triggered, this, [this] {
    const double avail = ui_->scroll_pages->viewport()->height() - 4;
    set_zoom(avail / ((kPageHeight + 2 * kGapCm) * logicalDpiY() / 2.54));
  });
  connect(ui_->action_export, &QAction::triggered, this, &ViewerWindow::export_with_dialog);
  connect(ui_->action_print, &QAction::triggered, this, &ViewerWindow::print_with_dialog);
  connect(ui_->tree_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    go_to(item->data(0, Qt::UserRole).toInt(), item->data(0, Qt::UserRole + 1).toDouble());
  });
  connect(ui_->list_pages, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) go_to(row, 0);
  });
  connect(ui_->scroll_pages->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    const int page = pages_->page_at(v + ui_->scroll_pages->viewport()->height() / 3);
    statusBar()->showMessage(QStringLiteral("Seite %1 von %2   Zoom %3 %")
                                 .arg(page + 1)
                                 .arg(doc_.pages.size())
                                 .arg(std::lround(pages_->zoom() * 100)));
  });
}

ViewerWindow::~ViewerWindow() = default;

void ViewerWindow::show_document(Document doc, const QString& label) {
  doc_ = std::move(doc);
  setWindowTitle(label.isEmpty() ? QStringLiteral("Druckliste - %1").arg(doc_.title)
                                 : QStringLiteral("Druckliste %1 - %2").arg(label, doc_.title));
  pages_->set_document(&doc_);
  ui_->list_pages->clear();
  for (const Page& p : doc_.pages) ui_->list_pages->addItem(QStringLiteral("Seite %1").arg(p.number));
  fill_contents();
  // The first five of a list, and how many more there are.
  auto first_five = [](const std::vector<Message>& list) {
    QStringList lines;
    for (std::size_t i = 0; i < list.size() && i < 5; ++i) lines << list[i].text;
    if (list.size() > 5) lines << QStringLiteral("... und %1 weitere Meldungen").arg(list.size() - 5);
    return lines.join('\n');
  };
  QStringList notes;
  if (!doc_.messages.empty())
    notes << (doc_.unreadable
                  ? QStringLiteral("Die Datei kann nicht gezeigt werden:\n")
                  : QStringLiteral("Die Druckliste ist besch\u00E4digt; gezeigt wird, was gelesen wurde:\n")) +
                 first_five(doc_.messages);
  if (!doc_.pictures_left_out.empty())
    notes << QStringLiteral("Nicht gezeigte Bilder (stehen als beschriftete Felder da):\n") +
                 first_five(doc_.pictures_left_out);
  ui_->label_messages->setText(notes.join(QStringLiteral("\n\n")));
  ui_->label_messages->setVisible(!notes.isEmpty());
  statusBar()->showMessage(doc_.pages.size() == 1 ? QStringLiteral("1 Seite")
                                                  : QStringLiteral("%1 Seiten").arg(doc_.pages.size()));
}

void ViewerWindow::fill_contents() {
  ui_->tree_contents->clear();
  add_bookmarks(nullptr, ui_->tree_contents, doc_.bookmarks);
  ui_->tree_contents->expandAll();
}

void ViewerWindow::set_zoom(double zoom) {
  const int page = pages_->page_at(ui_->scroll_pages->verticalScrollBar()->value());
  pages_->set_zoom(zoom);
  go_to(page, 0);
}

void ViewerWindow::go_to(int page, double cm) {
  ui_->scroll_pages->verticalScrollBar()->setValue(pages_->y_of(page, cm) - pages_->y_of(0, 0) / 2);
}

bool ViewerWindow::export_pdf(const QString& path, QString* why) { return write_pdf(doc_, path, why); }

bool ViewerWindow::print_to(QPrinter& printer) { return print_document(doc_, printer); }

void ViewerWindow::export_with_dialog() {
  QString suggestion = doc_.title;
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
  printer.setDocName(doc_.title);
  if (!ask_printer(this, printer)) return false;
  if (print_to(printer)) return true;
  platform::message_box(platform::BoxIcon::Warning, QStringLiteral("Hinweis"),
                        QStringLiteral("Die Druckliste kann nicht gedruckt werden."));
  return false;
}

}  // namespace oliview
