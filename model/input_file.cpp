// Reading and writing the input file of a position.
//
// The file is line-oriented text written with C formatted output; the reader
// uses C formatted input, so blanks and line ends both separate tokens. Both
// run in the "C" numeric locale whatever the process locale is: reals are
// always written and read with a decimal point.
#include "input_file.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "calc_param.h"
#include "catalogue.h"
#include "check_shared.h"
#include "codepage.h"
#include "dos_text.h"
#include "holzgueten.h"
#include "input_ranges.h"
#include "material_names.h"
#include "message_box.h"
#include "nad_legacy.h"
#include "nad_record.h"
#include "numeric.h"
#include "olve_text.h"
#include "pick_lists.h"
#include "safe_file.h"
#include "shown_fastener.h"
#include "startup_values.h"
#include "stguete.h"
#include "stored_names.h"
#include "vm_factors.h"

int inp_version = 0;

namespace {

constexpr int kWordSize = kStoredNameBytes + 1;  // a stored name and its zero byte

// Switches the calling thread to the "C" locale for the lifetime of the
// object, so that formatted input and output use the decimal point.
class CLocale {
 public:
  CLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c) old_ = uselocale(c);
  }
  ~CLocale() {
    if (old_) uselocale(old_);
  }
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;

 private:
  locale_t old_ = static_cast<locale_t>(0);
};

// ---------------------------------------------------------------------------
// Writing

// Formatted output that remembers the first failed write.
class Writer {
 public:
  explicit Writer(FILE* file) : file_(file) {}
  bool ok() const { return ok_; }
  void fail() { ok_ = false; }
  void line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    if (!ok_) return;
    va_list args;
    va_start(args, format);
    if (std::vfprintf(file_, format, args) < 0) ok_ = false;
    va_end(args);
  }

 private:
  FILE* file_;
  bool ok_ = true;
};

// A name as one word of the file (stored_names.h).
std::string stored_word(const char* bytes, size_t max_bytes) {
  return Stored_Name_Word(std::string_view(bytes, strnlen(bytes, max_bytes)));
}

std::string stored_word(const QString& name) { return Stored_Name_Word(cp437::from_qstring(name).toStdString()); }

void write_screw_ints(Writer& w, const BENUTZER_SCHRAUBE& b) {
  w.line(" %d %d %d %d %d %d %d %d\n", b.option_1, b.head_kind, b.thread_kind, b.tip_kind, b.stainless, b.washer,
         b.option_2, b.option_3);
}

void write_screw_reals(Writer& w, const BENUTZER_SCHRAUBE& b) {
  constexpr int n = kUserScrewDecimals;
  w.line(" %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf\n", n, b.d, n, b.d1, n, b.d_head, n, b.l, n, b.l_ef_head, n,
         b.l_ef, n, b.d_washer, n, b.insertion_angle);
}

// Both user screws: name, ints, reals of each. Every screw keeps its own
// du_auto (the eighth int).
void write_screws(Writer& w, const BENUTZER_SCHRAUBE& b1, const BENUTZER_SCHRAUBE& b2) {
  w.line(" %s\n", stored_word(b1.name, sizeof b1.name).c_str());
  write_screw_ints(w, b1);
  write_screw_reals(w, b1);
  w.line(" %s\n", stored_word(b2.name, sizeof b2.name).c_str());
  write_screw_ints(w, b2);
  write_screw_reals(w, b2);
}

// The user-defined nail, special nail, staple and wood screw of a mask.
void write_free_fasteners(Writer& w, const VM_DATA_MASKE& k) {
  constexpr int n = kFastenerValueDecimals;
  w.line(" %d %.*lf %.*lf %.*lf\n", k.frei_nagel, n, k.frei_nagel_d, n, k.frei_nagel_l, n, k.frei_nagel_dk);
  w.line(" %d %.*lf %.*lf %.*lf %.*lf\n", k.frei_sondernagel, n, k.frei_sondernagel_d, n, k.frei_sondernagel_l, n,
         k.frei_sondernagel_lef, n, k.frei_sondernagel_dk);
  w.line(" %d %.*lf %.*lf %.*lf %.*lf\n", k.frei_klammer, n, k.frei_klammer_d, n, k.frei_klammer_l, n,
         k.frei_klammer_lef, n, k.frei_klammer_br);
  w.line(" %d %d %d %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf\n", k.frei_schraube, k.frei_schraube_unterleg,
         k.frei_schraube_du_auto, n, k.frei_schraube_d, n, k.frei_schraube_d1, n, k.frei_schraube_l, n,
         k.frei_schraube_lef, n, k.frei_schraube_dk, n, k.frei_schraube_du);
}

// The washers and the screw-in angle of the form of the proprietary screws,
// and the washers of bolts and connectors.
void write_washers(Writer& w, const VM_DATA_MASKE& k) {
  constexpr int n = kFastenerValueDecimals;
  w.line(" %.*lf %.*lf %.*lf %.*lf\n", n, k.du_frei, n, k.einschraubwinkel_frei, n, k.du_unterleg, n, k.du_duebel);
}

void write_mask_block(Writer& w, const VM_DATA_MASKE& k) {
  w.line(" %d\n", k.vm_seitig);
  w.line(" %d %d %d %d %d %d\n", k.vm_typ, k.schnittig, k.vorgebohrt, k.tfkl_ausziehen, k.tfkl_kopf, k.frei);
  constexpr int dia = kFastenerDiameterDecimals, len = kFastenerLengthDecimals;
  w.line(" %.*lf %.*lf %.*lf %.*lf %.*lf\n", dia, k.d, dia, k.dk, dia, k.du, len, k.l, len, k.lef);
  w.line(" %d %d %d %d %d %d\n", k.rax_erhoehung, k.verfahren_10_6_4, k.geharzt, k.passbolzen, k.gewindestange,
         k.stahl_guete);
  w.line(" %d %d %d %d\n", k.du_auto_calc, k.mindestdicke_t, k.unterleg_calc, k.vorgebohrt_12_8_1_8);
  w.line(" %.*lf %d %d\n", kFastenerValueDecimals, k.einschraubwinkel, k.douglasie, k.fichte_tanne_kiefer);
  w.line(" %d %d %d\n", k.vm_index, k.l_index, k.bolzen_index);
  w.line(" %d %lf %d %.*lf\n", k.u_art, k.d1, k.fasersaettigung, kFastenerValueDecimals, k.f_uk);
  w.line(" %d\n", k.rostfrei_calc);
  write_screws(w, k.benutzer_1, k.benutzer_2);
  write_free_fasteners(w, k);
  w.line(" %d %d %d %d %d\n", k.stahlart, k.unterleg, k.du_auto, k.du_unterleg_auto, k.du_duebel_auto);
  write_washers(w, k);
  w.line(" %.*lf %d %.*lf 96 96 96 99\n", kFastenerValueDecimals, k.winkel_abstaende, k.blech_loch,
         kPlateHoleClearanceDecimals, k.blech_lochspiel);
}

// The catalogue editions in the order of the file.
// clang-format off
const int32_t* const kStoredEditions[kKatalogAnzahl] = {
    &Catalogue_ec5_nagel.edition,         &Catalogue_ec5_klammer.edition,
    &Catalogue_ec5_schraube.edition,      &Catalogue_ec5_spax_s_vg.edition,
    &Catalogue_ec5_spax_s_tg.edition,     &Catalogue_ec5_spax_t_tg.edition,
    &Catalogue_ec5_assy_plus_vg_z.edition, &Catalogue_ec5_assy_plus_vg_s.edition,
    &Catalogue_ec5_sondernagel.edition,   &Catalogue_ec5_ringduebel_a1.edition,
    &Catalogue_ec5_schduebel_c1.edition,  &Catalogue_ec5_schduebel_c5.edition,
    &Catalogue_ec5_schduebel_c10.edition, &Catalogue_ec5_schduebel_B1.edition,
    &Catalogue_ec5_schduebel_c2.edition,  &Catalogue_ec5_schduebel_c11.edition,
};
// clang-format on

// The middle token of the three n_r1_max tokens keeps n_r2_max as 2 + n_r2_max:
// files of earlier releases hold n_r1_max (0 or 1) there, which must not be
// taken for a setting of circle 2. Readers that read n_r1_max three times
// still find it in the last token.
constexpr int kNr2MaxOffset = 2;

void write_file(Writer& w, BRAMID_2_DATA& data, FILE* file) {
  const BRAMID_2_INPUT& in = data.input;
  const VM_DATA_MASKE& m = in.vm_maske;

  w.line(" %d\n", kInputFileVersion);
  w.line(" %d %d %d %d %d %d %d %d\n", in.schnittig, in.holzart_mh, in.holzart_sh, in.guete_sh, in.guete_mh, in.nkl_sh,
         in.nkl_mh, in.kled);
  w.line(" %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf\n", kMemberThicknessDecimals, in.t_sh,
         kMemberThicknessDecimals, in.t_mh, kMemberAngleDecimals, in.alfa_sh, kMemberAngleDecimals, in.alfa_mh,
         kStapleCrownDecimals, in.alfa_klammer_sh, kStapleCrownDecimals, in.alfa_klammer_mh, kMethodFactorDecimals,
         in.faktor_genau, kPartialFactorDecimals, in.gamma_m_sh, kMemberKmodDecimals, in.k_mod_sh, kMemberKmodDecimals,
         in.k_mod_mh);
  w.line(" %d %d\n", in.verfahren, data.skizze_snidef);
  w.line(" %d %d %d %d %d %d %d %d\n", m.vm_typ, m.vm_typ, in.vm_index_alt, in.vm_index_alt_2, m.vorgebohrt,
         m.tfkl_ausziehen, m.tfkl_kopf, m.frei);
  constexpr int dia = kFastenerDiameterDecimals, fl = kFastenerLengthDecimals;
  w.line(" %.*lf %.*lf %.*lf %.*lf %.*lf %.*lf\n", dia, m.d, dia, m.dk, dia, m.du, fl, m.l, fl, m.lef, dia,
         in.zusatz_wert);
  w.line(" %d %d %d %d %d %d %d %d\n", m.rax_erhoehung, m.verfahren_10_6_4, m.geharzt, m.passbolzen, m.gewindestange,
         in.reserve_i1, m.stahl_guete, in.zusatz_schalter);
  w.line(" %.*lf %.*lf\n", kPrintOptionDecimals, in.graf_breite, kPrintOptionDecimals, in.graf_hoehe);
  w.line(" %d %.*lf\n", in.druck_optionen, kPrintOptionDecimals, in.a1_wert);
  w.line(" %d %d %d %d %d\n", in.tabs_art, in.tabz_art, in.tabs_verteilung, in.tabz_verteilung, in.zelle);
  constexpr int tab = kCapacityTableDecimals;
  w.line(" %.*lf %.*lf %.2lf %.*lf %.*lf %.2lf\n", tab, in.tabs_min, tab, in.tabs_delta, in.tabs_anzahl, tab,
         in.tabz_min, tab, in.tabz_delta, in.tabz_anzahl);
  for (int i = 0; i < kTabWerte; ++i)
    w.line(" %.*lf %.*lf %.*lf %.*lf\n", tab, in.tabs_werte_1[i], tab, in.tabs_werte_2[i], tab, in.tabz_werte_1[i], tab,
           in.tabz_werte_2[i]);
  w.line(" %d %.0lf %.0lf %.0lf %.0lf %.0lf\n", in.tabellenmodus, in.tabelle_alt[0], in.tabelle_alt[1],
         in.tabelle_alt[2], in.tabelle_alt[3], in.tabelle_alt[4]);
  w.line(" %d %d %d %d\n", m.du_auto_calc, m.mindestdicke_t, m.unterleg_calc, m.vorgebohrt_12_8_1_8);
  w.line(" %.*lf %d %d %d\n", kFastenerValueDecimals, m.einschraubwinkel, m.douglasie, m.fichte_tanne_kiefer,
         in.norm_ec5);
  w.line(" %d %d %d\n", m.vm_index, m.l_index, m.bolzen_index);
  w.line(" %.0lf %d %lf %d %.*lf %lf\n", in.anzahl_vm, m.u_art, m.d1, m.fasersaettigung, kFastenerValueDecimals, m.f_uk,
         in.gamma_m_mh);
  w.line(" %.*lf %.*lf %.*lf %.*lf\n", tab, in.tabs_min_l, tab, in.tabs_delta_l, tab, in.tabz_min_l, tab,
         in.tabz_delta_l);
  int e[kKatalogAnzahl];
  for (int i = 0; i < kKatalogAnzahl; ++i) e[i] = *kStoredEditions[i];
  w.line(" %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d\n", e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8],
         e[9], e[10], e[11], e[12], e[13], e[14], e[15]);
  w.line(" %d\n", in.reserve_i2);
  w.line(" %d\n", m.rostfrei_calc);
  write_screws(w, m.benutzer_1, m.benutzer_2);
  w.line(" %d %d %d %d %d %d\n", in.berechnungsmodus, in.reserve_i11[0], in.reserve_i11[1], in.reserve_i11[2],
         in.reserve_i11[3], in.zuganschluss);

  w.line("%d\n", static_cast<int>(data.lasten.size()));
  for (const KNOTEN_SCHNITTGROESSEN& last : data.lasten) {
    w.line(" %s\n", stored_word(last.name).c_str());
    w.line(" %d\n", last.kled);
    for (const NODE_BAR& bar : last.staebe) {
      w.line("  %s\n", stored_word(bar.name).c_str());
      w.line(" %d %.*lf %.*lf %.*lf %.*lf\n", bar.nummer, kBarValueDecimals, bar.M, kBarValueDecimals, bar.V,
             kBarValueDecimals, bar.N, kBarValueDecimals, bar.k_mod);
    }
  }

  w.line(" %d %d %.*lf %d\n", in.einheit_n1, in.einheit_n2, kArrangementDecimals, in.vm_dx, in.reserve_i6);
  write_free_fasteners(w, m);
  w.line(" %d %d %d %d %d %d\n", m.stahlart, m.unterleg, m.du_auto, in.reserve_i10, m.du_unterleg_auto,
         m.du_duebel_auto);
  write_washers(w, m);
  w.line(" %d %d %d\n", in.reserve_i13, in.reserve_i14, data.import_mat);
  constexpr int len = kMemberLengthDecimals;
  w.line(" %d %d %d %.*lf %.*lf %d %d\n", in.reserve_i12[0], in.reserve_i12[1], in.reserve_i12[2], len, in.b_sh, len,
         in.b_mh, in.b_sh_min, in.b_mh_min);
  w.line(" %lf %lf %d %d %d\n", in.reserve_d2, in.reserve_d3, in.reserve_i7, in.reserve_i8, in.reserve_i9);
  w.line(" %.*lf %.*lf %.*lf %.*lf\n", len, in.l1_sh, len, in.l2_sh, len, in.l1_mh, len, in.l2_mh);
  w.line(" %d  %d  %d  %d \n", in.buendig_l1_sh, in.buendig_l2_sh, in.buendig_l1_mh, in.buendig_l2_mh);
  w.line(" %d  %d  %d  %d  %d  %d  %d  %d   %d  %d\n", in.anordnung, in.zeige_vm_bereich, in.zeilen, in.spalten,
         in.dx_min, in.dy_min, in.ansicht_einzel, 0, 0, 0);
  w.line(" %d  %d  %d\n", data.slider_sh, data.slider_mh, data.vorlage);
  w.line(" %.*lf %.*lf %.*lf\n", kArrangementDecimals, in.r1, kArrangementDecimals, in.r2, kTemplateAngleDecimals,
         data.vorlage_winkel);
  w.line(" %d  %d  96\n", in.reserve_i3, in.reserve_i4);
  w.line(" %d  %d  96  %d\n", in.n_r1, in.n_r2, in.reserve_i5);
  w.line(" %d  %d  %d  %d  %d\n", in.n_r1_max, kNr2MaxOffset + (in.n_r2_max ? 1 : 0), in.n_r1_max, in.seitig_sh,
         in.seitig_mh);
  w.line(" %d  %d  %d  %d\n", in.rand_sh_o_zug, in.rand_sh_u_zug, in.rand_mh_o_zug, in.rand_mh_u_zug);
  w.line(" %d  %d  %d  %d\n", in.rand_sh_l_zug, in.rand_sh_r_zug, in.rand_mh_l_zug, in.rand_mh_r_zug);
  write_mask_block(w, in.vm_raster);
  write_mask_block(w, in.vm_kreis1);
  write_mask_block(w, in.vm_kreis2);
  w.line(" %d  %d  %d %d %d %d %d %d %d 96\n", in.nw_verbindungsmittel, in.nw_staebe, in.mit_kh, data.sum_last,
         data.import_geo, data.koor_vm, in.zug_na1, in.zug_na4, m.blech_loch);
  w.line(" 96 96 96 96 96 96 96 96 96 96\n");
  w.line(" 96 96 96 96 96 96 96 96 96 96\n");
  w.line(" %.*lf %.*lf %.*lf %.*lf 96 96 96 96 96 96\n", kArrangementDecimals, in.vm_dy, kArrangementDecimals,
         in.r1_alfa, kArrangementDecimals, in.r2_alfa, kPlateHoleClearanceDecimals, m.blech_lochspiel);
  w.line(" 96 96 96 96 96 96 96 96 96 96\n");
  w.line(" 96 96 96 96 96 96 96 96 96 96\n");
  if (w.ok() && Write_NAD_ActivName(file) < 0) w.fail();
  w.line("0\n");
}

}  // namespace

