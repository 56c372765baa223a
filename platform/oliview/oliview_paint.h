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
// plot-viewer file), whole or not at all: through a temporary file beside
// it, checked, and renamed over the path only when whole; an older file at
// the path stays as it was when that fails. The file that the document was
// read from is never the output. False, with the reason in *why (may be
// null), when the file was not written.
bool write_pdf(const Document& doc, const QString& path, QString* why = nullptr);

// Prints every page on the printer (set up by the caller or its dialog);
// false when printing could not start.
bool print_document(const Document& doc, QPrinter& printer);

}  // namespace oliview
