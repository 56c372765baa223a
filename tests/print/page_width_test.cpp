// Every word of the print list stands within the text area of its page: the
// lists of the demo positions, of the fixtures and of positions as the print
// tests build them (the fastener families, steel and aluminium plates, grid
// and circles, every calculation mode, every print option, drawings asked
// larger than the page) are exported to PDF by the viewer and read back with
// pdftotext -bbox. No word may end right of the page head's "Seite n", which
// ends at the text area's right edge, nor begin left of the head's caption,
// which begins at its left edge.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <sstream>

#include "build_paths.h"
#include "print_fixture.h"
#include "print_list.h"

namespace printtest {
namespace {

// Runs the program once for each argument list, three at a time (the
// viewer's export and pdftotext of a list are independent of the others); a
// run that fails is reported.
void run_each(const std::string& program, const std::vector<QStringList>& calls) {
  constexpr std::size_t kAtOnce = 3;
  for (std::size_t first = 0; first < calls.size(); first += kAtOnce) {
    std::vector<std::unique_ptr<QProcess>> running;
    for (std::size_t i = first; i < std::min(calls.size(), first + kAtOnce); ++i) {
      running.push_back(std::make_unique<QProcess>());
      running.back()->start(QString::fromStdString(program), calls[i]);
    }
    for (std::size_t k = 0; k < running.size(); ++k) {
      QProcess& p = *running[k];
      const bool done = p.waitForStarted(20000) && p.waitForFinished(120000);
      if (!done || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program << " " << calls[first + k].join(' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
      }
    }
  }
}

struct Word {
  double x_min, x_max;
  std::string text;
};

// The words of each page of pdftotext -bbox's output.
std::vector<std::vector<Word>> pages_of(const std::string& html) {
  static const QRegularExpression word(
      R"re(<word xMin="([-0-9.]+)" yMin="[-0-9.]+" xMax="([-0-9.]+)" yMax="[-0-9.]+">([^<]*)</word>)re");
  std::vector<std::vector<Word>> pages;
  const QStringList parts = QString::fromStdString(html).split(QStringLiteral("<page "));
  for (int i = 1; i < parts.size(); ++i) {
    std::vector<Word> words;
    for (auto it = word.globalMatch(parts[i]); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toStdString()});
    }
    pages.push_back(words);
  }
  return pages;
}

// The words of a list's pages that lie outside the text area, each "page n:
// word from .. to"; a page without its head is reported as well.
std::vector<std::string> words_outside(const std::vector<std::vector<Word>>& pages) {
  std::vector<std::string> outside;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const std::vector<Word>& w = pages[n];
    const std::string page = "page " + std::to_string(n + 1);
    // The head: the caption's first word at the left edge, "Seite n" ending
    // at the right edge.
    double right = -1;
    for (std::size_t i = 0; i + 1 < w.size(); ++i)
      if (w[i].text == "Seite" && w[i + 1].text == std::to_string(n + 1)) right = w[i + 1].x_max;
    if (w.empty() || right < 0) {
      outside.push_back(page + ": no head with \"Seite " + std::to_string(n + 1) + "\"");
      continue;
    }
    const double left = w.front().x_min;
    // 0.05 pt (0.02 mm): the PDF's coordinates are rounded.
    for (const Word& word : w)
      if (word.x_max > right + 0.05 || word.x_min < left - 0.05) {
        std::ostringstream s;
        s << page << ": \"" << word.text << "\" " << word.x_min << " .. " << word.x_max << " pt (text area " << left
          << " .. " << right << ")";
        outside.push_back(s.str());
      }
  }
  return outside;
}

const std::string kDemo = std::string(ZQ_DEMO_DIR) + "/";
const std::string kData = std::string(ZQ_TEST_DATA_DIR) + "/";

