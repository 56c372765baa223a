// The frame of the print list: opening the file, the header, the chapters of
// the calculation mode in their order, the reports of the national annex, the
// closing bookmarks, and the hand-over to the host's viewer or printer.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "check_bearing.h"
#include "message_box.h"
#include "nad_ec5.h"
#include "nad_ec9.h"
#include "nad_record.h"
#include "numeric.h"
#include "oliescape.h"
#include "olve.h"
#include "print_hooks.h"
#include "print_internal.h"
#include "print_list.h"
#include "reduvorore.h"
#include "safe_file.h"
#include "startup_values.h"
#include "veskgrft.h"
#include "vm_factors.h"
#include "vm_records.h"
#include "zoliplot.h"
#include "zoliwrt.h"

using namespace zqprint;

const char* const kPrintListMissingText = "Die Druckliste kann nicht erzeugt werden!";

namespace {

PRINT_BUSY_SHOW busy_show = nullptr;
// The error number of the last list that could not be written, 0 after one
// that was.
int last_write_error = 0;
PRINT_BUSY_CLOSE busy_close = nullptr;

const char* const kNotComputed = "Die Nachweise der Verbindung sind nicht berechnet.";
const char* const kSingleFastenerMoments =
    "Nur ein Verbindungsmittel: Momente können nicht übertragen werden. Die Nachweise sind nicht berechnet; "
    "Momente zu Null setzen oder weitere Verbindungsmittel anordnen.";
const char* const kSingleFastenerTop = "ein einzelnes Verbindungsmittel kann keine Momente übertragen";

bool results_present(BRAMID_2_DATA* data) {
  return !data->vm_gruppe.positionen.isEmpty() && data->results_current == 1 &&
         data->vm_gruppe.lastfaelle.size() == data->lasten.size();
}

// Why the connection's list holds no check (no verdict), empty when it
// holds them: the note on the check (a single fastener with moments), an
// arrangement that cannot be checked, no check chosen, no loads, or checks
// that were not computed. `top` says it in a few words for the head of the
// list and for standard error; `note` (code page 437) stands in the results
// chapter, one paragraph a line.
// `refusal` (code page 437) is the refusal the list notes beside it (the
// members without k_mod: nothing of the connection is designed).
struct NO_CHECK {
  std::string top;  // UTF-8
  std::string note;
  QString refusal;
  bool empty() const { return top.empty(); }
};

// What the connection's list being written says of its check
// (connection_chapters), kept for the caller of the list.
NO_CHECK written_without_check;

NO_CHECK connection_without_check(BRAMID_2_DATA* data, const char* check_note) {
  const bool none_chosen = results_present(data) && data->check_results.isEmpty();
  const bool no_loads = !Combinations_Carry_Loads(data->input, data->lasten);
  if (!check_note && !none_chosen && !no_loads && results_present(data)) return {};
  if (check_note) return {kSingleFastenerTop, check_note, {}};
  const QString material = data->material_refusal();
  if (!material.isEmpty())
    return {"ein Werkstoff hat in seiner Nutzungsklasse nicht für jede Lastkombination einen Modifikationsbeiwert kmod",
            dos(material), material};
  // A fastener its members are not made for: no design of the connection.
  const QString fastener = data->fastener_member_refusal();
  if (!fastener.isEmpty())
    return {"ein Verbindungsmittel ist für die Werkstoffe seiner Bauteile nicht gemacht", dos(fastener), fastener};
  // Nails of both faces overlapping in the middle member as EN 1995-1-1,
  // 8.3.1.1(7) does not allow: no design of the connection.
  // Staples take the nails' rule (8.4(1)); the head names what the lines name.
  QString fasteners;
  const QString overlap = data->nail_overlap_refusal(&fasteners);
  if (!overlap.isEmpty())
    return {(fasteners + QStringLiteral(" von beiden Seiten übergreifen sich im Mittenholz, t - t2 ist nicht größer "
                                        "als 4 d"))
                .toStdString(),
            dos(overlap), overlap};
  // A plate its grade gives no strengths for at its thickness: no design
  // of the connection.
  const QString plate = data->plate_refusal();
  if (!plate.isEmpty()) return {"ein Blech hat bei seiner Dicke keine Festigkeiten seiner Güte", dos(plate), plate};
  // The message of an arrangement that cannot be checked (as the connection
  // model shows it) names what bounds the area or the spacings it breaks.
  const QString arrangement = data->arrangement_message();
  if (!arrangement.isEmpty())
    return {data->vm_gruppe.positionen.isEmpty() ? "kein Verbindungsmittel liegt im zulässigen Bereich"
                                                 : "die Anordnung hält die Mindestabstände nicht ein",
            dos(arrangement),
            {}};
  // No loads before no check: without a combination no check has results,
  // whichever are chosen (the window designs no connection without loads).
  if (no_loads) return {"keine Lasten", dos(BRAMID_2_DATA::no_loads_note()), {}};
  if (none_chosen) return {"kein Nachweis gewählt", dos(QStringLiteral("Kein Nachweis gewählt")), {}};
  return {"die Nachweise sind nicht berechnet", cp437::from_utf8(kNotComputed), {}};
}

void connection_chapters(BRAMID_2_DATA* data, FILE* file, const char* check_note) {
  BRAMID_2_INPUT& in = data->input;
  // A list without a check says so before anything else.
  written_without_check = connection_without_check(data, check_note);
  const NO_CHECK& none = written_without_check;
  if (!none.empty())
    OliTextMarked(file, cp437::from_utf8("Diese Druckliste enthält keinen Nachweis: " + none.top + ".").c_str(), 0);
  OliHeadingPlain(file, 1, "%s", "Eingabedaten");
  OLI_setBookmark(file, 1, "Eingabedaten");
  Print_General_Data(data, file);
  Print_Eingabedaten_Lasten(data, file);
  if (Test_Bit(in.druck_optionen, 6)) Print_View_Connection(data, file);
  if (in.ansicht_einzel) {
    Print_View_Side_Members(data, file);
    Print_View_Middle_Member(data, file);
  }
  Print_Arrangement_Spacings(data, file);
  // "Skizze mit Bezeichnung der Randabstände": the sketch that names the
  // spacings and the end and edge distances, as in the resistance mode.
  if (Test_Bit(in.druck_optionen, 1)) {
    OliHeadingPlain(file, 1, "%s", "Bezeichnung der Abstände"_dos);
    Plot_Spacing_Sketch_A34(file, 1, 0.1);
  }
  // No check chosen, no load combination, or combinations without any
  // force or moment: there is nothing to verify, and no verdict of a
  // utilisation of zero stands as a pass.
  if (!none.empty()) {
    // The check did not run: its message, and no result as if it had.
    const std::string& note = none.note;
    // A member without k_mod: no design of the connection at all.
    if (!none.refusal.isEmpty()) Note_Refusal(none.refusal);
    OliHeading(file, 1, "Ergebnisse nach DIN EN 1995:2010, %s", Annex_In_Force_Name().c_str());
    Print_Annex_Notes(file);
    size_t start = 0;
    for (bool first = true; start <= note.size(); first = false) {
      size_t end = note.find('\n', start);
      if (end == std::string::npos) end = note.size();
      const std::string line = note.substr(start, end - start);
      if (first)
        OliTextMarked(file, line.c_str(), 0);
      else
        OliText(file, "%s", line.c_str());
      start = end + 1;
    }
    return;
  }
  // The annex in force named as the lists of the other modes name it.
  OliHeading(file, 1, "Ergebnisse nach DIN EN 1995:2010, %s, %s", Annex_In_Force_Name().c_str(),
             data->sni_alle ? "alle Lastfallkombinationen" : "nur maßgebende Lastfallkombination"_dos);
  Print_Annex_Notes(file);
  // Fasteners of the grid or the circles that the layout left out are not
  // checked: said before every result.
  const QString omitted = data->omitted_fasteners_note();
  if (!omitted.isEmpty()) OliTextMarked(file, dos(omitted).c_str(), 0);
  if (in.nw_verbindungsmittel) {
    OliHeading(file, 2, "%s", "Ergebnisse Verbindungsmittel");
    OLI_setBookmark(file, 1, "Ergebnisse Verbindungsmittel");
    OliHeading(file, 2, "%s", "Verbindungsmittel");
    // The factor of two circles stands in every F_v,Rd below.
    if (in.anordnung == 4)
      OliText(file, "%s",
              "Zwei Verbindungsmittelkreise: F╬\\v,Rk╬r und F╬\\v,Rd╬r jedes Verbindungsmittels sind mit dem Faktor "
              "0,85 abgemindert (in F╬\\v,Rd╬r der Tabellen enthalten)."_dos);
    // The fastener's own values and rules, once per group, then the
    // effective number of every row.
    Print_Fastener_Values(data, file);
    Print_Row_Effective_Numbers(data, file);
    if (data->sni_alle) {
      for (int i = 0; i < data->lasten.size(); ++i) Print_Ergebnisse_Verbindungsmittel(data, file, i);
    } else if (data->vm_massgebend.lastfall >= 0) {
      Print_Ergebnisse_Verbindungsmittel(data, file, data->vm_massgebend.lastfall);
    }
  }
  if (in.nw_staebe) {
    OliHeading(file, 2, "%s", "Ergebnisse Stäbe"_dos);
    OLI_setBookmark(file, 1, "Ergebnisse Staebe");
    for (int end = SH_LINKS; end <= MH_RECHTS; ++end)
      if (Member_End_Present(in, end)) Print_Ergebnisse_Holz(data, file, end);
  }
  // The bearing of the plate whenever the connection checked it, as the
  // window shows it: a side plate's also with the member checks off.
  if (Bearing_Check_Applies(in)) Print_Bearing_Chapter(data, file);
}

void hand_over(BRAMID_2_DATA* data, void (*host_call)(const char*, const char*)) {
  void* busy = busy_show ? busy_show() : nullptr;
  const int result = Calculate_Print_Results(data);
  struct stat st;
  const bool exists = stat(oli_path, &st) == 0;
  // A list that could not be created or closed is never handed on: an older
  // list of the position on disk is not the calculation just made.
  if (result == -1 || !exists)
    platform::message_box(platform::BoxIcon::Warning, QStringLiteral("ABBRUCH"),
                          QString::fromUtf8(kPrintListMissingText));
  else
    host_call(component_id, oli_path);
  if (busy_close) busy_close(busy);
}

// The main window asks before it checks a single fastener with moments.
bool single_fastener_with_moments(const BRAMID_2_DATA& data) {
  const BRAMID_2_INPUT& in = data.input;
  const bool single =
      ((in.anordnung >= 0 && in.anordnung <= 2) && static_cast<long long>(in.zeilen) * in.spalten == 1) ||
      (in.anordnung == 3 && in.n_r1 == 1) || (in.anordnung == 4 && in.n_r1 + in.n_r2 == 1);
  if (!single) return false;
  for (const KNOTEN_SCHNITTGROESSEN& last : data.lasten)
    for (const NODE_BAR& bar : last.staebe)
      if (bar.M != 0.0) return true;
  return false;
}

}  // namespace

