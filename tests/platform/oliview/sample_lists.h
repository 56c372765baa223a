// Print lists for the viewer's tests, written with the print-list writer
// library as the program writes them.
#pragma once

#include <string>

namespace sample {

// A connection's print list: headings with bookmarks, the load table with
// the partial-factor symbol, the fastener table with an underlined maximum,
// a passed verdict with the <= sign and a failed one with "!!", the sign
// picture and a dimensioned drawing of the joint.
void write_connection_list(const std::string& path);

// A test page with every plot command, the head forms of picture blocks, the
// pictures by commands 27 and 75, the inline escapes and the fill-pattern
// sheet.
void write_test_page(const std::string& path, const std::string& png_path);

// A plot-viewer file with a line, an area and a text.
void write_plot_viewer_file(const std::string& path);

// A print list written with every writer of the print-list library (texts,
// paragraphs, tables, comparisons, pictures, lists, inline escapes, the
// load-combination table, plot primitives, dimensions, the composites and the
// fill-pattern sheet) and the member report of a C24 beam with notch, fire and
// deflection. png_path names a picture that is embedded.
void write_every_writer(const std::string& path, const std::string& png_path);

// The reports of the national annex library (EN 1990, EN 1992, EN 1993,
// EN 1995, EN 1999 and EN 1996) of the annexes "EC-Standardparameter" and
// "Deutschland", as the annex store writes them with the reports registered.
void write_annex_reports(const std::string& path);

}  // namespace sample
