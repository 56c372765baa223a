// The viewer's window: the pages one below the other, the contents tree from
// the bookmarks, the page list, zoom, PDF export and printing.
#pragma once

#include <QMainWindow>
#include <QWidget>

#include <memory>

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
  const Document* doc_ = nullptr;
  double zoom_ = 1.0;
};

class ViewerWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ViewerWindow(QWidget* parent = nullptr);
  ~ViewerWindow() override;
  void show_document(Document doc, const QString& label);
  const Document& document() const { return doc_; }
  PagesWidget* pages() const { return pages_; }
  void set_zoom(double zoom);
  void go_to(int page, double cm);
  // Export and print without asking (the toolbar's actions ask first).
  bool export_pdf(const QString& path, QString* why = nullptr);
  bool print_to(QPrinter& printer);
  // Asks for a printer through the print dialog and prints; false when the
  // user cancelled or printing failed.
  bool print_with_dialog();

 private:
  void export_with_dialog();
  void fill_contents();
  std::unique_ptr<Ui::OliViewWindow> ui_;
  PagesWidget* pages_ = nullptr;
  Document doc_;
};

}  // namespace oliview