double Kept_Decimals_Value(double value, int decimals) {
  // The decimal the writer would write, read back: the double nearest to it.
  if (!std::isfinite(value) || decimals < 0 || decimals > 15) return value;
  const CLocale c;
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return std::strtod(text, nullptr);
}

int write_vm_maske(FILE* file, VM_DATA_MASKE* mask) {
  if (!file || !mask) return 0;
  CLocale c;
  Writer w(file);
  write_mask_block(w, *mask);
  return w.ok() ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Saving: the file is written whole into a temporary file of the same folder
// and then put in place of the old one, so that a failed save leaves the old
// file as it was.

namespace {

QString native(const std::string& path) { return QString::fromLocal8Bit(path.c_str()); }

// had_file: a file stood there before the save (it is kept as it was).
void show_save_error(const char* path, const QString& reason, bool had_file = true) {
  const QString text = had_file ? QStringLiteral(
                                      "Die Eingabedatei \"%1\" konnte nicht gespeichert werden (%2). "
                                      "Die bisherige Datei bleibt unverändert.")
                                : QStringLiteral(
                                      "Die Eingabedatei \"%1\" konnte nicht geschrieben werden (%2). "
                                      "Es wurde keine Datei angelegt.");
  platform::message_box(platform::BoxIcon::Critical, QStringLiteral("Fehler"),
                        text.arg(QString::fromLocal8Bit(path), reason));
}

QString errno_text(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// Copies the file that could not be read whole beside itself before it is
// overwritten: "<name>.bak", or "<name>.bak2" ... when that exists. The name of
// the copy, empty when no copy could be made.
std::string keep_original(const char* path) {
  // Never copied from a FIFO or a device: the copy would wait forever.
  if (platform::exists_but_not_regular(path)) return {};
  std::string target = std::string(path) + ".bak";
  for (int i = 2; QFileInfo::exists(native(target)) && i < 100; ++i)
    target = std::string(path) + ".bak" + std::to_string(i);
  if (QFileInfo::exists(native(target))) return {};
  return QFile::copy(QString::fromLocal8Bit(path), native(target)) ? target : std::string();
}

}  // namespace

int BRAMID_2_DATA::write_input_file(const char* path) {
  if (!path || !*path) {
    show_save_error("", QStringLiteral("kein Dateiname"), false);
    return 0;
  }
  const bool had_file = QFileInfo::exists(QString::fromLocal8Bit(path));
  if (read_failed_ && had_file) {
    const std::string copy = keep_original(path);
    if (copy.empty()) {
      show_save_error(path, QStringLiteral("die unvollständig gelesene Datei konnte nicht gesichert werden"));
      return 0;
    }
    platform::message_box(platform::BoxIcon::Information, QStringLiteral("Hinweis"),
                          QStringLiteral("Die Eingabedatei konnte beim Öffnen nicht vollständig gelesen werden. "
                                         "Die ursprüngliche Datei wurde vor dem Speichern als \"%1\" gesichert.")
                              .arg(native(copy)));
    read_failed_ = 0;
  }

  // Whole or not at all, through a temporary file beside the file (beside
  // the file a symbolic link points to: the link stays).
  const int err = platform::write_file_whole(path, [&](FILE* file) {
    CLocale c;
    Writer w(file);
    write_file(w, *this, file);
    return w.ok();
  });
  if (err) {
    show_save_error(path, errno_text(err), had_file);
    return 0;
  }
  return 1;
}

void BRAMID_2_DATA::write_data() {
  const bool exit_after = sender() && sender()->objectName() == QLatin1String("butExitSave");
  if (!write_input_file(inp_path)) return;  // the message is shown; the program stays open
  emit data_saved();
  // Ending through the exit dialog's save button: the position was saved.
  if (exit_after) QCoreApplication::exit(1);
}

// ---------------------------------------------------------------------------
// Reading

namespace {

// Tested steps: a step that reads fewer items than its format asks for stops
// the reading; the line counter names the step in the error message.
class Reader {
 public:
  int line = 1;
  bool step(int got, int want, bool count = true) {
    if (got < want) return false;
    if (count) ++line;
    return true;
  }
};

// The blanks and digits of the C locale, in which the file is read.
bool blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool digit(int c) { return c >= '0' && c <= '9'; }

// The bytes of the file, read in blocks, with the line each stands on: the
// line of every number is known where it is read, and the reading never asks
// the file where it is.
class Source {
 public:
  explicit Source(FILE* file) : file_(file) {
    const long at = std::ftell(file);
    base_ = at > 0 ? at : 0;
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  // The next byte, EOF at the end of the file.
  int peek() { return pos_ < end_ || fill() ? static_cast<unsigned char>(buffer_[pos_]) : EOF; }
  int get() {
    if (pos_ == end_ && !fill()) return EOF;
    const int c = static_cast<unsigned char>(buffer_[pos_++]);
    if (c == '\n') ++line_;
    return c;
  }
  // The byte k places after the next one (0: the next one).
  int ahead(std::size_t k) {
    while (end_ - pos_ <= k && fill()) {
    }
    return end_ - pos_ > k ? static_cast<unsigned char>(buffer_[pos_ + k]) : EOF;
  }
  // The line of the next byte (counted from 1).
  int line() const { return line_; }
  // Blanks skipped: the next byte, EOF at the end of the file.
  int skip_blanks() {
    int c;
    while ((c = peek()) != EOF && blank(c)) get();
    return c;
  }
  // The file at the first byte not read, for what reads on from there.
  void settle() {
    std::clearerr(file_);
    std::fseek(file_, static_cast<long>(base_ + static_cast<long long>(pos_)), SEEK_SET);
  }

 private:
  bool fill() {
    if (pos_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
      base_ += static_cast<long long>(pos_);
      end_ -= pos_;
      pos_ = 0;
    }
    if (end_ == buffer_.size()) return false;
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += got;
    return got > 0;
  }
  FILE* file_;
  std::vector<char> buffer_ = std::vector<char>(std::size_t{1} << 16);
  std::size_t pos_ = 0, end_ = 0;
  long long base_ = 0;  // the offset of the buffer's first byte in the file
  int line_ = 1;
};

// ---------------------------------------------------------------------------
// What the numbers of the file may be. The reader decides for every road
// (the window's open, zq-printlist): a value the window's field cannot hold
// as it stands is refused, so that no road designs a value that another
// changes. A real that is no finite number (nan, inf, or beyond a double:
// 1e400) is never taken, nor a number outside the range of its field, with
// more decimals than the file keeps of it, or in a form the program never
// writes (an exponent, a hexadecimal number, a plus sign). The ranges are
// those of the window's fields (input_ranges.h; 0 may stand for "not set"
// where the field begins above it), wider where the program itself writes
// other values; a value without a field (a factor the calculation sets anew,
// a reserve) need only be finite and written as the program writes it.
//
// A number is checked where it is read; what one field may hold by another
// one read after it (the angle between the members, a diameter by its list,
// a load by the members at the node) is checked once the file is read, on
// the record as a whole, with the line each field was read from. The first
// number refused in the file stops the reading there: the fields of its line
// and of every line after it keep the defaults of a new position, and the
// message names the line and the field.

constexpr double kAny = std::numeric_limits<double>::infinity();

struct FieldRule {
  const void* field;
  const char* label;  // UTF-8
  QString suffix;     // which fastener group
  double low, high;
  // The decimals the file keeps of the field (those its window's field
  // takes); a real with more is refused. -1: any.
  int decimals = kMostDecimals;
  // 0 stands for "not set" besides the range (a field whose window begins
  // above 0, of a fastener group or an arrangement not in use).
  bool unset_zero = false;
  // A field of the load combination being read: -1 none, 0 the
  // combination's own, 1 to 4 of its bar.
  int bar = -1;
};

// A number refused: the line it stands on and why (line 0: none).
struct Refusal {
  int line = 0;
  QString text;
  bool any() const { return line > 0; }
};

// One reading of a file: the rules of its fields, the first number refused,
// and every value the reading wrote into the data object with the value it
// replaced and the line it came from. Nothing of it outlives the reading.
class Reading {
 public:
  explicit Reading(FILE* file) : src(file) {}

  Source src;
  std::vector<FieldRule> rules;
  Refusal refusal;
  // The line of the first place where a step of the unchecked part stopped
  // at a word that is no number of its field (0: none).
  int stuck_line = 0;
  // Whether the values read are the data object's (those of a load
  // combination are read into a record of their own, and kept or not as a
  // whole).
  bool logging = true;
  int combination = 0;  // the number of the load combination being read
  int last_line = 1;    // the line of the word read last
  std::string word;     // the word read last

  bool refused() const { return refusal.any(); }
  void refuse(int line, const QString& why) {
    if (!refused()) refusal = {line, why};
  }

  const FieldRule* rule_of(const void* field) const {
    for (auto it = rules.rbegin(); it != rules.rend(); ++it)
      if (it->field == field) return &*it;
    return nullptr;
  }
  // The field of a rule as a refusal names it.
  QString field_name(const FieldRule* rule, const char* without) const {
    if (!rule) return QString::fromUtf8(without);
    QString name = QString::fromUtf8(rule->label) + rule->suffix;
    if (rule->bar > 0) name += QStringLiteral(", Stab %1").arg(rule->bar);
    if (rule->bar >= 0) name += QStringLiteral(" der Lastfallkombination %1").arg(combination);
    return name;
  }

  // The reading writes `size` bytes at `at` that held `before`, from the
  // line given; `read`: a number or name of the file (not a value the
  // reading derives).
  void written(void* at, const void* before, std::size_t size, int line, bool read) {
    const std::size_t offset = bytes_.size();
    const auto* b = static_cast<const unsigned char*>(before);
    bytes_.insert(bytes_.end(), b, b + size);
    written_.push_back({at, size, offset, line, read});
  }
  // A value the reading sets itself, after the word read last.
  template <typename T>
  void set(T& field, T value) {
    written(&field, &field, sizeof field, last_line, false);
    field = value;
  }
  // Before the reading changes the bytes at `at` itself.
  void keep(void* at, std::size_t size) { written(at, at, size, last_line, false); }
  // The line the field was read from, 0 when it was not read (or read after
  // a place where the reading got stuck, out of step).
  int place_of(const void* field) const {
    for (auto it = written_.rbegin(); it != written_.rend(); ++it)
      if (it->read && it->at == field) return stuck_line && it->line >= stuck_line ? 0 : it->line;
    return 0;
  }
  // Every value written from the line on gets back what it replaced: the
  // record as a reading that stopped before that line leaves it.
  void revert_from(int line) {
    for (auto it = written_.rbegin(); it != written_.rend(); ++it)
      if (it->line >= line) std::memcpy(it->at, bytes_.data() + it->bytes, it->size);
  }

 private:
  struct Written {
    void* at;
    std::size_t size, bytes;
    int line;
    bool read;
  };
  std::vector<Written> written_;
  std::vector<unsigned char> bytes_;
};

// Rules added for the lifetime of the object (the fields of the record, of
// one fastener group or of the load combinations).
class RuleScope {
 public:
  explicit RuleScope(Reading& r) : rules_(r.rules), size_(r.rules.size()) {}
  ~RuleScope() { rules_.resize(size_); }
  RuleScope(const RuleScope&) = delete;
  RuleScope& operator=(const RuleScope&) = delete;
  template <typename T>
  RuleScope& add(const T* field, const char* label, double low = -kAny, double high = kAny,
                 const QString& suffix = QString()) {
    rules_.push_back({field, label, suffix, low, high});
    return *this;
  }
  // A field of a window: its range and the decimals the file keeps.
  template <typename T>
  RuleScope& add(const T* field, const char* label, const INPUT_FIELD_RANGE& range, const QString& suffix = QString()) {
    rules_.push_back({field, label, suffix, range.low, range.high, range.decimals});
    return *this;
  }
  // The field added last keeps so many decimals.
  RuleScope& kept(int decimals) {
    rules_.back().decimals = decimals;
    return *this;
  }
  // The field added last may also hold 0, "not set".
  RuleScope& or_unset() {
    rules_.back().unset_zero = true;
    return *this;
  }
  // The field added last is one of the load combination being read: its own
  // (0) or of its bar (1 to 4).
  RuleScope& of_combination(int bar) {
    rules_.back().bar = bar;
    return *this;
  }

 private:
  std::vector<FieldRule>& rules_;
  std::size_t size_;
};

QString shown_number(double v) { return QString::number(v, 'g', 12); }

// A word of the file as a message shows it: cut to 40 bytes.
QString shown_word(const std::string& word) {
  return cp437::to_qstring(word.substr(0, 40)) + (word.size() > 40 ? QStringLiteral("...") : QString());
}

// The decimals of a number as written: the digits after its point, less
// the trailing zeros (60.000 has none, "%lf" writes six of 60).
int written_decimals(const std::string& word) {
  const std::size_t point = word.find('.');
  if (point == std::string::npos) return 0;
  std::size_t end = word.size();
  while (end > point + 1 && word[end - 1] == '0') --end;
  return static_cast<int>(end - point - 1);
}

// A number in a form the program writes: an optional minus, digits, and
// for a real a point with digits after it ("%d", "%.Nlf"). Neither an
// exponent ("1e-7"), a hexadecimal number ("0x5"), a plus sign nor a point
// without digits on both sides: C formatted input took them, the window's
// fields do not, and a save wrote another number.
bool written_form(const std::string& word, bool real) {
  std::size_t i = word.empty() || word[0] != '-' ? 0 : 1;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < word.size() && digit(word[i])) ++i;
    return i > start;
  };
  if (!digits()) return false;
  if (i == word.size()) return true;
  if (!real || word[i] != '.') return false;
  ++i;
  return digits() && i == word.size();
}

// The number a refusal states: as the file holds it, without the trailing
// zeros of its decimals ("0.0000001", "0.50" as 0.5); a word in a form the
// program does not write as the number it stands for ("1e400" is inf).
QString shown_value(const std::string& word, double value, bool real) {
  if (!written_form(word, real)) return shown_number(value);
  std::string w = word;
  if (real && w.find('.') != std::string::npos) {
    while (w.back() == '0') w.pop_back();
    if (w.back() == '.') w.pop_back();
  }
  return shown_word(w);
}

// Why the number, read from `word`, cannot be taken; empty when it can.
QString number_refusal(const Reading& r, const FieldRule* rule, double value, bool real, const std::string& word) {
  const bool finite = !real || std::isfinite(value);
  const bool inside = !rule || (value >= rule->low && value <= rule->high) || (rule->unset_zero && value == 0.0);
  const bool form = written_form(word, real);
  const int kept = rule ? rule->decimals : kMostDecimals;
  const bool decimals = !real || kept < 0 || written_decimals(word) <= kept;
  if (finite && inside && form && decimals) return QString();
  const QString name = r.field_name(rule, "Reservewert");
  const QString shown = shown_value(word, value, real);
  if (!finite) return name + QStringLiteral(" = ") + shown + QStringLiteral(" ist keine endliche Zahl");
  if (!inside) {
    // A field that may be unset holds 0 or its range: a value between is
    // below the least its window's field takes.
    if (rule->unset_zero && value > 0.0 && value < rule->low)
      return name + QStringLiteral(" = ") + shown + QStringLiteral(" liegt unter ") + shown_number(rule->low) +
             QStringLiteral(", dem kleinsten Wert des Eingabefeldes (0 steht für \"nicht gesetzt\")");
    return name + QStringLiteral(" = ") + shown + QStringLiteral(" liegt nicht in ") +
           shown_number(rule->unset_zero ? std::min(0.0, rule->low) : rule->low) + QStringLiteral(" bis ") +
           shown_number(rule->high);
  }
  if (!form)
    return name + QStringLiteral(" = ") + shown_word(word) +
           (real ? QStringLiteral(" ist keine Zahl, wie die Eingabedatei sie schreibt (Ziffern mit Dezimalpunkt, "
                                  "ohne Exponent)")
                 : QStringLiteral(" ist keine ganze Zahl, wie die Eingabedatei sie schreibt (Ziffern ohne "
                                  "Vorzeichen \"+\")"));
  return name + QStringLiteral(" = ") + shown_word(word) +
         (kept == 0 ? QStringLiteral(" ist keine ganze Zahl")
                    : QStringLiteral(" hat mehr als %1 Nachkommastellen, die die Eingabedatei hält").arg(kept));
}

// Why a word that stands where a number belongs is none ("x", "5,5",
// "12mm"): the field and the word, which is shown cut to 40 bytes.
QString not_a_number_text(const Reading& r, const FieldRule* rule, const std::string& word) {
  QString text =
      r.field_name(rule, "Reservewert") + QStringLiteral(" = ") + shown_word(word) + QStringLiteral(" ist keine Zahl");
  if (word.find(',') != std::string::npos) text += QStringLiteral(" (das Dezimalzeichen ist der Punkt)");
  return text;
}

// Why a word that stands where a whole number belongs cannot be taken: it
// is no whole number ("1e308", "2.5"), or one beyond an int.
QString integer_refusal_text(const Reading& r, const FieldRule* rule, const QString& word, bool digits) {
  const QString name = r.field_name(rule, "Reservewert");
  if (!digits) return name + QStringLiteral(" = ") + word + QStringLiteral(" ist keine ganze Zahl");
  const double low = rule ? std::max(rule->low, double(INT_MIN)) : INT_MIN;
  const double high = rule ? std::min(rule->high, double(INT_MAX)) : INT_MAX;
  return name + QStringLiteral(" = ") + word + QStringLiteral(" liegt nicht in ") + shown_number(low) +
         QStringLiteral(" bis ") + shown_number(high);
}

// The fields of one step with the values they held before it was read.
// scan() reads them as fscanf with the step's format does, except that a
// number must be the whole word, and checks each number as it is read. A
// step with a word that is no number of its field, or a number refused, is
// taken back whole (accepted() is false; the first such word or number is
// the reading's refusal); a step taken writes its values into the record
// with the line of each.
class Step {
 public:
  static constexpr int kMostFields = 16;
  template <typename... P>
  Step(Reading& r, const char* format, P*... fields) : r_(r), format_(format) {
    static_assert(sizeof...(P) <= kMostFields, "a step of more fields than the file has on a line");
    (keep(fields), ...);
  }
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
  // The number of fields read, as fscanf counts them (0 at the end of the
  // file).
  int scan();
  bool accepted() {
    if (word_refused_ || refused_.any()) {
      if (refused_.any()) r_.refuse(refused_.line, refused_.text);
      take_back();
      return false;
    }
    if (r_.logging) {
      for (int i = 0; i < got_; ++i) {
        Field& f = fields_[i];
        if (f.kind == Field::Real) r_.written(f.at, &f.before_real, sizeof(double), f.line, true);
        if (f.kind == Field::Integer) r_.written(f.at, &f.before_integer, sizeof(int), f.line, true);
      }
    }
    return true;
  }
  int size() const { return count_; }
  // The line the i-th field was read from.
  int line(int i) const { return fields_[i].line; }

 private:
  struct Field {
    enum Kind { Real, Integer, Word } kind;
    void* at;
    double before_real;
    int before_integer;
    int line;
  };
  void keep(double* p) { fields_[count_++] = {Field::Real, p, *p, 0, 0}; }
  void keep(int* p) { fields_[count_++] = {Field::Integer, p, 0.0, *p, 0}; }
  void keep(char* p) { fields_[count_++] = {Field::Word, p, 0.0, 0, 0}; }
  void take_back() {
    for (int i = 0; i < count_; ++i) {
      const Field& g = fields_[i];
      if (g.kind == Field::Real) *static_cast<double*>(g.at) = g.before_real;
      if (g.kind == Field::Integer) *static_cast<int*>(g.at) = g.before_integer;
    }
  }
  void refuse_word(int line, const QString& why) {
    r_.refuse(line, why);
    word_refused_ = true;
  }
  // The number of the field as read: checked, the first refusal of the step
  // kept.
  void check(const Field& f, double value, bool real) {
    if (refused_.any()) return;
    const QString why = number_refusal(r_, r_.rule_of(f.at), value, real, r_.word);
    if (!why.isEmpty()) refused_ = {f.line, why};
  }
  // Blanks skipped up to the field's word: its line noted, the word read
  // last emptied. False at the end of the file.
  bool word_start(Field& f) {
    if (r_.src.skip_blanks() == EOF) return false;
    f.line = r_.last_line = r_.src.line();
    r_.word.clear();
    return true;
  }
  // The next word: every byte up to a blank or the end of the file (the
  // blank stays). False at the end of the file.
  bool next_word(Field& f) {
    if (!word_start(f)) return false;
    Source& s = r_.src;
    int c;
    while ((c = s.peek()) != EOF && !blank(c)) r_.word.push_back(static_cast<char>(s.get()));
    return true;
  }
  // "%lf", but the number must be the whole word: "%lf" takes the "5" of
  // "5,5" and leaves ",5" to the next field, and stops at a word that is no
  // number, so that the read broke off later or at the end of the step
  // without a word of which field held what. Such a word is refused at its
  // own place, naming its field.
  bool real_number(Field& f) {
    if (!next_word(f)) return false;
    const std::string& text = r_.word;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) {
      refuse_word(f.line, not_a_number_text(r_, r_.rule_of(f.at), text));
      return false;
    }
    *static_cast<double*>(f.at) = value;
    check(f, value, true);
    return true;
  }
  // "%Ns": a name, one word that ends its line. A longer word, or one that
  // another word follows on its line (a blank or a tab in the name: the
  // program writes both as bytes of the word), was taken cut or split, and
  // the rest read as the next field: the read broke off lines later. Such a
  // name is refused at its own line, naming its field.
  bool name_word(Field& f, long width) {
    if (!next_word(f)) return false;
    const std::string& text = r_.word;
    if (static_cast<long>(text.size()) > width) {
      refuse_word(f.line, QStringLiteral("%1 hat %2 Bytes, die Eingabedatei hält höchstens %3")
                              .arg(r_.field_name(r_.rule_of(f.at), "Name"))
                              .arg(text.size())
                              .arg(width));
      return false;
    }
    // The rest of the line: blanks and a carriage return may end it.
    Source& s = r_.src;
    int c;
    int between = 0;
    while ((c = s.peek()) != EOF && c != '\n' && blank(c)) {
      between = between ? between : c;
      s.get();
    }
    if (c != EOF && c != '\n') {
      const QString what = between == '\t'  ? QStringLiteral("einen Tabulator")
                           : between == ' ' ? QStringLiteral("ein Leerzeichen")
                                            : QStringLiteral("ein Steuerzeichen");
      refuse_word(f.line, QStringLiteral("%1 enthält %2 (nach \"%3\")")
                              .arg(r_.field_name(r_.rule_of(f.at), "Name"), what, cp437::to_qstring(text)));
      return false;
    }
    if (r_.logging) r_.written(f.at, f.at, kWordSize, f.line, true);
    std::memcpy(f.at, text.data(), text.size());
    static_cast<char*>(f.at)[text.size()] = '\0';
    return true;
  }
  // "%d", but the number must be the whole word: "%d" takes the leading
  // digits of "1e308" or "2.5" and leaves the rest to the next field, and a
  // number beyond an int comes in as another one. Such a word is refused at
  // its own place. A word that does not begin like a number is left for the
  // caller, as "%d" leaves it.
  bool whole_number(Field& f) {
    if (!word_start(f)) return false;
    Source& s = r_.src;
    std::string& text = r_.word;
    int c = s.peek();
    bool negative = false;
    if (c == '+' || c == '-') {
      negative = c == '-';
      text.push_back(static_cast<char>(s.get()));
      c = s.peek();
    }
    if (c == EOF || !digit(c)) {
      // No number: refused at its place, naming its field.
      if (c == EOF) return false;
      while ((c = s.peek()) != EOF && !blank(c)) text.push_back(static_cast<char>(s.get()));
      refuse_word(f.line, not_a_number_text(r_, r_.rule_of(f.at), text));
      return false;
    }
    long long value = 0;
    bool beyond = false;
    for (; c != EOF && digit(c); c = s.peek()) {
      text.push_back(static_cast<char>(s.get()));
      if (value > (LLONG_MAX - 9) / 10)
        beyond = true;
      else
        value = 10 * value + (c - '0');
    }
    bool whole = true;
    for (; c != EOF && !blank(c); c = s.peek()) {
      text.push_back(static_cast<char>(s.get()));
      whole = false;
    }
    if (negative) value = -value;
    if (whole && !beyond && value >= INT_MIN && value <= INT_MAX) {
      *static_cast<int*>(f.at) = static_cast<int>(value);
      check(f, static_cast<double>(value), false);
      return true;
    }
    const QString shown = QString::fromLatin1(text.data(), static_cast<int>(std::min<std::size_t>(text.size(), 40))) +
                          (text.size() > 40 ? QStringLiteral("...") : QString());
    refuse_word(f.line, integer_refusal_text(r_, r_.rule_of(f.at), shown, whole));
    return false;
  }

  Reading& r_;
  const char* format_;
  Field fields_[kMostFields];
  int count_ = 0;
  int got_ = 0;
  bool word_refused_ = false;
  Refusal refused_;
};

int Step::scan() {
  int field = 0;
  for (const char* p = format_; *p; ++p) {
    if (blank(static_cast<unsigned char>(*p))) {
      r_.src.skip_blanks();
      continue;
    }
    if (*p != '%' || field >= count_) break;
    const long width = digit(static_cast<unsigned char>(p[1])) ? std::strtol(p + 1, nullptr, 10) : 0;
    while (*p && *p != 'd' && *p != 'f' && *p != 's') ++p;
    if (!*p) break;
    Field& f = fields_[field++];
    if (*p == 'd') {
      if (!whole_number(f)) break;
    } else if (*p == 'f') {
      if (!real_number(f)) break;
    } else if (!name_word(f, width > 0 ? width : LONG_MAX)) {
      break;
    }
    ++got_;
  }
  return got_;
}

#define STEP(n, format, ...)                      \
  do {                                            \
    Step step_(r, format, __VA_ARGS__);           \
    const int got_ = step_.scan();                \
    const bool taken_ = step_.accepted();         \
    if (!rd.step(got_, (n)) || !taken_) return 0; \
  } while (0)
#define STEP_UNCOUNTED(n, format, ...)                   \
  do {                                                   \
    Step step_(r, format, __VA_ARGS__);                  \
    const int got_ = step_.scan();                       \
    const bool taken_ = step_.accepted();                \
    if (!rd.step(got_, (n), false) || !taken_) return 0; \
  } while (0)

// Untested step: fields that are not found keep their values. A step that
// stops at a word which is no number, rather than at the end of the file,
// leaves the reader stuck on that word: every later untested step would find
// nothing and the rest of the record would silently keep its defaults, which
// the next save would write over the user's file. The first such place is
// remembered, so that the file is reported as damaged.
void loose_step(Reading& r, int got, int want) {
  if (got >= want || r.stuck_line) return;
  r.src.skip_blanks();
  r.stuck_line = r.src.line();
}

// After a refused number nothing more is read: the fields from there on keep
// their defaults.
#define LOOSE(format, ...)                                   \
  do {                                                       \
    if (r.refused()) break;                                  \
    Step step_(r, format, __VA_ARGS__);                      \
    const int got_ = step_.scan();                           \
    if (step_.accepted()) loose_step(r, got_, step_.size()); \
  } while (0)

// The load-duration classes "ständig" (0) to "frei" (8).
constexpr int kLoadClasses = 9;
constexpr double kLength = 999.0;  // mm: the sizes of a fastener group as the window derives them
constexpr double kTurn = 360.0;    // degrees: the angle of the connection template
// The capacity table holds at most kTabWerte values per axis.
constexpr double kCapacityCount = kTabWerte;

// The angle of the middle member, the sum of the side member's and the angle
// between the members (each a field of its own).
constexpr INPUT_FIELD_RANGE kMiddleMemberAngleRange{kMemberAngleRange.low * 2, kMemberAngleRange.high * 2,
                                                    kMemberAngleDecimals};
// The rules of one fastener group's fields; which: the group's name. The
// sizes of its forms begin at 1 mm as their fields do; a group not in use
// (the connection's groups start at 0) holds 0 there.
void add_mask_rules(RuleScope& r, VM_DATA_MASKE& k, const QString& which) {
  const QString s = QStringLiteral(" (") + which + QStringLiteral(")");
  constexpr int n = kFastenerValueDecimals;
  r.add(&k.vm_seitig, "Eintreibseite (vm_seitig)", 0, 3, s)
      // What the window derives from its lists and sub-forms.
      .add(&k.d, "Durchmesser d in mm", 0, kLength, s)
      .kept(kFastenerDiameterDecimals)
      .add(&k.dk, "Kopfdurchmesser d_k in mm", 0, kLength, s)
      .kept(kFastenerDiameterDecimals)
      .add(&k.du, "Scheibendurchmesser d_u in mm", 0, kLength, s)
      .kept(kFastenerDiameterDecimals)
      .add(&k.l, "Länge l in mm", 0, kLength, s)
      .kept(kFastenerLengthDecimals)
      .add(&k.lef, "wirksame Länge l_ef in mm", 0, kLength, s)
      .kept(kFastenerLengthDecimals)
      .add(&k.einschraubwinkel, "Einschraubwinkel in ° (einschraubwinkel)", 0, 90, s)
      .kept(n)
      .add(&k.d1, "Kerndurchmesser d_1 in mm", 0, kLength, s)
      // The fastener page and the fastener dialog take 1 to 9999 N/mm².
      .add(&k.f_uk, "Zugfestigkeit f_u,k in N/mm²", kTensileStrengthRange, s)
      .or_unset();
  const struct {
    double* field;
    const char* label;
  } sizes[] = {
      {&k.frei_nagel_d, "Durchmesser des freien Nagels in mm"},
      {&k.frei_nagel_l, "Länge des freien Nagels in mm"},
      {&k.frei_nagel_dk, "Kopfdurchmesser des freien Nagels in mm"},
      {&k.frei_sondernagel_d, "Durchmesser des freien Sondernagels in mm"},
      {&k.frei_sondernagel_l, "Länge des freien Sondernagels in mm"},
      {&k.frei_sondernagel_lef, "Gewindelänge des freien Sondernagels in mm"},
      {&k.frei_sondernagel_dk, "Kopfdurchmesser des freien Sondernagels in mm"},
      {&k.frei_klammer_d, "Durchmesser der freien Klammer in mm"},
      {&k.frei_klammer_l, "Länge der freien Klammer in mm"},
      {&k.frei_klammer_lef, "wirksame Länge der freien Klammer in mm"},
      {&k.frei_klammer_br, "Rückenbreite der freien Klammer in mm"},
      {&k.frei_schraube_d, "Durchmesser der freien Schraube in mm"},
      {&k.frei_schraube_d1, "Kerndurchmesser der freien Schraube in mm"},
      {&k.frei_schraube_l, "Länge der freien Schraube in mm"},
      {&k.frei_schraube_lef, "Gewindelänge der freien Schraube in mm"},
      {&k.frei_schraube_dk, "Kopfdurchmesser der freien Schraube in mm"},
      {&k.frei_schraube_du, "Scheibendurchmesser der freien Schraube in mm"},
      {&k.du_frei, "freier Scheibendurchmesser in mm (du_frei)"},
      {&k.du_unterleg, "Durchmesser der Unterlegscheibe in mm"},
      {&k.du_duebel, "Scheibendurchmesser des Dübels in mm"},
  };
  for (const auto& size : sizes) r.add(size.field, size.label, kFastenerSizeRange, s).or_unset();
  r.add(&k.einschraubwinkel_frei, "Einschraubwinkel in ° (einschraubwinkel_frei)", kScrewInAngleRange, s)
      .or_unset()
      .add(&k.winkel_abstaende, "Winkel der Abstände in ° (winkel_abstaende)", kGroupStapleCrownRange, s)
      .add(&k.blech_loch, "Loch im Blech (blech_loch)", 0, PLATE_HOLE_KINDS - 1, s)
      .add(&k.blech_lochspiel, "Lochspiel im Blech in mm (blech_lochspiel)", kPlateHoleClearanceRange, s);
  // Whole numbers: the switches of the forms' check boxes and radio buttons
  // 0 or 1, the others without limits of their own (named in the message
  // of a word that is no whole number).
  r.add(&k.vm_typ, "Verbindungsmitteltyp (vm_typ)", -kAny, kAny, s)
      .add(&k.schnittig, "Anzahl der Scherfugen (schnittig)", -kAny, kAny, s)
      .add(&k.vorgebohrt, "vorgebohrt (vorgebohrt)", 0, 1, s)
      .add(&k.tfkl_ausziehen, "Tragfähigkeitsklasse Ausziehen (tfkl_ausziehen)", -kAny, kAny, s)
      .add(&k.tfkl_kopf, "Tragfähigkeitsklasse Kopfdurchziehen (tfkl_kopf)", -kAny, kAny, s)
      .add(&k.frei, "freies Verbindungsmittel (frei)", 0, 1, s)
      .add(&k.rax_erhoehung, "Erhöhung durch die Axialtragfähigkeit (rax_erhoehung)", 0, 1, s)
      .add(&k.verfahren_10_6_4, "Regel der Maske (verfahren_10_6_4)", 0, 1, s)
      .add(&k.geharzt, "geharzt (geharzt)", 0, 1, s)
      .add(&k.passbolzen, "Passbolzen (passbolzen)", 0, 1, s)
      .add(&k.gewindestange, "Gewindestange (gewindestange)", 0, 1, s)
      .add(&k.stahl_guete, "Stahlgüte (stahl_guete)", -kAny, kAny, s)
      .add(&k.du_auto_calc, "Scheibendurchmesser automatisch (du_auto_calc)", 0, 1, s)
      .add(&k.mindestdicke_t, "verminderte Mindestdicke (mindestdicke_t)", 0, 1, s)
      .add(&k.unterleg_calc, "Unterlegscheibe der Berechnung (unterleg_calc)", 0, 1, s)
      .add(&k.vorgebohrt_12_8_1_8, "Vorbohrung (vorgebohrt_12_8_1_8)", 0, 1, s)
      .add(&k.douglasie, "Douglasie (douglasie)", 0, 1, s)
      .add(&k.fichte_tanne_kiefer, "Fichte, Tanne oder Kiefer (fichte_tanne_kiefer)", 0, 1, s)
      .add(&k.vm_index, "Katalogzeile (vm_index)", -kAny, kAny, s)
      .add(&k.l_index, "Länge in der Katalogzeile (l_index)", -kAny, kAny, s)
      .add(&k.bolzen_index, "Bolzendurchmesser (bolzen_index)", -kAny, kAny, s)
      .add(&k.u_art, "Art der Unterlegscheibe (u_art)", -kAny, kAny, s)
      .add(&k.fasersaettigung, "Fasersättigung beim Eintreiben (fasersaettigung)", 0, 1, s)
      .add(&k.rostfrei_calc, "nichtrostend (rostfrei_calc)", 0, 1, s)
      .add(&k.frei_nagel, "freier Nagel (frei_nagel)", 0, 1, s)
      .add(&k.frei_sondernagel, "freier Sondernagel (frei_sondernagel)", 0, 1, s)
      .add(&k.frei_klammer, "freie Klammer (frei_klammer)", 0, 1, s)
      .add(&k.frei_schraube, "freie Schraube (frei_schraube)", 0, 1, s)
      .add(&k.frei_schraube_unterleg, "freie Schraube mit Unterlegscheibe (frei_schraube_unterleg)", 0, 1, s)
      .add(&k.frei_schraube_du_auto, "Scheibendurchmesser der freien Schraube automatisch (frei_schraube_du_auto)", 0,
           1, s)
      .add(&k.stahlart, "Stahl der Schrauben (stahlart)", 0, 1, s)
      .add(&k.unterleg, "Unterlegscheibe der Schrauben (unterleg)", 0, 1, s)
      .add(&k.du_auto, "Scheibendurchmesser automatisch (du_auto)", 0, 1, s)
      .add(&k.du_unterleg_auto, "Durchmesser der Unterlegscheibe automatisch (du_unterleg_auto)", 0, 1, s)
      .add(&k.du_duebel_auto, "Scheibendurchmesser des Dübels automatisch (du_duebel_auto)", 0, 1, s);
  for (BENUTZER_SCHRAUBE* b : {&k.benutzer_1, &k.benutzer_2}) {
    const QString t =
        QStringLiteral(" (") + which +
        (b == &k.benutzer_1 ? QStringLiteral(", Benutzerschraube 1)") : QStringLiteral(", Benutzerschraube 2)"));
    r.add(b->name, "Name", -kAny, kAny, t);
    const struct {
      double* field;
      const char* label;
    } sizes[] = {
        {&b->d, "Durchmesser d in mm"},
        {&b->d1, "Kerndurchmesser d_1 in mm"},
        {&b->d_head, "Kopfdurchmesser d_k in mm"},
        {&b->l, "Länge l in mm"},
        {&b->l_ef_head, "Gewindelänge an der Kopfseite in mm"},
        {&b->l_ef, "Gewindelänge an der Spitze in mm"},
        {&b->d_washer, "Scheibendurchmesser d_u in mm"},
    };
    for (const auto& size : sizes) r.add(size.field, size.label, kUserScrewSizeRange, t).or_unset();
    r.add(&b->insertion_angle, "Einschraubwinkel in °", kUserScrewAngleRange, t)
        .or_unset()
        .add(&b->option_1, "Formoption 1", -kAny, kAny, t)
        .add(&b->head_kind, "Kopfform", -kAny, kAny, t)
        .add(&b->thread_kind, "Gewindeart", -kAny, kAny, t)
        .add(&b->tip_kind, "Spitze", -kAny, kAny, t)
        .add(&b->stainless, "nichtrostend", 0, 1, t)
        .add(&b->washer, "Unterlegscheibe", 0, 1, t)
        .add(&b->option_2, "Formoption 2", -kAny, kAny, t)
        .add(&b->option_3, "Formoption 3", 0, 1, t);
  }
}

// Files before version 102 keep no insertion angles: the reader puts 90°
// in their place, so the numbers there need only be finite.
void relax_replaced_angles(RuleScope& r, VM_DATA_MASKE& k) {
  r.add(&k.einschraubwinkel, "Einschraubwinkel (einschraubwinkel)")
      .kept(-1)
      .add(&k.einschraubwinkel_frei, "Einschraubwinkel (einschraubwinkel_frei)")
      .kept(-1)
      .add(&k.benutzer_1.insertion_angle, "Einschraubwinkel der Benutzerschraube 1")
      .kept(-1)
      .add(&k.benutzer_2.insertion_angle, "Einschraubwinkel der Benutzerschraube 2")
      .kept(-1);
}

// The rules of the input record's fields outside the fastener groups and of
// the data object's.
void add_input_rules(RuleScope& r, BRAMID_2_DATA& data) {
  BRAMID_2_INPUT& in = data.input;
  r.add(&in.schnittig, "Anzahl der Scherfugen (schnittig)", 1, 2)
      .add(&in.nkl_sh, "Nutzungsklasse des Seitenholzes (nkl_sh)", 1, 3)
      .add(&in.nkl_mh, "Nutzungsklasse des Mittelholzes (nkl_mh)", 1, 3)
      .add(&in.kled, "Klasse der Lasteinwirkungsdauer (kled)", 0, kLoadClasses - 1)
      .add(&in.t_sh, "Dicke des Seitenholzes in mm (t_sh)", kMemberThicknessRange)
      .add(&in.t_mh, "Dicke des Mittelholzes in mm (t_mh)", kMemberThicknessRange)
      // The side member's angle is the field's; the middle member's the sum
      // of it and the angle between the members (each a field of ±360°).
      .add(&in.alfa_sh, "Winkel zwischen Kraft und Faser im Seitenholz in ° (alfa_sh)", kMemberAngleRange)
      .add(&in.alfa_mh, "Winkel zwischen Kraft und Faser im Mittelholz in ° (alfa_mh)", kMiddleMemberAngleRange)
      .add(&in.alfa_klammer_sh, "Winkel zwischen Klammerrücken und Faser im Seitenholz in ° (alfa_klammer_sh)",
           kStapleCrownRange)
      // No field of its own: derived from the angles after the reading,
      // whatever the file states (the window writes the side member's less
      // the angle between the members for every fastener, up to ±1080°).
      .add(&in.alfa_klammer_mh, "Winkel zwischen Klammerrücken und Faser im Mittelholz in ° (alfa_klammer_mh)")
      .kept(kStapleCrownDecimals)
      .add(&in.faktor_genau, "Beiwert des Fließmoments (faktor_genau)")
      .kept(kMethodFactorDecimals)
      // Set anew before they are used; read as written.
      .add(&in.gamma_m_sh, "Teilsicherheitsbeiwert des Seitenholzes (gamma_m_sh)")
      .kept(kPartialFactorDecimals)
      .add(&in.gamma_m_mh, "Teilsicherheitsbeiwert des Mittelholzes (gamma_m_mh)")
      .add(&in.k_mod_sh, "k_mod des Seitenholzes (k_mod_sh)")
      .kept(kMemberKmodDecimals)
      .add(&in.k_mod_mh, "k_mod des Mittelholzes (k_mod_mh)")
      .kept(kMemberKmodDecimals)
      .add(&in.verfahren, "Berechnungsverfahren (verfahren)", 0, 2)
      .add(&in.zusatz_wert, "Zusatzwert (zusatz_wert)")
      .kept(kFastenerDiameterDecimals)
      .add(&in.graf_breite, "Breite der Zeichnungen in cm (graf_breite)", kDrawingSizeRange)
      .add(&in.graf_hoehe, "Höhe der Zeichnungen in cm (graf_hoehe)", kDrawingSizeRange)
      .add(&in.a1_wert, "vorgegebener Abstand a1 in mm (a1_wert)", kGivenSpacingRange)
      .add(&in.tabs_anzahl, "Anzahl der Tabellenspalten (tabs_anzahl)", 0, kCapacityCount)
      .kept(kCountDecimals)
      .add(&in.tabz_anzahl, "Anzahl der Tabellenzeilen (tabz_anzahl)", 0, kCapacityCount)
      .kept(kCountDecimals)
      .add(&in.anzahl_vm, "Anzahl der Verbindungsmittel (anzahl_vm)", 0, INT_MAX)
      .kept(kCountDecimals)
      .add(&in.berechnungsmodus, "Berechnungsart (berechnungsmodus)", 0, 2)
      .add(&in.vm_dx, "Abstand im Raster in mm (vm_dx)", kGridSpacingRange)
      .or_unset()
      .add(&in.vm_dy, "Abstand im Raster in mm (vm_dy)", kGridSpacingRange)
      .or_unset()
      .add(&in.b_sh, "Breite des Seitenholzes in mm (b_sh)", kMemberWidthRange)
      .or_unset()
      .add(&in.b_mh, "Breite des Mittelholzes in mm (b_mh)", kMemberWidthRange)
      .or_unset()
      .add(&in.l1_sh, "Länge des Seitenholzes in mm (l1_sh)", kMemberLengthRange)
      .add(&in.l2_sh, "Länge des Seitenholzes in mm (l2_sh)", kMemberLengthRange)
      .add(&in.l1_mh, "Länge des Mittelholzes in mm (l1_mh)", kMemberLengthRange)
      .add(&in.l2_mh, "Länge des Mittelholzes in mm (l2_mh)", kMemberLengthRange)
      .add(&in.anordnung, "Anordnung der Verbindungsmittel (anordnung)", 0, 4)
      .add(&in.zeilen, "Zeilen des Rasters (zeilen)", kGridCountRange)
      .or_unset()
      .add(&in.spalten, "Spalten des Rasters (spalten)", kGridCountRange)
      .or_unset()
      .add(&in.r1, "Radius von Kreis 1 in mm (r1)", kCircleRadiusRange)
      .or_unset()
      .add(&in.r2, "Radius von Kreis 2 in mm (r2)", kCircleRadiusRange)
      .or_unset()
      .add(&in.r1_alfa, "Winkel der ersten Stelle auf Kreis 1 in ° (r1_alfa)", kCircleStartAngleRange)
      .add(&in.r2_alfa, "Winkel der ersten Stelle auf Kreis 2 in ° (r2_alfa)", kCircleStartAngleRange)
      .add(&in.n_r1, "Verbindungsmittel auf Kreis 1 (n_r1)", kCircleCountRange)
      .or_unset()
      .add(&in.n_r2, "Verbindungsmittel auf Kreis 2 (n_r2)", kCircleCountRange)
      .or_unset()
      .add(&in.seitig_sh, "Seitenhölzer (seitig_sh)", 0, 2)
      .add(&in.seitig_mh, "Mittelholz (seitig_mh)", 0, 2)
      .add(&in.reserve_d2, "Reservewert (reserve_d2)")
      .add(&in.reserve_d3, "Reservewert (reserve_d3)")
      .add(&data.vorlage_winkel, "Winkel der Vorlage in ° (vorlage_winkel)", -kTurn, kTurn)
      .kept(kTemplateAngleDecimals)
      .add(&data.slider_sh, "Schieber des Seitenholzes (slider_sh)", kSliderRange)
      .add(&data.slider_mh, "Schieber des Mittelholzes (slider_mh)", kSliderRange);
  // The capacity table's first values and steps: 0 for an axis never
  // entered, else the range of the fields.
  const struct {
    double* field;
    const char* label;
  } steps[] = {
      {&in.tabs_min, "erster Spaltenwert der Tabelle (tabs_min)"},
      {&in.tabs_delta, "Schrittweite der Tabellenspalten (tabs_delta)"},
      {&in.tabz_min, "erster Zeilenwert der Tabelle (tabz_min)"},
      {&in.tabz_delta, "Schrittweite der Tabellenzeilen (tabz_delta)"},
      {&in.tabs_min_l, "erste Spaltenlänge der Tabelle (tabs_min_l)"},
      {&in.tabs_delta_l, "Längenschritt der Tabellenspalten (tabs_delta_l)"},
      {&in.tabz_min_l, "erste Zeilenlänge der Tabelle (tabz_min_l)"},
      {&in.tabz_delta_l, "Längenschritt der Tabellenzeilen (tabz_delta_l)"},
  };
  for (const auto& step : steps) r.add(step.field, step.label, kCapacityStepRange).or_unset();
  // The switches of the window's check boxes and radio buttons: 0 or 1.
  const struct {
    int* field;
    const char* label;
  } switches[] = {
      {&in.b_sh_min, "Breite des Seitenholzes minimal (b_sh_min)"},
      {&in.b_mh_min, "Breite des Mittelholzes minimal (b_mh_min)"},
      {&in.buendig_l1_sh, "Ende des Seitenholzes bündig (buendig_l1_sh)"},
      {&in.buendig_l2_sh, "Ende des Seitenholzes bündig (buendig_l2_sh)"},
      {&in.buendig_l1_mh, "Ende des Mittelholzes bündig (buendig_l1_mh)"},
      {&in.buendig_l2_mh, "Ende des Mittelholzes bündig (buendig_l2_mh)"},
      {&in.zeige_vm_bereich, "Bereich der Verbindungsmittel zeigen (zeige_vm_bereich)"},
      {&in.dx_min, "Abstand im Raster minimal (dx_min)"},
      {&in.dy_min, "Abstand im Raster minimal (dy_min)"},
      {&in.ansicht_einzel, "Ansichten einzeln (ansicht_einzel)"},
      {&in.n_r1_max, "Anzahl auf Kreis 1 maximal (n_r1_max)"},
      {&in.rand_sh_o_zug, "beanspruchter Rand des Seitenholzes (rand_sh_o_zug)"},
      {&in.rand_sh_u_zug, "beanspruchter Rand des Seitenholzes (rand_sh_u_zug)"},
      {&in.rand_mh_o_zug, "beanspruchter Rand des Mittelholzes (rand_mh_o_zug)"},
      {&in.rand_mh_u_zug, "beanspruchter Rand des Mittelholzes (rand_mh_u_zug)"},
      {&in.rand_sh_l_zug, "beanspruchtes Ende des Seitenholzes (rand_sh_l_zug)"},
      {&in.rand_sh_r_zug, "beanspruchtes Ende des Seitenholzes (rand_sh_r_zug)"},
      {&in.rand_mh_l_zug, "beanspruchtes Ende des Mittelholzes (rand_mh_l_zug)"},
      {&in.rand_mh_r_zug, "beanspruchtes Ende des Mittelholzes (rand_mh_r_zug)"},
      {&in.nw_verbindungsmittel, "Nachweis der Verbindungsmittel (nw_verbindungsmittel)"},
      {&in.nw_staebe, "Nachweis der Stäbe (nw_staebe)"},
      {&in.mit_kh, "Nachweis mit k_h (mit_kh)"},
      {&in.zug_na1, "Regel des Zugnachweises (zug_na1)"},
      {&in.zug_na4, "Regel des Zugnachweises (zug_na4)"},
      {&in.zuganschluss, "Zuganschluss (zuganschluss)"},
      {&data.import_geo, "Import der Geometrie (import_geo)"},
      {&data.import_mat, "Import der Materialien (import_mat)"},
      {&data.koor_vm, "Koordinaten der Verbindungsmittel drucken (koor_vm)"},
  };
  for (const auto& flag : switches) r.add(flag.field, flag.label, 0, 1);
  // Whole numbers without limits of their own.
  r.add(&in.holzart_mh, "Holzart des Mittelholzes (holzart_mh)")
      .add(&in.holzart_sh, "Holzart des Seitenholzes (holzart_sh)")
      .add(&in.guete_sh, "Güte des Seitenholzes (guete_sh)")
      .add(&in.guete_mh, "Güte des Mittelholzes (guete_mh)")
      .add(&in.vm_index_alt, "Katalogindex älterer Dateien (vm_index_alt)")
      .add(&in.vm_index_alt_2, "Bolzenindex älterer Dateien (vm_index_alt_2)")
      .add(&in.reserve_i1, "Reservewert (reserve_i1)")
      .add(&in.zusatz_schalter, "Zusatzschalter (zusatz_schalter)")
      .add(&in.druck_optionen, "Druckoptionen (druck_optionen)")
      .add(&in.tabs_art, "Größe der Tabellenspalten (tabs_art)")
      .add(&in.tabz_art, "Größe der Tabellenzeilen (tabz_art)")
      .add(&in.tabs_verteilung, "Verteilung der Tabellenspalten (tabs_verteilung)")
      .add(&in.tabz_verteilung, "Verteilung der Tabellenzeilen (tabz_verteilung)")
      .add(&in.zelle, "Wert der Tabellenzellen (zelle)")
      .add(&in.tabellenmodus, "Tabellenmodus älterer Dateien (tabellenmodus)")
      .add(&in.norm_ec5, "Norm (norm_ec5)")
      .add(&in.reserve_i2, "Reservewert (reserve_i2)")
      .add(&in.einheit_n1, "Verbindungsmittel einer Einheit (einheit_n1)")
      .add(&in.einheit_n2, "Verbindungsmittel einer Einheit (einheit_n2)")
      .add(&in.reserve_i6, "Reservewert (reserve_i6)")
      .add(&in.reserve_i7, "Reservewert (reserve_i7)")
      .add(&in.reserve_i8, "Reservewert (reserve_i8)")
      .add(&in.reserve_i9, "Reservewert (reserve_i9)")
      .add(&in.reserve_i10, "Reservewert (reserve_i10)")
      .add(&in.reserve_i13, "Reservewert (reserve_i13)")
      .add(&in.reserve_i14, "Reservewert (reserve_i14)")
      .add(&in.reserve_i3, "Reservewert (reserve_i3)")
      .add(&in.reserve_i4, "Reservewert (reserve_i4)")
      .add(&in.reserve_i5, "Reservewert (reserve_i5)")
      .add(&data.vorlage, "Vorlage (vorlage)")
      .add(&data.sum_last, "Summe der Lasten (sum_last)");
  for (int i = 0; i < kKatalogAnzahl; ++i) r.add(&in.katalog_ausgabe[i], "Ausgabe eines Katalogs (katalog_ausgabe)");
  for (int& value : in.reserve_i11) r.add(&value, "Reservewert (reserve_i11)");
  for (int& value : in.reserve_i12) r.add(&value, "Reservewert (reserve_i12)");
  for (int i = 0; i < kTabWerte; ++i)
    r.add(&in.tabs_werte_1[i], "Spaltenwert der Tabelle (tabs_werte_1)")
        .kept(kCapacityTableDecimals)
        .add(&in.tabs_werte_2[i], "Spaltenwert der Tabelle (tabs_werte_2)")
        .kept(kCapacityTableDecimals)
        .add(&in.tabz_werte_1[i], "Zeilenwert der Tabelle (tabz_werte_1)")
        .kept(kCapacityTableDecimals)
        .add(&in.tabz_werte_2[i], "Zeilenwert der Tabelle (tabz_werte_2)")
        .kept(kCapacityTableDecimals);
  for (double& value : in.tabelle_alt) r.add(&value, "Tabellenwert (tabelle_alt)").kept(kCountDecimals);
  add_mask_rules(r, in.vm_maske, QStringLiteral("Einzelnachweis"));
}

void decode_word(char* word) {
  word[kWordSize - 1] = '\0';
  Decode_Stored_Name(word);
}

QString name_from_word(char* word) {
  decode_word(word);
  return qstring_from_dos(word, kWordSize);
}

// Drops up to `count` whole tokens "96"; the first other token stays for the
// next read.
void skip_tokens_96(Reading& r, int count) {
  Source& s = r.src;
  for (int i = 0; i < count; ++i) {
    s.skip_blanks();
    const int after = s.ahead(2);
    if (s.ahead(0) != '9' || s.ahead(1) != '6' || (after != EOF && !blank(after))) return;
    s.get();
    s.get();
  }
}

// Combined catalogue index of files before version 18: catalogue row, length
// index and the user-defined flag of the mask.
void legacy_index(BRAMID_2_INPUT& in) {
  VM_DATA_MASKE& m = in.vm_maske;
  const int k = in.vm_index_alt;
  const int type = m.vm_typ;
  auto set = [&](int row, int length) {
    m.vm_index = row;
    m.l_index = length;
  };
  // SPAX and ASSY families: consecutive ranges of k, one per catalogue row;
  // `last` holds the last k of each row, the first row starts at every k
  // below its end.
  auto rows = [&](std::initializer_list<int> last, bool always_free) {
    m.frei = 0;
    int row = 0, first = 0;
    bool found = false;
    for (int end_k : last) {
      if (k <= end_k && (row == 0 || k >= first)) {
        set(row, row == 0 ? k : k - first);
        found = true;
        break;
      }
      first = end_k + 1;
      ++row;
    }
    if (!found || always_free) m.frei = 1;
  };

  if (type == FT_NAIL) {
    static const int nails[23][2] = {{6, 2},  {6, 3},  {6, 4},  {6, 5},  {8, 0},  {8, 1},  {10, 0}, {12, 0},
                                     {12, 1}, {12, 1}, {13, 2}, {13, 3}, {14, 3}, {15, 1}, {15, 2}, {15, 3},
                                     {16, 3}, {18, 0}, {18, 1}, {19, 2}, {20, 1}, {21, 0}, {21, 1}};
    if (k >= 0 && k <= 22) set(nails[k][0], nails[k][1]);
    m.frei = k > 22 ? 1 : 0;
  } else if (type == FT_STAPLE) {
    if (k >= 0 && k <= 8)
      set(0, k);
    else if (k >= 9 && k <= 16)
      set(1, k - 9);
    else if (k >= 17 && k <= 20)
      set(2, k - 17);
    m.frei = k > 20 ? 1 : 0;
  } else if (Is_Wood_Screw(type)) {
    static const int screws[24][2] = {{1, 2},  {1, 4}, {1, 8}, {1, 11}, {2, 4},   {2, 6},  {2, 8},  {2, 11},
                                      {2, 17}, {3, 2}, {3, 4}, {3, 6},  {3, 8},   {3, 10}, {3, 12}, {3, 15},
                                      {4, 2},  {4, 4}, {4, 6}, {4, 7},  {-1, -1}, {4, 9},  {4, 11}, {4, 13}};
    if (k >= 0 && k <= 23 && k != 20) set(screws[k][0], screws[k][1]);
    m.frei = k > 23 ? 1 : 0;
  } else if (type == FT_SPAX_S_TG) {
    rows({17, 35, 52}, false);
  } else if (type == FT_SPAX_T_TG) {
    rows({17, 35}, false);
  } else if (type == FT_SPAX_S_VG) {
    rows({13, 25, 39}, false);
  } else if (type == FT_ASSY_VG_Z) {
    rows({6, 20, 43}, false);
  } else if (type == FT_ASSY_VG_S) {
    rows({9, 19}, true);
  } else if (Is_Special_Nail_ABC(type)) {
    m.frei = 1;
    m.d = 4.0;
    if (k == 0)
      m.l = 40.0;
    else if (k == 1)
      m.l = 50.0;
    else if (k == 2)
      m.l = 60.0;
  } else if (Is_Dowel_Or_Bolt(type)) {
    m.frei = 0;
    m.vm_index = k;
    const DIAMETER_LIST& list = type == FT_DOWEL ? Dowel_Diameters : Bolt_Diameters;
    if (k >= 0 && k < list.count) m.d = list.d[k];
  } else if (Is_Connector(type)) {
    m.frei = 0;
    m.vm_index = k;
    m.bolzen_index = in.vm_index_alt_2;
    m.d = Fastener_Diameter(type, k);
  }
}

// Head line 52/55 and 53/56 of one user screw (ints without du_auto before
// version 32).
int read_screw(Reading& r, Reader& rd, int v, BENUTZER_SCHRAUBE& b) {
  STEP(1, " %99s", b.name);
  decode_word(b.name);
  if (v >= 32) {
    STEP(8, " %d %d %d %d %d %d %d %d", &b.option_1, &b.head_kind, &b.thread_kind, &b.tip_kind, &b.stainless, &b.washer,
         &b.option_2, &b.option_3);
  } else {
    STEP(7, " %d %d %d %d %d %d %d", &b.option_1, &b.head_kind, &b.thread_kind, &b.tip_kind, &b.stainless, &b.washer,
         &b.option_2);
  }
  STEP(8, " %lf %lf %lf %lf %lf %lf %lf %lf", &b.d, &b.d1, &b.d_head, &b.l, &b.l_ef_head, &b.l_ef, &b.d_washer,
       &b.insertion_angle);
  return 1;
}

void read_free_fasteners(Reading& r, VM_DATA_MASKE& k) {
  LOOSE(" %d %lf %lf %lf", &k.frei_nagel, &k.frei_nagel_d, &k.frei_nagel_l, &k.frei_nagel_dk);
  LOOSE(" %d %lf %lf %lf %lf", &k.frei_sondernagel, &k.frei_sondernagel_d, &k.frei_sondernagel_l,
        &k.frei_sondernagel_lef, &k.frei_sondernagel_dk);
  LOOSE(" %d %lf %lf %lf %lf", &k.frei_klammer, &k.frei_klammer_d, &k.frei_klammer_l, &k.frei_klammer_lef,
        &k.frei_klammer_br);
  LOOSE(" %d %d %d %lf %lf %lf %lf %lf %lf", &k.frei_schraube, &k.frei_schraube_unterleg, &k.frei_schraube_du_auto,
        &k.frei_schraube_d, &k.frei_schraube_d1, &k.frei_schraube_l, &k.frei_schraube_lef, &k.frei_schraube_dk,
        &k.frei_schraube_du);
}

void read_mask_screw(Reading& r, BENUTZER_SCHRAUBE& b) {
  if (!r.refused()) {
    Step step(r, " %99s", b.name);
    const int got = step.scan();
    if (step.accepted() && got == 1) decode_word(b.name);
  }
  LOOSE(" %d %d %d %d %d %d %d %d", &b.option_1, &b.head_kind, &b.thread_kind, &b.tip_kind, &b.stainless, &b.washer,
        &b.option_2, &b.option_3);
  LOOSE(" %lf %lf %lf %lf %lf %lf %lf %lf", &b.d, &b.d1, &b.d_head, &b.l, &b.l_ef_head, &b.l_ef, &b.d_washer,
        &b.insertion_angle);
}

// One fastener group's block; which names the group in a refusal.
void read_mask_block(Reading& r, int v, VM_DATA_MASKE* mask, const QString& which) {
  if (!mask) return;
  CLocale c;
  VM_DATA_MASKE& k = *mask;
  RuleScope rules(r);
  if (!which.isEmpty()) add_mask_rules(rules, k, which);
  if (v <= 101) relax_replaced_angles(rules, k);
  LOOSE(" %d", &k.vm_seitig);
  LOOSE(" %d %d %d %d %d %d", &k.vm_typ, &k.schnittig, &k.vorgebohrt, &k.tfkl_ausziehen, &k.tfkl_kopf, &k.frei);
  LOOSE(" %lf %lf %lf %lf %lf", &k.d, &k.dk, &k.du, &k.l, &k.lef);
  LOOSE(" %d %d %d %d %d %d", &k.rax_erhoehung, &k.verfahren_10_6_4, &k.geharzt, &k.passbolzen, &k.gewindestange,
        &k.stahl_guete);
  LOOSE(" %d %d %d %d", &k.du_auto_calc, &k.mindestdicke_t, &k.unterleg_calc, &k.vorgebohrt_12_8_1_8);
  LOOSE(" %lf %d %d", &k.einschraubwinkel, &k.douglasie, &k.fichte_tanne_kiefer);
  LOOSE(" %d %d %d", &k.vm_index, &k.l_index, &k.bolzen_index);
  LOOSE(" %d %lf %d %lf", &k.u_art, &k.d1, &k.fasersaettigung, &k.f_uk);
  LOOSE(" %d", &k.rostfrei_calc);
  read_mask_screw(r, k.benutzer_1);
  read_mask_screw(r, k.benutzer_2);
  if (v <= 101) {
    r.set(k.benutzer_1.insertion_angle, 90.0);
    r.set(k.benutzer_2.insertion_angle, 90.0);
  }
  read_free_fasteners(r, k);
  LOOSE(" %d %d %d %d %d", &k.stahlart, &k.unterleg, &k.du_auto, &k.du_unterleg_auto, &k.du_duebel_auto);
  LOOSE(" %lf %lf %lf %lf", &k.du_frei, &k.einschraubwinkel_frei, &k.du_unterleg, &k.du_duebel);
  if (v <= 101) {
    r.set(k.einschraubwinkel, 90.0);
    r.set(k.einschraubwinkel_frei, 90.0);
  }
  if (v >= 104) {
    // The plate's hole and its clearance in the first two reserves.
    int drop[4];
    LOOSE(" %lf %d %lf %d %d %d %d", &k.winkel_abstaende, &k.blech_loch, &k.blech_lochspiel, &drop[0], &drop[1],
          &drop[2], &drop[3]);
  } else if (v >= 101) {
    int drop[6];
    LOOSE(" %lf %d %d %d %d %d %d", &k.winkel_abstaende, &drop[0], &drop[1], &drop[2], &drop[3], &drop[4], &drop[5]);
  }
}

// Why a load on bar `end` cannot be taken when the members of the file
// bring no such bar to the node (`members`: their sides as read; `in`:
// shear planes and materials as read).
QString absent_bar_text(const BRAMID_2_INPUT& in, const BRAMID_2_INPUT& members, int end) {
  const bool side = end < MH_LINKS;
  const int seitig = side ? members.seitig_sh : members.seitig_mh;
  return QStringLiteral(
             "ist eine Last auf einem Stab, der am Knoten nicht angeschlossen ist: %1 (%2: Anschluss "
             "einseitig %3)")
      .arg(Member_Label(end, in.schnittig, side ? in.holzart_sh : in.holzart_mh),
           side ? QStringLiteral("Seitenholz") : QStringLiteral("Mittenholz"),
           seitig == 1 ? QStringLiteral("links") : QStringLiteral("rechts"));
}

// The load combinations of the file, read into a list of their own: the
// data object's list is replaced only when the file's stands (a reading
// that stops before the count leaves the list as it was).
struct READ_COMBINATIONS {
  int count_line = 0;  // the line of the count of combinations (0: not read)
  QList<KNOTEN_SCHNITTGROESSEN> list;
  // Where each combination stands: the line of its last word, and of each
  // bar the line of its first force or moment that is not 0 (0: none).
  struct Places {
    int last_line;
    int load_line[kStaebe];
  };
  std::vector<Places> places;
};

// The fields a file of an earlier version does not keep read as they did
// before the record of a new position held a connection of one fastener
// and members of 36 mm: 0, as that record held them (the window shows them
// at their fields' least values and designs and saves them as read; a
// connection of such a file was designed without a row).
void keep_earlier_defaults(Reading& r, std::initializer_list<double*> reals, std::initializer_list<int*> ints = {}) {
  for (double* field : reals) r.set(*field, 0.0);
  for (int* field : ints) r.set(*field, 0);
}

// The steps of the file up to its annex block; 1 when every tested step read
// what it asked for, 0 at the first that did not.
int read_body(Reading& r, Reader& rd, BRAMID_2_DATA& data, int& v, READ_COMBINATIONS& combinations) {
  BRAMID_2_INPUT& in = data.input;
  VM_DATA_MASKE& m = in.vm_maske;
  RuleScope rules(r);
  add_input_rules(rules, data);
  int type_copy = 0, n = 0;
  rules.add(&v, "Version der Eingabedatei")
      .add(&type_copy, "Verbindungsmitteltyp, zweite Angabe")
      .add(&n, "Anzahl der Lastfallkombinationen");

  STEP(1, "%d", &v);
  inp_version = v;
  if (v < 1 || v > kInputFileVersion) {  // not a version this reader knows
    rd.line = 1;
    return 0;
  }
  if (v <= 101) relax_replaced_angles(rules, m);
  STEP(8, " %d %d %d %d %d %d %d %d", &in.schnittig, &in.holzart_mh, &in.holzart_sh, &in.guete_sh, &in.guete_mh,
       &in.nkl_sh, &in.nkl_mh, &in.kled);
  STEP(10, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &in.t_sh, &in.t_mh, &in.alfa_sh, &in.alfa_mh,
       &in.alfa_klammer_sh, &in.alfa_klammer_mh, &in.faktor_genau, &in.gamma_m_sh, &in.k_mod_sh, &in.k_mod_mh);
  if (v == 1) {
    STEP(1, " %d", &in.verfahren);
  } else {
    double sketch = 0.0;
    RuleScope sketch_rule(r);
    // Written as a whole number; files before the connection mode (version
    // 100) hold a real here (12.7 is 12, as read).
    sketch_rule.add(&sketch, "Skizze der Schnittgrößen (skizze_snidef)").kept(v < 100 ? -1 : kCountDecimals);
    STEP(2, " %d %lf", &in.verfahren, &sketch);
    const double t = sketch >= -2147483648.0 && sketch < 2147483648.0 ? sketch : 0.0;
    r.set(data.skizze_snidef, static_cast<int>(t) > 95 ? 0 : static_cast<int>(t));
  }
  STEP(8, " %d %d %d %d %d %d %d %d", &m.vm_typ, &type_copy, &in.vm_index_alt, &in.vm_index_alt_2, &m.vorgebohrt,
       &m.tfkl_ausziehen, &m.tfkl_kopf, &m.frei);
  if (v <= 14 && type_copy == FT_STAPLE && in.verfahren == 1) r.set(in.verfahren, 2);  // staples: design values
  STEP(6, " %lf %lf %lf %lf %lf %lf", &m.d, &m.dk, &m.du, &m.l, &m.lef, &in.zusatz_wert);
  if (v <= 5) {
    STEP(7, " %d %d %d %d %d %d %d", &m.rax_erhoehung, &m.verfahren_10_6_4, &m.geharzt, &m.passbolzen, &in.reserve_i1,
         &m.stahl_guete, &in.zusatz_schalter);
  } else {
    STEP(8, " %d %d %d %d %d %d %d %d", &m.rax_erhoehung, &m.verfahren_10_6_4, &m.geharzt, &m.passbolzen,
         &m.gewindestange, &in.reserve_i1, &m.stahl_guete, &in.zusatz_schalter);
  }
  STEP(2, " %lf %lf", &in.graf_breite, &in.graf_hoehe);
  if (v <= 6) {
    STEP(1, " %d", &in.druck_optionen);
  } else {
    STEP(2, " %d %lf", &in.druck_optionen, &in.a1_wert);
  }
  if (v >= 3) {
    STEP(5, " %d %d %d %d %d", &in.tabs_art, &in.tabz_art, &in.tabs_verteilung, &in.tabz_verteilung, &in.zelle);
    STEP(6, " %lf %lf %lf %lf %lf %lf", &in.tabs_min, &in.tabs_delta, &in.tabs_anzahl, &in.tabz_min, &in.tabz_delta,
         &in.tabz_anzahl);
    for (int i = 0; i < kTabWerte; ++i)
      STEP(4, " %lf %lf %lf %lf", &in.tabs_werte_1[i], &in.tabs_werte_2[i], &in.tabz_werte_1[i], &in.tabz_werte_2[i]);
  }
  if (in.tabs_anzahl < 1.0) r.set(in.tabs_anzahl, 1.0);
  if (in.tabz_anzahl < 1.0) r.set(in.tabz_anzahl, 1.0);
  if (v >= 5) {
    STEP(6, " %d %lf %lf %lf %lf %lf", &in.tabellenmodus, &in.tabelle_alt[0], &in.tabelle_alt[1], &in.tabelle_alt[2],
         &in.tabelle_alt[3], &in.tabelle_alt[4]);
  } else if (v == 4) {
    STEP(2, " %d %lf", &in.tabellenmodus, &in.tabelle_alt[0]);
  }
  // A file that keeps no washer switches (before versions 8 and 9) reads
  // as it did before the record of a new position held its bolt's washer:
  // without one, its diameter not automatic.
  if (v >= 8)
    STEP(1, " %d ", &m.du_auto_calc);
  else
    r.set(m.du_auto_calc, 0);
  r.set(m.mindestdicke_t, 1);
  r.set(in.berechnungsmodus, in.tabellenmodus ? 1 : 0);
  if (v >= 9)
    STEP(2, " %d %d ", &m.mindestdicke_t, &m.unterleg_calc);
  else
    r.set(m.unterleg_calc, 0);
  r.set(m.vorgebohrt_12_8_1_8, 0);
  if (v >= 10) STEP(1, " %d ", &m.vorgebohrt_12_8_1_8);
  r.set(m.einschraubwinkel, 90.0);
  if (v >= 11) {
    STEP(1, " %lf", &m.einschraubwinkel);
    if (v <= 101) r.set(m.einschraubwinkel, 90.0);
  }
  r.set(m.douglasie, 0);
  if (v >= 12) STEP(1, " %d", &m.douglasie);
  if (v >= 13) STEP_UNCOUNTED(1, " %d", &m.fichte_tanne_kiefer);
  if (v >= 17) {
    STEP(1, " %d", &in.norm_ec5);
  } else {
    r.set(in.norm_ec5, 0);
  }
  if (v >= 18) {
    STEP(3, " %d %d %d", &m.vm_index, &m.l_index, &m.bolzen_index);
  } else {
    r.keep(&m, sizeof m);
    legacy_index(in);
  }
  r.set(in.zusatz_schalter, 1);
  r.set(in.anzahl_vm, 1.0);
  if (v >= 19) STEP(5, " %lf %d %lf %d %lf", &in.anzahl_vm, &m.u_art, &m.d1, &m.fasersaettigung, &m.f_uk);
  if (v >= 21) STEP(1, " %lf", &in.gamma_m_mh);
  if (v >= 20) STEP(4, " %lf %lf %lf %lf", &in.tabs_min_l, &in.tabs_delta_l, &in.tabz_min_l, &in.tabz_delta_l);
  if (v >= 24) {
    int* e = in.katalog_ausgabe;
    STEP(16, " %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d", &e[0], &e[1], &e[2], &e[3], &e[4], &e[5], &e[6], &e[7],
         &e[8], &e[9], &e[10], &e[11], &e[12], &e[13], &e[14], &e[15]);
  }
  if (v >= 26) STEP(1, "%d", &in.reserve_i2);
  if (v >= 28) STEP(1, "%d", &m.rostfrei_calc);
  if (v >= 30) {
    if (!read_screw(r, rd, v, m.benutzer_1)) return 0;
    if (!read_screw(r, rd, v, m.benutzer_2)) return 0;
  } else {
    r.keep(&m.benutzer_1, sizeof m.benutzer_1);
    r.keep(&m.benutzer_2, sizeof m.benutzer_2);
    Default_User_Screw(43, &m.benutzer_1);
    Default_User_Screw(44, &m.benutzer_2);
  }
  r.set(in.berechnungsmodus, in.tabellenmodus);
  if (v >= 40) {
    STEP(6, " %d %d %d %d %d %d", &in.berechnungsmodus, &in.reserve_i11[0], &in.reserve_i11[1], &in.reserve_i11[2],
         &in.reserve_i11[3], &in.zuganschluss);
    STEP(1, "%d", &n);
    combinations.count_line = r.last_line;
    // Each combination is read into a record of its own, which is kept when
    // it was read whole: the rules of its fields are those of that record,
    // named with the number of the combination read.
    KNOTEN_SCHNITTGROESSEN last;
    char words[1 + kStaebe][kWordSize];
    RuleScope load_rules(r);
    // A class that no list knows is no refusal: the load table takes "kurz"
    // for it and tells the engineer.
    load_rules.add(&last.kled, "Klasse der Lasteinwirkungsdauer").of_combination(0);
    // The names, each in a word of its own, so that a refusal names it.
    load_rules.add(words[0], "Name").of_combination(0);
    for (int b = 0; b < kStaebe; ++b) {
      NODE_BAR& bar = last.staebe[b];
      load_rules.add(words[1 + b], "Name").of_combination(b + 1);
      load_rules.add(&bar.N, "Normalkraft N in kN", -kBarLoadLimit, kBarLoadLimit)
          .of_combination(b + 1)
          .add(&bar.V, "Querkraft V in kN", -kBarLoadLimit, kBarLoadLimit)
          .of_combination(b + 1)
          .add(&bar.M, "Moment M in kNm", -kBarLoadLimit, kBarLoadLimit)
          .of_combination(b + 1)
          .add(&bar.nummer, "Nummer")
          .of_combination(b + 1);
      // A steel or aluminium plate takes no k_mod (it joins with its
      // timber's): its row's value is read whatever it holds, as the load
      // table leaves 0 there. A timber member's row holds 0 where its
      // material has no factor for the class.
      if (Is_Metal_Plate(b < MH_LINKS ? in.holzart_sh : in.holzart_mh))
        load_rules.add(&bar.k_mod, "k_mod").of_combination(b + 1);
      else
        load_rules.add(&bar.k_mod, "k_mod", kBarKmodNone, kBarKmodHigh).of_combination(b + 1);
    }
    // A tested step of a combination: read whole and taken.
    const auto taken = [&](Step& step, int want) {
      const int got = step.scan();
      const bool accepted = step.accepted();
      return rd.step(got, want) && accepted;
    };
    r.logging = false;
    for (int i = 0; i < n; ++i) {
      r.combination = i + 1;
      last = KNOTEN_SCHNITTGROESSEN();
      READ_COMBINATIONS::Places places{};
      Step name(r, " %99s", words[0]);
      if (!taken(name, 1)) break;
      last.name = name_from_word(words[0]);
      Step kled(r, "%d", &last.kled);
      if (!taken(kled, 1)) break;
      bool whole = true;
      for (int b = 0; b < kStaebe && whole; ++b) {
        NODE_BAR& bar = last.staebe[b];
        Step bar_name(r, " %99s", words[1 + b]);
        whole = taken(bar_name, 1);
        if (!whole) break;
        bar.name = name_from_word(words[1 + b]);
        Step values(r, "%d%lf%lf%lf%lf", &bar.nummer, &bar.M, &bar.V, &bar.N, &bar.k_mod);
        whole = taken(values, 5);
        // The first force or moment of the bar that is not 0, in the order
        // of the file: a load there is refused where the members bring no
        // such bar to the node.
        const double loads[3] = {bar.M, bar.V, bar.N};
        for (int j = 0; j < 3 && whole; ++j)
          if (loads[j] != 0.0) {
            places.load_line[b] = values.line(1 + j);
            break;
          }
      }
      if (!whole) break;
      places.last_line = r.last_line;
      combinations.list.append(last);
      combinations.places.push_back(places);
    }
    r.logging = true;
    r.combination = 0;
    if (combinations.list.size() < n) return 0;
    LOOSE(" %d%d%lf%d", &in.einheit_n1, &in.einheit_n2, &in.vm_dx, &in.reserve_i6);
  } else {
    keep_earlier_defaults(r, {&in.vm_dx});
  }
  if (v >= 50) {
    read_free_fasteners(r, m);
    LOOSE(" %d %d %d %d %d %d", &m.stahlart, &m.unterleg, &m.du_auto, &in.reserve_i10, &m.du_unterleg_auto,
          &m.du_duebel_auto);
    LOOSE(" %lf %lf %lf %lf", &m.du_frei, &m.einschraubwinkel_frei, &m.du_unterleg, &m.du_duebel);
    LOOSE(" %d %d %d", &in.reserve_i13, &in.reserve_i14, &data.import_mat);
    LOOSE(" %d %d %d %lf %lf %d %d", &in.reserve_i12[0], &in.reserve_i12[1], &in.reserve_i12[2], &in.b_sh, &in.b_mh,
          &in.b_sh_min, &in.b_mh_min);
    LOOSE(" %lf %lf %d %d %d", &in.reserve_d2, &in.reserve_d3, &in.reserve_i7, &in.reserve_i8, &in.reserve_i9);
  } else {
    keep_earlier_defaults(r, {&in.b_sh, &in.b_mh});
    // The user-defined fastener of older files becomes the one of its kind.
    r.keep(&m, sizeof m);
    m.du_duebel = m.du;
    m.du_unterleg = m.du_duebel;
    if (m.frei) {
      if (m.vm_typ == FT_NAIL) {
        m.frei_nagel = 1;
        m.frei_nagel_d = m.d;
        m.frei_nagel_l = m.l;
        m.frei_nagel_dk = m.dk;
      } else if (Is_Special_Nail(m.vm_typ)) {
        m.frei_sondernagel = 1;
        m.frei_sondernagel_d = m.d;
        m.frei_sondernagel_l = m.l;
        m.frei_sondernagel_dk = m.dk;
        m.frei_sondernagel_lef = m.lef;
      } else if (m.vm_typ == FT_STAPLE) {
        m.frei_klammer = 1;
        m.frei_klammer_d = m.d;
        m.frei_klammer_l = m.l;
        m.frei_klammer_br = m.dk;
        m.frei_klammer_lef = m.lef;
      } else if (Is_Wood_Screw(m.vm_typ)) {
        m.frei_schraube = 1;
        m.frei_schraube_d = m.d;
        m.frei_schraube_l = m.l;
        m.frei_schraube_dk = m.dk;
        m.frei_schraube_lef = m.lef;
      }
    }
  }
  if (v >= 100) {
    skip_tokens_96(r, 50);
    LOOSE(" %lf %lf %lf %lf", &in.l1_sh, &in.l2_sh, &in.l1_mh, &in.l2_mh);
    LOOSE(" %d %d %d %d", &in.buendig_l1_sh, &in.buendig_l2_sh, &in.buendig_l1_mh, &in.buendig_l2_mh);
    int drop[10];
    LOOSE(" %d %d %d %d %d %d %d %d %d %d", &in.anordnung, &in.zeige_vm_bereich, &in.zeilen, &in.spalten, &in.dx_min,
          &in.dy_min, &in.ansicht_einzel, &drop[0], &drop[1], &drop[2]);
    LOOSE(" %d %d %d", &data.slider_sh, &data.slider_mh, &data.vorlage);
    LOOSE(" %lf %lf %lf", &in.r1, &in.r2, &data.vorlage_winkel);
    LOOSE(" %d %d %d", &in.reserve_i3, &in.reserve_i4, &drop[0]);
    LOOSE(" %d %d %d %d", &in.n_r1, &in.n_r2, &drop[0], &in.reserve_i5);
    int n_r2_slot = 0, n_r1_last = 0;
    if (!r.refused()) {
      RuleScope circle(r);
      circle.add(&n_r2_slot, "Anzahl auf Kreis 2 maximal (n_r2_max)").add(&n_r1_last, "Reservewert");
      Step step(r, " %d %d %d %d %d", &in.n_r1_max, &n_r2_slot, &n_r1_last, &in.seitig_sh, &in.seitig_mh);
      const int got = step.scan();
      if (step.accepted()) {
        if (got >= 2) r.set(in.n_r2_max, n_r2_slot >= kNr2MaxOffset ? (n_r2_slot - kNr2MaxOffset ? 1 : 0) : 0);
        loose_step(r, got, step.size());
      }
    }
    LOOSE(" %d %d %d %d", &in.rand_sh_o_zug, &in.rand_sh_u_zug, &in.rand_mh_o_zug, &in.rand_mh_u_zug);
    LOOSE(" %d %d %d %d", &in.rand_sh_l_zug, &in.rand_sh_r_zug, &in.rand_mh_l_zug, &in.rand_mh_r_zug);
    read_mask_block(r, v, &in.vm_raster, QStringLiteral("Raster"));
    read_mask_block(r, v, &in.vm_kreis1, QStringLiteral("Kreis 1"));
    read_mask_block(r, v, &in.vm_kreis2, QStringLiteral("Kreis 2"));
    // From version 104 on the reserve after zug_na4 holds the plate's hole
    // of the single fastener, the fourth real of the line of vm_dy its
    // clearance; older files state no hole (after_reading gives each group
    // the hole its joint was designed with, Plate_Hole_Before_104).
    LOOSE(" %d %d %d %d %d %d %d %d %d %d", &in.nw_verbindungsmittel, &in.nw_staebe, &in.mit_kh, &data.sum_last,
          &data.import_geo, &data.koor_vm, &in.zug_na1, &in.zug_na4, v >= 104 ? &m.blech_loch : &drop[0], &drop[1]);
    for (int i = 0; i < 2; ++i)
      LOOSE(" %d %d %d %d %d %d %d %d %d %d", &drop[0], &drop[1], &drop[2], &drop[3], &drop[4], &drop[5], &drop[6],
            &drop[7], &drop[8], &drop[9]);
    if (v <= 102) {
      r.set(in.zug_na1, 1);
      r.set(in.zug_na4, 0);
    }
    // The reserves of these lines are written as whole numbers (96).
    double rdrop[10] = {};
    RuleScope reserves(r);
    for (double& reserve : rdrop) reserves.add(&reserve, "Reservewert").kept(kCountDecimals);
    LOOSE(" %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &in.vm_dy, &in.r1_alfa, &in.r2_alfa,
          v >= 104 ? &m.blech_lochspiel : &rdrop[0], &rdrop[1], &rdrop[2], &rdrop[3], &rdrop[4], &rdrop[5], &rdrop[6]);
    for (int i = 0; i < 2; ++i)
      LOOSE(" %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &rdrop[0], &rdrop[1], &rdrop[2], &rdrop[3], &rdrop[4],
            &rdrop[5], &rdrop[6], &rdrop[7], &rdrop[8], &rdrop[9]);
  } else {
    r.set(data.slider_mh, 100);
    r.set(data.slider_sh, 100);
    r.set(data.vorlage_winkel, 90.0);
    keep_earlier_defaults(r, {&in.r1, &in.r2, &in.vm_dy}, {&in.zeilen, &in.spalten, &in.n_r1, &in.n_r2});
  }
  return r.refused() ? 0 : 1;
}

// Moves a stored index of an older file by a few steps; an index that a
// damaged file put at the end of the int range stays where it is (no list
// has such an entry, so it is refused wherever it is used).
void shift(int& index, int by) {
  if (index <= INT_MAX - by) index += by;
}

// A value that the file may hold but the program does not take: it is
// replaced, and each replacement (field, value of the file, value now) is
// returned as one line for the message of the read, since the user computes
// with the value now. (Numbers outside the range of their field are refused
// by the reader itself.)
QStringList replaced_values(BRAMID_2_INPUT& in) {
  QStringList changes;
  // The factor of the exact and the design method divides the yield moment
  // of the fastener, M_y,Rd = M_y,Rk / gamma_M (EN 1995-1-1, 8.2.2); no input
  // field sets it, and below 1.0 it would make the fastener stronger than
  // its characteristic value. Such a value takes the program's 1.1.
  if (!(in.faktor_genau >= 1.0)) {
    changes << QStringLiteral("Beiwert des Fließmoments (faktor_genau): %1 \u2192 %2")
                   .arg(shown_number(in.faktor_genau), shown_number(1.1));
    in.faktor_genau = 1.1;
  }
  return changes;
}

// The name of a mask's diameter or row in a refusal.
QString mask_field(const char* label, const QString& which) {
  return QString::fromUtf8(label) + QStringLiteral(" (") + which + QStringLiteral(")");
}

// The bolt of the record of a new position of earlier versions: 7 mm on
// the first row of the bolts' list, which holds 6 mm (M6). Their writers
// wrote it into every position made from that record (the benchmark's, the
// tests', those of other programs), in the modes of one fastener too, where
// zq-printlist designed 7 mm and the window showed, designed and saved the
// row's 6 mm.
bool Earlier_Default_Bolt(const VM_DATA_MASKE& m) { return m.vm_typ == FT_BOLT && m.vm_index == 0 && m.d == 7.0; }

// A dowel, a bolt and a connector take their diameter from the window's
// list alone: the single fastener (paired) the entry of the row the mask
// chose (the connector its d_c), which the window takes anew at every
// calculation and save, or none with no row (-1, d 0) as the window saves a
// row its list does not have; a group of the connection, which the window
// keeps as read and its dialog offers from the list, a diameter of the list
// (0 while it is not set). Any other diameter the windows would not keep.
Refusal listed_diameter_refusal(const Reading& r, const VM_DATA_MASKE& k, const QString& which, bool paired) {
  const int type = k.vm_typ;
  if (type != FT_DOWEL && type != FT_BOLT && !Is_Connector(type)) return {};
  const int rows = std::min(Fastener_Catalogue_Count(type), static_cast<int>(CATALOGUE_MAX_ROWS));
  if (rows <= 0) return {};  // no list: the window keeps the diameter
  const int d_at = r.place_of(&k.d), row_at = r.place_of(&k.vm_index);
  // The list's diameters as the file keeps them.
  std::vector<double> diameters;
  QStringList list;
  for (int i = 0; i < rows; ++i) {
    diameters.push_back(Kept_Decimals_Value(Fastener_Diameter(type, i), kFastenerDiameterDecimals));
    list << shown_number(diameters.back());
  }
  const bool listed = std::find(diameters.begin(), diameters.end(), k.d) != diameters.end();
  const QString all = list.join(QStringLiteral(", "));
  const QString d_name = mask_field("Durchmesser d in mm", which);
  if (!paired) {
    if (listed || k.d == 0.0 || !d_at) return {};
    return {d_at, d_name + QStringLiteral(" = %1 ist kein Durchmesser der Liste (%2 mm)").arg(shown_number(k.d), all)};
  }
  if (k.vm_index < 0 || k.vm_index >= rows) {
    if ((k.vm_index == -1 && k.d == 0.0) || !row_at) return {};
    return {row_at, mask_field("Katalogzeile (vm_index)", which) +
                        QStringLiteral(" = %1 liegt nicht in 0 bis %2").arg(k.vm_index).arg(rows - 1)};
  }
  const double chosen = diameters[static_cast<std::size_t>(k.vm_index)];
  if (k.d == chosen || !d_at || Earlier_Default_Bolt(k)) return {};
  return {d_at, d_name + QStringLiteral(" = %1 ist nicht der Durchmesser der gewählten Zeile der Liste "
                                        "(Katalogzeile %2: %3 mm; die Liste hält %4 mm)")
                             .arg(shown_number(k.d))
                             .arg(k.vm_index)
                             .arg(shown_number(chosen), all)};
}

// A steel or aluminium plate's grade is one that the material table names
// (steel: the pick list's grades 0 to 3 and the steel numbers 4 to 43;
// aluminium: 0 to 96): the windows show, design and save those. Any other
// named no steel in the list and was designed with the table's default grade.
Refusal plate_grade_refusal(const Reading& r, const BRAMID_2_INPUT& in) {
  const struct {
    int kind;
    const int* grade;
    const char* name;
  } plates[] = {{in.holzart_sh, &in.guete_sh, "Güte des Seitenholzes (guete_sh)"},
                {in.holzart_mh, &in.guete_mh, "Güte des Mittelholzes (guete_mh)"}};
  for (const auto& p : plates) {
    if (!Is_Metal_Plate(p.kind) || Material_Grade_Name(p.kind, *p.grade)[0] != '\0' || !r.place_of(p.grade)) continue;
    const bool steel = p.kind == MAT_STEEL_PLATE;
    return {r.place_of(p.grade), QString::fromUtf8(p.name) +
                                     QStringLiteral(" = %1 ist keine Güte, die die Materialtabelle für ein %2 nennt "
                                                    "(%3)")
                                         .arg(*p.grade)
                                         .arg(steel ? QStringLiteral("Stahlblech") : QStringLiteral("Aluminiumblech"),
                                              steel ? QStringLiteral("0 bis 43") : QStringLiteral("0 bis 96"))};
  }
  return {};
}

// The first of two refusals in the file (a on a tie).
Refusal first_of(const Refusal& a, const Refusal& b) {
  if (!b.any() || (a.any() && a.line <= b.line)) return a;
  return b;
}

// The fields of a file read whole checked against each other: the first
// number refused, with its line and why; none when they agree.
Refusal cross_field_refusal(const Reading& r, const BRAMID_2_INPUT& in) {
  // A plate's grade stands on line 2, before every other field checked here.
  Refusal first = plate_grade_refusal(r, in);
  // The angle between the members, the middle member's less the side
  // member's, is a field of its own (sb_delta).
  const double between = Kept_Decimals_Value(in.alfa_mh - in.alfa_sh, kMemberAngleDecimals);
  if (!(between >= kMemberAngleRange.low && between <= kMemberAngleRange.high) && r.place_of(&in.alfa_mh))
    first = first_of(
        first,
        Refusal{r.place_of(&in.alfa_mh),
                QStringLiteral("Winkel zwischen Kraft und Faser im Mittelholz in ° (alfa_mh) = %1: der Winkel zwischen "
                               "den Hölzern (alfa_mh - alfa_sh = %2) liegt nicht in %3 bis %4")
                    .arg(shown_number(in.alfa_mh), shown_number(between), shown_number(kMemberAngleRange.low),
                         shown_number(kMemberAngleRange.high))});
  // A diameter that the window cannot show refuses the position only where
  // the position designs it: the single fastener in the modes of one
  // fastener and the capacity table, a group of the connection where its
  // arrangement places it. Elsewhere the window shows the row its mask
  // chose, as it did, and no road designs either.
  const bool connection = in.berechnungsmodus == BERECHNUNG_ANSCHLUSS;
  const struct {
    const VM_DATA_MASKE* mask;
    const char* which;
    bool designed;
  } masks[] = {{&in.vm_maske, "Einzelnachweis", !connection},
               {&in.vm_raster, "Raster", connection && in.anordnung >= 0 && in.anordnung <= 2},
               {&in.vm_kreis1, "Kreis 1", connection && (in.anordnung == 3 || in.anordnung == 4)},
               {&in.vm_kreis2, "Kreis 2", connection && in.anordnung == 4}};
  for (const auto& g : masks)
    if (g.designed)
      first =
          first_of(first, listed_diameter_refusal(r, *g.mask, QString::fromLatin1(g.which), g.mask == &in.vm_maske));
  return first;
}

// A force or moment of a combination on a bar that the members bring not to
// the node (their sides as read: a reading that stopped before them has
// both sides, every bar there): the first in the file, refused at its line.
Refusal absent_load_refusal(const Reading& r, const BRAMID_2_INPUT& in, const READ_COMBINATIONS& combinations) {
  BRAMID_2_INPUT members = in;
  if (!r.place_of(&in.seitig_sh)) members.seitig_sh = 0;
  if (!r.place_of(&in.seitig_mh)) members.seitig_mh = 0;
  if (members.seitig_sh == 0 && members.seitig_mh == 0) return {};
  for (std::size_t i = 0; i < combinations.places.size(); ++i) {
    const READ_COMBINATIONS::Places& places = combinations.places[i];
    for (int b = 0; b < kStaebe; ++b) {
      if (!places.load_line[b] || Member_End_Present(members, b)) continue;
      const NODE_BAR& bar = combinations.list[static_cast<int>(i)].staebe[b];
      const struct {
        const char* label;
        double value;
      } loads[] = {{"Moment M in kNm", bar.M}, {"Querkraft V in kN", bar.V}, {"Normalkraft N in kN", bar.N}};
      for (const auto& load : loads) {
        if (load.value == 0.0) continue;
        return {places.load_line[b],
                QString::fromUtf8(load.label) +
                    QStringLiteral(", Stab %1 der Lastfallkombination %2 = ").arg(b + 1).arg(static_cast<int>(i) + 1) +
                    shown_number(load.value) + QStringLiteral(" ") + absent_bar_text(in, members, b)};
      }
    }
  }
  return {};
}

// The line (counted from 1) that holds the byte at the given offset.
int line_at(FILE* file, long offset) {
  std::rewind(file);
  int line = 1;
  for (long i = 0; i < offset; ++i) {
    const int c = std::fgetc(file);
    if (c == EOF) break;
    if (c == '\n') ++line;
  }
  return line;
}

// A file of the record of a new position of earlier versions designs, in
// the modes of one fastener, the bolt the window shows and designs
// (Earlier_Default_Bolt): the first row's 6 mm; for the grade 0 (S235JR,
// f_u,k 360 N/mm²) that the window's list of bolt grades lacks, the FK 4.6
// (400 N/mm²) it shows in its place; and, where the file uses no washer,
// the washer of the bolt's form, which the window designs every bolt with
// (of the washer table's size where the form's diameter is automatic or
// not set: 22 mm for M6). Named in a message of its own, one change a line
// (field, value of the file, value now); empty where nothing changes (the
// connection does not design that bolt, and the window's save writes what
// it designs).
QStringList earlier_default_bolt(BRAMID_2_INPUT& in) {
  VM_DATA_MASKE& m = in.vm_maske;
  if (in.berechnungsmodus == BERECHNUNG_ANSCHLUSS || !Earlier_Default_Bolt(m)) return QStringList();
  QStringList changes;
  const auto changed = [&changes](const char* label, const QString& before, const QString& now) {
    changes << QString::fromUtf8(label) + QStringLiteral(": ") + before + QStringLiteral(" \u2192 ") + now;
  };
  const double row = Kept_Decimals_Value(Fastener_Diameter(FT_BOLT, 0), kFastenerDiameterDecimals);
  changed("Durchmesser d in mm (Einzelnachweis)", shown_number(m.d), shown_number(row));
  m.d = row;
  if (m.stahl_guete == 0) {
    const auto grade = [](int id) {
      const STEEL_GRADE* g = Steel_Grade_Record(id);
      return QStringLiteral("%1 (%2, f_u,k = %3 N/mm\u00b2)")
          .arg(id)
          .arg(qstring_from_dos(Steel_Grade_Name(id)), shown_number(g ? g->f_u : 0.0));
    };
    changed("Stahlgüte (stahl_guete)", grade(0), grade(kNewPositionBoltGrade));
    m.stahl_guete = kNewPositionBoltGrade;
  }
  if (m.unterleg_calc == 0 || !(m.du > 0.0)) {
    // The bolt's washer form: automatic where so switched or without a
    // diameter, else its diameter.
    const bool automatic = m.du_unterleg_auto != 0 || !(m.du_unterleg > 0.0);
    const double du = automatic ? Washer_Outer_Diameter(m.d, 0) : m.du_unterleg;
    if (m.unterleg_calc != 1)
      changed("Unterlegscheibe der Berechnung (unterleg_calc)", QString::number(m.unterleg_calc), QStringLiteral("1"));
    if (m.du_auto_calc != (automatic ? 1 : 0))
      changed("Scheibendurchmesser automatisch (du_auto_calc)", QString::number(m.du_auto_calc),
              QString::number(automatic ? 1 : 0));
    if (m.du != du) changed("Scheibendurchmesser d_u in mm", shown_number(m.du), shown_number(du));
    m.unterleg_calc = 1;
    m.du_auto_calc = automatic ? 1 : 0;
    m.du = du;
  }
  changes.prepend(QStringLiteral(
      "Der Bolzen des Einzelnachweises von 7 mm, den frühere Versionen für jede neue Position vorgaben, steht in "
      "keiner Zeile der Liste der Bolzen. Er wird bemessen, wie ihn das Fenster zeigt und bemisst:"));
  return changes;
}

// A note of the reading as one message: its lead, then a line a change.
QString note_message(const QStringList& note) {
  return note.value(0) + QStringLiteral("\n\n") + note.mid(1).join(QStringLiteral("\n"));
}

// The message of a read that stopped at a line: what was read before it
// stands, every value from it on has the default of a new position. The
// reason (a number refused) follows the line when there is one.
QString read_error_text(int line, const QString& reason = QString()) {
  return QStringLiteral(
             "Fehler beim Lesen der Eingabedatei in Zeile %1%2.\n\nAlle Eingabewerte ab dieser Zeile "
             "stehen auf den Vorgabewerten einer neuen Position. Bitte prüfen Sie die Eingabe, bevor "
             "Sie rechnen.")
      .arg(line)
      .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
}

// The lines of the changed values below a message of the read.
QString with_changes(const QString& message, const QStringList& changes) {
  if (changes.isEmpty()) return message;
  return message + QStringLiteral("\n\nWerte außerhalb ihrer Eingabegrenzen wurden geändert:\n") + changes.join('\n');
}

// The hole in a plate that a group of a file before version 104, which
// states none, was designed with: a dowel drilled to d, a bolt in the normal
// holes of EN 1090-2, Table 11 (a fitted one stands in a hole of its d
// whatever the rule); every other fastener in the default hole d + 1 mm.
int Plate_Hole_Before_104(int type) {
  if (type == FT_DOWEL) return PLATE_HOLE_TIGHT;
  if (type == FT_BOLT) return PLATE_HOLE_NORMAL;
  return PLATE_HOLE_D_PLUS_1;
}

void after_reading(FILE* file, BRAMID_2_DATA& data, int v) {
  BRAMID_2_INPUT& in = data.input;
  VM_DATA_MASKE& m = in.vm_maske;
  VM_DATA_MASKE* masks[4] = {&in.vm_maske, &in.vm_raster, &in.vm_kreis1, &in.vm_kreis2};

  // Edition 2 of the ASSY-plus countersunk-head catalogue has one row more.
  if (in.katalog_ausgabe[7] == 1 && Catalogue_ec5_assy_plus_vg_s.edition == 2) {
    for (VM_DATA_MASKE* k : masks)
      if (k->vm_typ == FT_ASSY_VG_S) shift(k->vm_index, 1);
    for (VM_DATA_MASKE* k : masks)
      if (k->vm_typ == FT_ASSY_VG_Z && k->vm_index == 1) shift(k->l_index, 2);
  }
  if (v >= 16 && v <= 22) {
    // A file of these versions without its annex block gets the default
    // annex, as a later file without the annex name does.
    Set_NAD_Activ(Read_NAD_Activ_EC2(file) ? Get_NAD_Legacy_Name() : "Deutschland");
  } else if (v >= 23) {
    Read_NAD_ActivName(file);
  }
  if (v <= 23 && Is_Catalogue_Spax_Screw(m.vm_typ)) shift(m.vm_index, 2);
  Set_Bit(1, &in.druck_optionen, 2);
  if (v <= 13) {
    if (Is_Wood_Screw(m.vm_typ))
      m.f_uk = 400.0;
    else if (m.vm_typ == FT_STAPLE)
      m.f_uk = 800.0;
    else if (Is_Special_Nail(m.vm_typ))
      m.f_uk = 600.0;
    if (in.holzart_sh == MAT_OSB) shift(in.guete_sh, 1);
    if (in.holzart_mh == MAT_OSB) shift(in.guete_mh, 1);
    if (m.stahl_guete >= 5 && m.stahl_guete <= 7) m.stahl_guete += 24;
    in.gamma_m_mh = in.gamma_m_sh;
  }
  if (v <= 24 && Is_Wood_Screw(m.vm_typ)) m.stahl_guete = -1;
  if (v <= 103)
    for (VM_DATA_MASKE* k : masks) k->blech_loch = Plate_Hole_Before_104(k->vm_typ);
  // A staple's crown angle to the middle member is no input of its own: the
  // side member's less the angle between the members, which the window
  // derives from its fields at every calculation and save (for every
  // fastener: up to 720 + 360 = 1080°, which the reader takes whatever it
  // is). The file keeps it with two decimals (30.00 for 29.996, which is
  // below the 30° of EN 1995-1-1, 8.4(5)); derived here from the angles it
  // keeps whole, the list of the file designs what the window designs.
  // (Another fastener has no crown: its record keeps what the file states,
  // which no rule reads.)
  if (m.vm_typ == FT_STAPLE) in.alfa_klammer_mh = Staple_Crown_Middle(in, in.alfa_klammer_sh);
}

}  // namespace