int Calculate_Print_Results_Noted(BRAMID_2_DATA* data, const char* check_note) {
  if (!data) return -1;
  // Whole or not at all: the list is written into a temporary file beside
  // oli_path and put in its place only when every byte is on the disk; an
  // older list stays as it was until then, and when the new one fails.
  int result = 0;
  bool created = false;
  // The members' k_mod of the general data are the list's own (the load
  // duration of the resistance modes, the plate taking the timber's): the
  // record keeps the values that the position stores.
  BRAMID_2_INPUT& stored = data->input;
  const double k_mod_sh = stored.k_mod_sh, k_mod_mh = stored.k_mod_mh;
  Clear_Refusals();
  written_without_check = {};
  const int error = platform::write_file_whole(oli_path, [&](FILE* file) {
    created = true;
    OLI_setFlags(file, 896);
    OLI_setLayout(file, 4115);
    OliPlotSetVerbose(1);
    OliPlotSetColourFlag(1);
    OliWriterReset(3, 2, 1);
    {
      // The title from the position's description: as it was typed.
      std::string caption = dos(position_caption);
      OliBlankBreakingBytes(caption.data());
      Print_To_File(file, "#CONTENTS\n");
      Print_To_File(file, " %s", caption.c_str());
      Print_To_File(file, " \n");
    }
    // What was designed otherwise than the file states it, before anything
    // of the design, on every road (the window's list and zq-printlist's of
    // one file read alike): the lead marked, then a line for each change,
    // its arrow in words (the list's code page has none). Only what still
    // holds: a save or an edit of the value ends a note.
    for (const QStringList& note : data->standing_reading_notes())
      for (qsizetype i = 0; i < note.size(); ++i) {
        const std::string line = dos((i ? QStringLiteral("- ") : QString()) +
                                     QString(note[i]).replace(QStringLiteral(" \u2192 "), QStringLiteral(" wird zu ")));
        if (i == 0)
          OliTextMarked(file, line.c_str(), 0);
        else
          OliText(file, "%s", line.c_str());
      }
    // The partial factors of both members, and empty message lists of the
    // design library, for every chapter below.
    data->input.gamma_m_sh = Gamma_M(data->input.holzart_sh, data->input.guete_sh, 0);
    data->input.gamma_m_mh = Gamma_M(data->input.holzart_mh, data->input.guete_mh, 0);
    Calc_Messages_Clear();

    BRAMID_2_INPUT& in = data->input;
    switch (in.berechnungsmodus) {
      case BERECHNUNG_TABELLE: {
        // The table writes its values into the input record: it is restored
        // byte for byte afterwards.
        BRAMID_2_INPUT saved;
        std::memcpy(&saved, &in, sizeof saved);
        Print_Capacity_General(data, file);
        Print_Capacity_Table(data, file);
        std::memcpy(&in, &saved, sizeof saved);
        break;
      }
      case BERECHNUNG_EINZEL_VM:
        OliHeadingPlain(file, 1, "%s", "Eingabedaten");
        OLI_setBookmark(file, 1, "Eingabedaten");
        Print_General_Data(data, file);
        result = Print_Resistance_Chapter(data, file);
        break;
      case BERECHNUNG_ANSCHLUSS:
        connection_chapters(data, file, check_note);
        break;
      default:
        break;
    }
    if (Test_Bit(in.druck_optionen, 7)) {
      OliText(file, "%s", "   \n");
      NAD_EC5_Report(file);
      if (in.holzart_sh == MAT_ALU_PLATE || in.holzart_mh == MAT_ALU_PLATE) NAD_EC9_Report(file);
    }
    OLI_setBookmark(file, 15, nullptr);
    OliCloseBookmarks(file);
    return std::ferror(file) == 0;
  });
  stored.k_mod_sh = k_mod_sh;
  stored.k_mod_mh = k_mod_mh;
  last_write_error = error;
  if (error != 0) {
    std::printf(created ? "Fehler: Druckdatei: %s konnte nicht geschrieben werden\n"
                        : "Fehler: Druckdatei: %s konnte nicht angelegt werden\n",
                oli_path);
    std::fflush(stdout);
    return -1;
  }
  return result;
}

