// The viewer's window: the pages one below the other, the contents tree from
// the bookmarks, the page list, zoom, PDF export and printing. A file is
// laid out as it is shown: the first page at once, the rest while the
// window waits for input, the page list and the contents growing with it.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

#include "oliview_doc.h"

namespace Ui {
class OliViewWindow;
}

class QPrinter;

namespace oliview {

// The pages of a document stacked vertically, at a zoom (1 = natural size).
class PagesWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PagesWidget(QWidget* parent = nullptr);
  // The document, also one that grows: set it again after it grew.
  void set_document(const Document* doc);
  void set_zoom(double zoom);
  double zoom() const { return zoom_; }
  // Pixels per centimetre on this screen at the zoom.
  double pixels_per_cm() const;
  // The widget's y of a point of a page (cm from the page's top).
  int y_of(int page, double cm) const;
  // The page shown at a widget y.
  int page_at(int y) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void update_size();
  double widest_page() const;
  const Document* doc_ = nullptr;
  double zoom_ = 1.0;
  // Top of each page and the end of the last, in cm from the widget's top.
  std::vector<double> tops_;
};

class ViewerWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ViewerWindow(QWidget* parent = nullptr);
  ~ViewerWindow() override;
  // Shows a document laid out already.
  void show_document(Document doc, const QString& label);
  // Reads the file and shows its first page at once; the rest is laid out
  // while the window waits for input (layout_finished at the end).
  void show_file(const QString& path, const QString& picture_folder, const QString& label);
  // What is laid out so far; the whole document once the layout finished.
  const Document& document() const;
  bool layout_finished() const;
  // Lays out the rest now.
  void finish_layout();
  PagesWidget* pages() const { return pages_; }
  void set_zoom(double zoom);
  void go_to(int page, double cm);
  // Export and print without asking (the toolbar's actions ask first).
  bool export_pdf(const QString& path, QString* why = nullptr);
  bool print_to(QPrinter& printer);
  // Asks for a printer through the print dialog and prints; false when the
  // user cancelled or printing failed.
  bool print_with_dialog();

 signals:
  void layout_done();

 private:
  void export_with_dialog();
  void show_layout(const QString& label);
  // Brings the pages, the page list, the contents, the messages and the
  // status line up to what is laid out.
  void sync_with_layout();
  void lay_out_more();
  void show_messages();
  void show_status(int page);
  std::unique_ptr<Ui::OliViewWindow> ui_;
  PagesWidget* pages_ = nullptr;
  std::unique_ptr<PagedLayout> layout_;
  QTimer layout_timer_;
  std::size_t messages_shown_ = 0;
  std::size_t pictures_shown_ = 0;
};

}  // namespace oliview
