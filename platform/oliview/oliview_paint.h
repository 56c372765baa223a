// Painting the laid-out pages: on screen, into a PDF and on a printer.
#pragma once

#include <QPainter>
#include <QString>

#include "oliview_doc.h"

class QPrinter;

namespace oliview {

// Paints one page. The painter's transform maps centimetres of the page
// (origin at its top left corner) to the device.
void paint_page(QPainter& painter, const Page& page);

// Writes every page into a PDF file (A4, or the drawing's size for a
// plot-viewer file); false when the file cannot be written.
bool write_pdf(const Document& doc, const QString& path);

// Prints every page on the printer (set up by the caller or its dialog);
// false when printing could not start.
bool print_document(const Document& doc, QPrinter& printer);

}  // namespace oliview