int Calculate_Print_Results(BRAMID_2_DATA* data) { return Calculate_Print_Results_Noted(data, nullptr); }

void Print_List_View(BRAMID_2_DATA* data) { hand_over(data, Quick_OLI_View); }
void Print_List_Print(BRAMID_2_DATA* data) { hand_over(data, Quick_OLI_Print); }

int Print_List_Calculate_And_Write(BRAMID_2_DATA* data, std::string* message) {
  if (!data) return -1;
  BRAMID_2_INPUT& in = data->input;
  std::string note;
  switch (in.berechnungsmodus) {
    case BERECHNUNG_EINZEL_VM: {
      Erg_Verbindungsmittel result{};
      data->cal_nachweise(&result, &in.vm_maske, 0);
      break;
    }
    case BERECHNUNG_ANSCHLUSS:
      data->results_current = 0;
      if (single_fastener_with_moments(*data)) {
        note = cp437::from_utf8(kSingleFastenerMoments);
        Console_Printf("%s\n", kSingleFastenerMoments);
      } else if (data->check_nachweise(1) == 0) {
        data->cal_nachweise(nullptr, nullptr, 1);
      }
      break;
    default:
      break;
  }
  const int result = Calculate_Print_Results_Noted(data, note.empty() ? nullptr : note.c_str());
  if (result == -1) {
    if (message)
      *message = std::string("Die Druckliste kann nicht geschrieben werden: ") + oli_path +
                 (last_write_error ? std::string(" (") + std::strerror(last_write_error) + ")" : std::string());
    return -1;
  }
  // What the list written says of its check.
  if (in.berechnungsmodus == BERECHNUNG_ANSCHLUSS && !written_without_check.empty()) {
    if (message) *message = "Die Druckliste enthält keinen Nachweis: " + written_without_check.top;
    return 1;
  }
  return 0;
}

std::vector<std::string> Print_List_Refusals() {
  std::vector<std::string> out;
  for (const std::string& text : Refusals()) out.push_back(text);
  return out;
}

void Register_Print_List() {
  static const PRINT_LIST_HOOKS hooks = {Calculate_Print_Results, Print_List_View, Print_List_Print};
  Set_Print_List_Hooks(&hooks);
}

void Set_Print_Busy_Window(PRINT_BUSY_SHOW show, PRINT_BUSY_CLOSE close) {
  busy_show = show;
  busy_close = close;
}