// The demo connection's steel middle plate made a side plate of 5 mm in one
// shear plane on C24 100 mm, two nails 4.2 x 100 along the members.
void nails_through_side_plate(BRAMID_2_DATA& d) {
  BRAMID_2_INPUT& in = d.input;
  in.schnittig = 1;
  in.holzart_sh = MAT_STEEL_PLATE;
  in.guete_sh = 5;
  in.t_sh = 5;
  in.holzart_mh = MAT_SOFTWOOD;
  in.guete_mh = 5;
  in.t_mh = 100;
  in.zeilen = 1;
  in.spalten = 2;
  in.vm_dx = 60.0;
  in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 600.0;
  VM_DATA_MASKE& m = in.vm_raster;
  m.vm_typ = FT_NAIL;
  m.d = 4.2;
  m.l = 100;
  m.f_uk = 600;
  m.stahl_guete = -1;
  m.schnittig = 1;
  m.vm_seitig = 2;
}

// The demo connection made a timber joint of C24 60 / 100 mm, two shear
// planes, the fastener of the type in a grid of 2 x 3 at its least spacings.
void timber_joint(BRAMID_2_DATA& d, int type, double d_mm, double l) {
  BRAMID_2_INPUT& in = d.input;
  in.schnittig = 2;
  in.holzart_sh = in.holzart_mh = MAT_SOFTWOOD;
  in.guete_sh = in.guete_mh = 5;
  in.t_sh = 60;
  in.t_mh = 100;
  in.b_sh = in.b_mh = 240;
  in.b_sh_min = in.b_mh_min = 0;
  in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 900.0;
  in.anordnung = 0;
  in.dx_min = in.dy_min = 1;
  in.zeilen = 2;
  in.spalten = 3;
  VM_DATA_MASKE& m = in.vm_raster;
  m.vm_typ = type;
  m.vm_index = 0;
  m.d = d_mm;
  m.l = l;
}

struct Position {
  const char* name;
  std::string file;                            // read first
  std::function<void(BRAMID_2_DATA&)> change;  // then changed, where given
};

class PageWidth : public PrintTest {};