void read_vm_maske(FILE* file, int v, VM_DATA_MASKE* mask) {
  if (!file || !mask) return;
  Reading r(file);
  read_mask_block(r, v, mask, QString());
  r.src.settle();
}

int load_catalogues() {
  Read_ec5_nagel();
  Read_ec5_klammer();
  Read_ec5_schraube();
  Read_ec5_assy_plus_vg_z();
  Read_ec5_assy_plus_vg_s();
  Read_ec5_spax_s_vg();
  Read_ec5_spax_s_tg();
  Read_ec5_spax_t_tg();
  Read_ec5_sondernagel();
  Read_ec5_simpson_cna();
  Read_ec5_simpson_csa();
  Init_Dowel_Bolt_Diameters();
  Read_ec5_ringduebel_a1();
  Read_ec5_schduebel_c1();
  Read_ec5_schduebel_c5();
  Read_ec5_schduebel_c10();
  Read_ec5_schduebel_B1();
  Read_ec5_schduebel_c2();
  Read_ec5_schduebel_c11();
  return 1;
}

int BRAMID_2_DATA::read_input_file(const char* path) {
  load_catalogues();
  set_input_defaults(&input);
  reading_notes_.clear();
  // Opened without waiting for the writer of a FIFO, read only when it is a
  // regular file.
  int open_error = ENOENT;
  FILE* file = path && *path ? platform::open_for_reading(path, "r", &open_error) : nullptr;
  if (!file && open_error != ENOENT) {
    // A file that is there but cannot be read is no new position: the
    // defaults stand, and a save refuses to take its place (a FIFO or a
    // device is never replaced; a file that cannot be read cannot be kept
    // as the copy that a save after a read error makes first).
    read_failed_ = open_error == platform::kNotRegularFile ? 0 : 1;
    slider_sh = slider_mh = 100;
    refresh_nad_pointers();
    const QString reason =
        open_error == platform::kNotRegularFile ? QStringLiteral("keine gewöhnliche Datei") : errno_text(open_error);
    platform::message_box(platform::BoxIcon::Information, QStringLiteral("Fehler"),
                          QStringLiteral("Die Eingabedatei \"%1\" kann nicht gelesen werden (%2). Alle "
                                         "Eingabewerte stehen auf den Vorgabewerten einer neuen Position.")
                              .arg(QString::fromLocal8Bit(path), reason));
    return 0;
  }
  if (!file) {  // a new position: the defaults stand
    read_failed_ = 0;
    // Both members fully visible in the drawings, as files before version
    // 100 give them (the fields' zero made the members of a new position
    // invisible).
    slider_sh = slider_mh = 100;
    refresh_nad_pointers();
    return 1;
  }
  Reader rd;
  Reading r(file);
  int v = 0;
  int ok;
  QStringList changes;
  READ_COMBINATIONS combinations;
  {
    CLocale c;
    // Both members visible unless the file says otherwise: a file that breaks
    // off before its line of the sliders shows its members.
    slider_sh = slider_mh = 100;
    ok = read_body(r, rd, *this, v, combinations);
    r.src.settle();
    // The record as a whole: a field refused against another one read after
    // it (of a file read whole), a load on a bar that does not meet at the
    // node. The first number refused in the file stops the reading there,
    // whether refused where it was read or here: every value read from its
    // line on gets back what it replaced, the defaults of a new position.
    Refusal first = r.refusal;
    if (ok && !r.stuck_line) first = first_of(first, cross_field_refusal(r, input));
    first = first_of(first, absent_load_refusal(r, input, combinations));
    if (first.any()) {
      r.refusal = first;
      r.revert_from(first.line);
      ok = 0;
    }
    // The combinations that stand: those read whole before that line, in
    // place of the list's when the file's count of them stands.
    if (combinations.count_line && (!first.any() || combinations.count_line < first.line)) {
      int kept = 0;
      while (kept < combinations.list.size() &&
             (!first.any() || combinations.places[static_cast<std::size_t>(kept)].last_line < first.line))
        ++kept;
      combinations.list.erase(combinations.list.begin() + kept, combinations.list.end());
      lasten.swap(combinations.list);
    }
    changes = replaced_values(input);
    // From version 23 on every file ends with its annex block: a file without
    // it, or cut inside it, has lost the name of its annex. That is a read
    // error at the line where the file ends, like a cut anywhere else.
    if (ok && v >= 23 && Find_NAD_ActivName(file, nullptr, 0) != 1) {
      std::clearerr(file);
      std::fseek(file, 0, SEEK_END);
      rd.line = line_at(file, std::ftell(file));
      ok = 0;
    }
    if (ok) after_reading(file, *this, v);
  }
  // The file keeps neither which bars meet at the node nor their angles:
  // every reader of the position has them from the members before use.
  for (KNOTEN_SCHNITTGROESSEN& last : lasten) Fill_Load_Members(input, &last);
  if (!ok) {
    refresh_nad_pointers();
    // A refused number names its own line and field, unless the reader was
    // stuck at a word before it: from there on it read out of step.
    const bool stuck_first = r.stuck_line && (!r.refused() || r.stuck_line <= r.refusal.line);
    const int line = stuck_first ? r.stuck_line : r.refused() ? r.refusal.line : rd.line;
    std::fclose(file);
    read_failed_ = 1;
    platform::message_box(platform::BoxIcon::Information, QStringLiteral("Fehler"),
                          with_changes(read_error_text(line, stuck_first ? QString() : r.refusal.text), changes));
    return 0;
  }
  // Read to its end, but with a damaged place: the fields after it keep
  // their defaults. Reported as a read error, so that the next save keeps
  // the file as it was.
  const int damaged_line = r.stuck_line;
  std::fclose(file);
  read_failed_ = damaged_line ? 1 : 0;
  // Grades of older files.
  if (v <= 21 && input.norm_ec5 == 1) {
    if (input.holzart_sh == MAT_HARDWOOD) shift(input.guete_sh, 2);
    if (input.holzart_mh == MAT_HARDWOOD) shift(input.guete_mh, 2);
  }
  if (v <= 26) {
    Upgrade_Old_Index(&input.holzart_mh);
    Upgrade_Old_Index(&input.holzart_sh);
  }
  refresh_nad_pointers();
  if (damaged_line) {
    platform::message_box(platform::BoxIcon::Information, QStringLiteral("Fehler"),
                          with_changes(read_error_text(damaged_line), changes));
    return 0;
  }
  if (!changes.isEmpty()) {
    platform::message_box(
        platform::BoxIcon::Warning, QStringLiteral("Hinweis"),
        with_changes(QStringLiteral("Die Eingabedatei \"%1\" ist beschädigt.").arg(QString::fromLocal8Bit(path)),
                     changes));
    reading_notes_ << (QStringList{QStringLiteral(
                           "Die Eingabedatei ist beschädigt; Werte außerhalb ihrer Eingabegrenzen wurden geändert:")}
                       << changes);
  }
  // The single fastener as the window shows it, where it cannot show the
  // file's (in this order: the bolt of earlier versions' new positions,
  // then any other value).
  for (const QStringList& note : {earlier_default_bolt(input), Single_Fastener_Note(&input)}) {
    if (note.isEmpty()) continue;
    platform::message_box(platform::BoxIcon::Information, QStringLiteral("Hinweis"), note_message(note));
    reading_notes_ << note;
  }
  return 1;
}

int BRAMID_2_DATA::read_data() { return read_input_file(inp_path); }