TEST_F(PageWidth, EveryWordOfTheListsStandsWithinTheTextArea) {
  const std::vector<Position> positions = {
      // dowels in a steel middle plate: views, coordinates, every check
      {"Demo_01", kDemo + "Demo_01.inp", nullptr},
      // one dowel: view sketch, section, spacing sketch, effective numbers
      {"Demo_02", kDemo + "Demo_02.inp", nullptr},
      {"Demo_03", kDemo + "Demo_03.inp", nullptr},
      {"diagonal_on_chord", kData + "diagonal_on_chord.inp", nullptr},
      {"plate_hole_v103_bolt", kData + "plate_hole_v103_bolt.inp", nullptr},
      {"plate_hole_v103_dowel", kData + "plate_hole_v103_dowel.inp", nullptr},
      {"short_nail", kData + "short_nail.inp", nullptr},
      // every combination, the annex's parameters (tables side by side)
      {"nails_through_a_side_plate", kDemo + "Demo_01.inp",
       [](BRAMID_2_DATA& d) {
         nails_through_side_plate(d);
         d.sni_alle = 1;
         d.input.druck_optionen |= 1 << 7;
       }},
      // toothed plates C2 beside the steel middle plate
      {"c2_beside_a_plate", kDemo + "Demo_01.inp",
       [](BRAMID_2_DATA& d) {
         BRAMID_2_INPUT& in = d.input;
         in.zeilen = 1;
         in.spalten = 2;
         in.vm_dx = 250;
         in.l1_sh = in.l2_sh = in.l1_mh = in.l2_mh = 800;
         VM_DATA_MASKE& m = in.vm_raster;
         m.vm_typ = FT_PLATE_C2;
         m.vm_index = 1;
         m.d = 62;
         m.bolzen_index = 4;
         m.stahl_guete = 23;
       }},
      // the simplified method: the column f_red
      {"nails_simplified", kDemo + "Demo_01.inp",
       [](BRAMID_2_DATA& d) {
         timber_joint(d, FT_NAIL, 4.2, 100);
         d.input.verfahren = 0;
       }},
      {"rings_a1", kDemo + "Demo_01.inp", [](BRAMID_2_DATA& d) { timber_joint(d, FT_RING_A1, 65, 0); }},
      // an aluminium plate by the design values: the longest failure mode
      // ("Alu-Lochleibungsspannung"), the aluminium annex
      {"aluminium_design_values", kDemo + "Demo_01.inp",
       [](BRAMID_2_DATA& d) {
         d.input.holzart_mh = MAT_ALU_PLATE;
         d.input.guete_mh = 0;
         d.input.verfahren = 2;
         d.input.druck_optionen |= 1 << 7;
       }},
      // two circles, every combination, the views asked 40 cm wide and high
      {"circles_large_views", kDemo + "Demo_01.inp",
       [](BRAMID_2_DATA& d) {
         BRAMID_2_INPUT& in = d.input;
         timber_joint(d, FT_DOWEL, 12, 0);
         in.b_sh = in.b_mh = 300;
         in.anordnung = 4;
         in.vm_kreis1 = in.vm_kreis2 = in.vm_raster;
         in.r1 = 100;
         in.r2 = 40;
         in.n_r1 = 8;
         in.n_r2 = 4;
         in.graf_breite = in.graf_hoehe = 40;
         in.druck_optionen |= 1 << 6;
         in.ansicht_einzel = 1;
         d.sni_alle = 1;
       }},
      // a ring of the resistance mode with every print option: two tables
      // of effective numbers; the drawings asked 40 cm wide and high
      {"ring_every_option", kDemo + "Demo_02.inp",
       [](BRAMID_2_DATA& d) {
         d.input.vm_maske.vm_typ = FT_RING_A1;
         d.input.vm_maske.vm_index = 0;
         d.input.vm_maske.d = 65;
         d.input.druck_optionen = 0xFF;
         d.input.graf_breite = d.input.graf_hoehe = 40;
       }},
      // 30 x 30 cells of 12 characters
      {"capacity_30_by_30", kDemo + "Demo_03.inp",
       [](BRAMID_2_DATA& d) {
         BRAMID_2_INPUT& in = d.input;
         in.tabs_anzahl = in.tabz_anzahl = 30;
         for (int i = 0; i < 30; ++i) {
           in.tabs_werte_1[i] = 40 + 4 * i;
           in.tabz_werte_1[i] = 8 + 0.5 * i;
         }
         in.tabelle_alt[1] = 12;
       }},
  };
  // The lists as the program writes them (calculated first).
  std::vector<QStringList> export_calls, text_calls;
  for (const Position& p : positions) {
    Reset_Data_Object();
    Read(p.file);
    if (p.change) p.change(data());
    std::string message;
    EXPECT_GE(Print_List_Calculate_And_Write(&data(), &message), 0) << p.name << ": " << message;
    const std::string list = dir.file(std::string(p.name) + ".oli"), pdf = dir.file(std::string(p.name) + ".pdf");
    dir.write(std::string(p.name) + ".oli", dir.read("Test_01.oli"));
    export_calls.push_back({"--pdf", QString::fromStdString(pdf), QString::fromStdString(list)});
    text_calls.push_back({"-bbox", QString::fromStdString(pdf), QString::fromStdString(pdf + ".html")});
  }
  run_each(ZQ_OLIVIEW_PROGRAM, export_calls);
  run_each("pdftotext", text_calls);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const std::vector<std::vector<Word>> pages = pages_of(dir.read(std::string(positions[i].name) + ".pdf.html"));
    EXPECT_FALSE(pages.empty()) << positions[i].name;
    const std::vector<std::string> outside = words_outside(pages);
    std::string all;
    for (const std::string& s : outside) all += "\n  " + s;
    EXPECT_TRUE(outside.empty()) << positions[i].name << ": " << outside.size() << " words outside the text area"
                                 << all;
  }
}

}  // namespace
}  // namespace printtest
