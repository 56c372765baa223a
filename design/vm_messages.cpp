/*
 * Turns the design's numeric result codes into German sentences in code page 437. The plain
 * lookups find a code's row in one constant table and hand out a copy of its short or long text.
 * Calc_Message_Text_Of comes first to the calculation record: it names the plate, fastener or
 * material behind a refusal, and falls back on the short table text where it finds nothing to
 * name. The functions that build or copy a message each write into a static buffer of their own,
 * so a result lasts until the next call of the same function and must not be shared between
 * threads. Code 0 stands for no message and gives null, while an unknown code gives a single
 * blank.
 */
#include "vm_messages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "codepage.h"
#include "material_names.h"
#include "plate_strength.h"
#include "vm_annex.h"
#include "vm_checks.h"
#include "vm_member_rule.h"

namespace {

// Ties one code to its texts. The pointers refer to constant strings that the table does not own,
// so a row can be handed out by address and needs no release.
struct MessageRow {
  // The search key, which has to be unique because the search stops at the first match. 0 cannot
  // be used for a row: both lookups return null for it before they search.
  int32_t code;
  // Must not be null, since Calc_Message_Text copies it without a check. A row that has only a
  // long text carries a single blank here, as 1020 to 1022 do, and the short lookup then returns
  // the same blank as for an unknown code.
  const char* short_text;
  // Null makes Calc_Message_Text_Long return a blank. The short text does not step in for it, so
  // code 1 has a short message and a blank long one.
  const char* long_text;  // null: no long text
};

// One row a code; the texts are code-page-437 bytes, trailing blanks and
// double blanks included. Codes without a row have no text.
// clang-format off
const MessageRow kRows[] = {
    {1, "Klammerdurchmesser muss >= 1,5 und <= 2 mm sein"_dos,
     nullptr},
    {2, "Klammerdurchmesser muss >= 1,0 und <= 1,6 mm sein"_dos,
     nullptr},
    {3, "Verbindungen mit Klammern dürfen nur einschnittig ausgeführt werden"_dos,
     nullptr},
    {4, "Durchmesser des Verbindungsmittels <= 0"_dos,
     nullptr},
    {6, "Verbindungsmittel ist zu kurz "_dos,
     "Das Verbindungsmittel ist zu kurz und dringt nicht tief genug in das Seitenholz ein. Wählen Sie ein längeres Verbindungsmittel "_dos},
    {7, "Verbindungsmittel ist zu kurz für zweischnittige Verbindung"_dos,
     nullptr},
    {8, "Einschlagtiefe < 4 d "_dos,
     nullptr},
    {9, "Einschraubtiefe < 4 d "_dos,
     nullptr},
    {10, "Nägel, Schrauben oder Klammern können nur in einschnittiger Verbindung mit Blechen ausgeführt werden"_dos,
     nullptr},
    {11, "Verbindungsmittel ist zu lang"_dos,
     "Das Verbindungsmittel ist zu lang und durchdringt das äußere Seitenholz "_dos},
    {12, "Stahl-Stahl-Verbindungen können nicht nachgewiesen werden"_dos,
     nullptr},
    // Splitting of nails without predrilling (EN 1995-1-1, 8.3.1.2(6), (7)):
    // 13 to 16 where the check takes eq. (8.19), 17 to 20 where it takes eq.
    // (8.18) with the raised edge distances.
    {13, "Holz zu dünn, Spaltgefahr gem. Gl. (8.19)"_dos,
     nullptr},
    {14, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.19)"_dos,
     "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten "_dos},
    {15, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.19)"_dos,
     "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten "_dos},
    {16, "Mittenholz zu dünn, Spaltgefahr gem. Gl. (8.19)"_dos,
     "Wegen der Spaltgefahr des Holzes muss bei Nagelverbindungen ohne Vorbohrung die Dicke t von Bauteilen aus Vollholz einen Mindestwert entsprechend 8.3.1.2(7), Gl. (8.19) einhalten "_dos},
    {17, "Hholz zu dünn, Spaltgefahr gem. Gl. (8.18)"_dos,
     nullptr},
    {18, "Seitenholz zu dünn, Spaltgefahr gem. Gl. (8.18)"_dos,
     nullptr},
    {19, "Seitenholz 2 zu dünn, Spaltgefahr gem. Gl. (8.18)"_dos,
     nullptr},
    {20, "Mittenholz zu dünn, Spaltgefahr gem. Gl. (8.18)"_dos,
     nullptr},
    {21, "Mindestholzdicke (24mm) des Seitenholz unterschritten, gem. DIN 1052, 7.2.3(1)"_dos,
     nullptr},
    {22, "Mindestabstand a1 unterschritten "_dos,
     nullptr},
    {23, "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten "_dos,
     "Mindestabstand senkrecht zur Faserrichtung a2 unterschritten "_dos},
    {25, "Mindestholzdicke (2.25*he) des Seitenholz unterschritten, gem. 8.9 (2)"_dos,
     nullptr},
    {26, "Mindestholzdicke (3.75*he) des Mittenholz unterschritten, gem. 8.9 (2)"_dos,
     nullptr},
    {27, "SPAX-Schrauben in Verbindung mit Gipskarton gemäß Z-9.1-449, 1.2 nicht zulässig"_dos,
     nullptr},
    {28, "SPAX-Schrauben in Verbindung mit Fermacell gemäß Z-9.1-449, 1.2 nicht zulässig"_dos,
     nullptr},
    {29, "ASSY-Schrauben in Verbindung mit Gipskarton gemäß ETA-11/0190, 1.2 nicht zulässig"_dos,
     nullptr},
    {30, "Holzwerkstoffe dürfen sich nur auf der Seite des Schraubenkopfes befinden (ETA-11/0190, 1.2)"_dos,
     nullptr},
    {31, "ASSY-Schrauben in Verbindung mit Fermacell gemäß ETA-11/0190, 1.2 nicht zulässig"_dos,
     nullptr},
    {32, "Keine kraftschlüssige Verbindung zum Stahlblech bei Verwendung von Zylinder- oder Tellerkopfschrauben"_dos,
     nullptr},
    {33, "gemäß ETA-12/0114 4.2 muss die Holzdicke mindestens 1,2d betragen"_dos,
     nullptr},
    {34, "gemäß Z-9.1-449, mässen bei Holzwerkstoffen mit Schrauben >=12mm Unterlegscheiben verwendet werden"_dos,
     nullptr},
    {35, "gemäß ETA-11/0190 A.1.3.2 muss die Holzdicke mindestens 1,2d betragen"_dos,
     nullptr},
    {36, "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 30 mm betragen"_dos,
     nullptr},
    {37, "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 40 mm betragen"_dos,
     nullptr},
    {38, "gemäß Z-9.1-449, 4.5 muss die Seitenholzdicke ohne Vorbohrung mindestens 80 mm betragen"_dos,
     nullptr},
    {39, "gemäß Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung mindestens 30 mm betragen"_dos,
     nullptr},
    {40, "gemäß Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung mindestens 40 mm betragen"_dos,
     nullptr},
    {41, "gemäß Z-9.1-449, 4.5 muss die Mittenholzdicke ohne Vorbohrung mindestens 80 mm betragen"_dos,
     nullptr},
    {42, "Kann nicht berechnet werden, da z.Zt. noch keine Zulassung für DIN EN 1995 existiert"_dos,
     nullptr},
    {43, "Kann nicht berechnet werden, da z.Zt. noch keine Zulassung für DIN EN 1995 existiert"_dos,
     nullptr},
    {44, "Bei Dübeln besonderer Bauart muss die Rohdichte < 500kg/m3 sein. "_dos,
     "Bei Dübeln besonderer Bauart muss die Rohdichte < 500kg/m3 sein. "_dos},
    {45, "Bei Dübeln besonderer Bauart sind nur fär Vollholz, Brett- oder Balkenschichtholz oder Furnierschichtholz zugelassen. "_dos,
     "Bei Dübeln besonderer Bauart sind nur fär Vollholz, Brett- oder Balkenschichtholz oder Furnierschichtholz zugelassen. "_dos},
    {46, "Vorderer/Hinterer Mindestrandabstand (e1c, e1t) unterschritten"_dos,
     nullptr},
    {47, "gemäß ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 24 mm betragen"_dos,
     nullptr},
    {48, "gemäß ETA-11/0190, A.2.4.2 muss die Mittenholzdicke mindestens 24 mm betragen"_dos,
     nullptr},
    {49, "gemäß ETA-11/0190, A.2.4.2 muss die Seitenholzdicke mindestens 30 mm betragen"_dos,
     nullptr},
    {50, "gemäß ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 40 mm betragen"_dos,
     nullptr},
    {51, "gemäß ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 80 mm betragen"_dos,
     nullptr},
    {52, "gemäß ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 100 mm betragen"_dos,
     nullptr},
    {53, "gemäß ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 30 mm betragen"_dos,
     nullptr},
    {54, "gemäß ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 40 mm betragen"_dos,
     nullptr},
    {55, "gemäß ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 80 mm betragen"_dos,
     nullptr},
    {56, "gemäß ETA-11/019, A.2.4.2 muss die Mittenholzdicke mindestens 100 mm betragen"_dos,
     nullptr},
    {57, "gemäß ETA-11/0190, 4.2 dürfen Schrauben î ≥ 8 mm nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden"_dos,
     nullptr},
    {58, "gemäß ETA-11/0190, 4.2 dürfen Schrauben î ≥ 8 mm nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden"_dos,
     nullptr},
    {59, "Schrauben mit d>4 dürfen nur in NKL 1 und 2 verwendet werden (ETA-11/0190, 1.2)"_dos,
     nullptr},
    {60, "Schrauben mit d≤4 dürfen nur in NKL 1 verwendet werden (ETA-11/0190, 1.2)"_dos,
     nullptr},
    {61, "gemäß ETA-11/0190, A.2.4.2 muss OSB mindestens 12 mm dick sein"_dos,
     nullptr},
    {62, "gemäß ETA-11/0190, A.2.4.2 muss die Spanplatte mindestens 13 mm dick sein"_dos,
     nullptr},
    {63, "SPAX-Schrauben in Laubholz nur mit Vorbohren gemäß Z-9.1-449, 4.3"_dos,
     nullptr},
    {64, "Holzwerkstoff- und Stahlplatten sollten gemäß ETA-12/0114, 4.2.2 nur auf der Schraubenkopfseite angebracht sein"_dos,
     nullptr},
    {65, "Mindestdicke gemäß ETA-12/0114, 4.2.2 unterschritten"_dos,
     nullptr},
    {66, "Klammerdurchmesser muss >= 1 und <= 2 mm sein"_dos,
     nullptr},
    {67, "Bei einseitiger Beplankung muss Rippenbreite/-höhe >= 0.25 sein"_dos,
     nullptr},
    {68, "av muss bei Klammern <= 150 mm sein"_dos,
     nullptr},
    {69, "av muss bei Nägeln <= 150 mm sein"_dos,
     nullptr},
    {70, "av muss bei Schrauben <= 200 mm sein"_dos,
     nullptr},
    {71, "Schraubendurchmesser muss >= 4.0 mm sein"_dos,
     nullptr},
    {72, "Schraubenverbindungen in Fermacell nicht zulässig"_dos,
     nullptr},
    {73, "Nagelabstand < 20 d"_dos,
     nullptr},
    {74, "Nagelabstand a1 zu klein"_dos,
     nullptr},
    {75, "Tafelmindestbreite muss >= H/4 sein"_dos,
     nullptr},
    {76, "Bemessungslast Ed muss <= 5.0 KN/m sein"_dos,
     nullptr},
    {77, "Verbindungsmittel zu kurz"_dos,
     nullptr},
    {78, "Vertikale Rippe/Lamelle zu schmal"_dos,
     nullptr},
    {79, "Horizontale Rippe/Lamelle zu schmal"_dos,
     nullptr},
    {80, "Mindestabstand a2 senkrecht zur Faserrichtung unterschritten"_dos,
     nullptr},
    {81, "Nach NAD dürfen Ring- und Scheibdübel aus Aluminiumlegierung nur in Nutzungsklasse 1 und 2 verwendet werden"_dos,
     nullptr},
    {82, "fuk = 0"_dos,
     nullptr},
    {83, "A = 0"_dos,
     nullptr},
    {89, "Berechnung von Sondernägeln nur mit NAD möglich"_dos,
     nullptr},
    {90, "Seitenholz zu kurz"_dos,
     "Seitenholz zu kurz"_dos},
    {91, "Mindestabstand a4,tc überschritten, Holz nicht hoch genug"_dos,
     "Mindestabstand a4,tc überschritten, Holz nicht hoch genug"_dos},
    {92, "Spaltgefahr => Seitenholz zu dünn oder Nagel zu dick"_dos,
     "Spaltgefahr => Seitenholz zu dünn oder Nagel zu dick"_dos},
    {93, "Anzahl der Zeilen muss bei versetzter Anordnung ungerade sein!"_dos,
     "Anzahl der Zeilen muss bei versetzter Anordnung ungerade sein!"_dos},
    {94, "Anzahl der Spalten muss bei gruppierter Anordnung gerade sein!"_dos,
     "Anzahl der Spalten muss bei gruppierter Anordnung gerade sein!"_dos},
    {95, "Anzahl der Spalten muss bei versetzter Anordnung > 2 sein!"_dos,
     "Anzahl der Spalten muss bei versetzter Anordnung > 2 sein!"_dos},
    {96, "Es müssen mindestens 2 Verbindungsmittel pro Stoßhälfte gewählt werden!"_dos,
     "Es müssen mindestens 2 Verbindungsmittel pro Stoßhälfte gewählt werden!"_dos},
    {97, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos,
     "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos},
    {98, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos,
     "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos},
    {99, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos,
     "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos},
    {100, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos,
     "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos},
    {101, "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos,
     "Einpressdübel sind in Verbindung mit Laubholz nicht erlaubt "_dos},
    {102, "Nagelabstände zu groß (Seitenholz ist zu lang)"_dos,
     "Nagelabstände zu groß (Seitenholz ist zu lang)"_dos},
    {103, "Sparren nicht hoch genug => Verbindungsmittel können nicht untergebracht werden"_dos,
     "Sparren nicht hoch genug => Verbindungsmittel können nicht untergebracht werden"_dos},
    {104, "Nagelabstände zu groß, Seitenholz ist zu hoch"_dos,
     "Nagelabstände zu groß, Seitenholz ist zu hoch"_dos},
    {105, "NägelVerbindungsmittel ist zu kurz oder Seitenholz zu dick"_dos,
     "NägelVerbindungsmittel ist zu kurz oder Seitenholz zu dick"_dos},
    {106, "Mindestdicke des Mittelholz unterschritten"_dos,
     "Mindestdicke des Mittelholz unterschritten"_dos},
    {107, "Dübel zu hoch"_dos,
     "Dübel zu hoch"_dos},
    {108, "Seitenholz zu dünn bzw. Nageldurchmesser zu groß"_dos,
     "Seitenholz zu dünn bzw. Nageldurchmesser zu groß"_dos},
    {109, "Mindestholzdicke im Seitenholz (24 mm) unterschritten"_dos,
     "Mindestholzdicke im Seitenholz (24 mm) unterschritten"_dos},
    {110, "Mindestabstand a3,t in Faserrichtung zum beanspruchten Rand unterschritten "_dos,
     nullptr},
    {111, "Mindestabstand a3,c in Faserrichtung zum unbeanspruchten Rand unterschritten "_dos,
     nullptr},
    {112, "Mindestabstand a4,t senkrecht zur Faserrichtung zum beanspruchten Rand unterschritten "_dos,
     nullptr},
    {113, "Mindestabstand a4,c senkrecht zur Faserrichtung zum unbeanspruchten Rand unterschritten "_dos,
     nullptr},
    {114, "Vorderer/Hinterer Mindestrandabstand (a3c, a3t) unterschritten"_dos,
     nullptr},
    {115, "Oberer/Unterer Mindestrandabstand (a2c, a2t) unterschritten"_dos,
     nullptr},
    {116, "Mindestabstand a1 der Verbindungsmittel am Kehlbalken unterschritten"_dos,
     "Mindestabstand a1 der Verbindungsmittel am Kehlbalken unterschritten"_dos},
    {117, "Oberer/Unterer Mindestrandabstand am Kehlbalken (a4c, a4t) unterschritten"_dos,
     "Oberer/Unterer Mindestrandabstand am Kehlbalken (a4c, a4t) unterschritten"_dos},
    {118, "Oberer/Unterer Mindestrandabstand am Sparren (a4c, a4t) unterschritten"_dos,
     "Oberer/Unterer Mindestrandabstand am Sparren (a4c, a4t) unterschritten"_dos},
    {119, "Bitte mindestens eine gültige Schnittgrößenkombination eingeben"_dos,
     "Bitte mindestens eine  gültige Schnittgrößenkombination eingeben"_dos},
    {120, "Zu wenig Verbindungsmittel am Kehlbalkenanschluss gewählt"_dos,
     "Zu wenig Verbindungsmittel am Kehlbalkenanschluss gewählt"_dos},
    {121, "Zu wenig Verbindungsmittel am Sparrenanschluss gewählt"_dos,
     "Zu wenig Verbindungsmittel am Sparrenanschluss gewählt"_dos},
    {122, "Seitenholz 1 nicht hoch genung "_dos,
     nullptr},
    {123, "Seitenholz 2 nicht hoch genung "_dos,
     nullptr},
    {124, "Der Steg ist zu schmal "_dos,
     "Der Steg ist zu schmal "_dos},
    {125, "Mindesteblechdicke (3mm) unterschritten"_dos,
     nullptr},
    {126, "Blechrandabstand e2 oder e3 zu klein"_dos,
     nullptr},
    {127, "Mindestdurchmesser 4mm unterschritten"_dos,
     nullptr},
    {128, "Der charaktistische Wert des Ausziehparameters fax,k muss >= 50E-6 ╦╦ sein "_dos,
     nullptr},
    {129, "Der Durchmesser muss >= 4mm sein "_dos,
     nullptr},
    {130, "Die Eindringtiefe von lef muss >= 8d sein "_dos,
     nullptr},
    {131, "Der charaktistische Wert des Ausziehparameters fax,k muss >= 4,5 sein "_dos,
     nullptr},
    {132, "Der muss mindestens 3 Schichten durchdringen "_dos,
     nullptr},
    {134, "Dübel aus Aluminium nicht in Nutzungsklasse 3 erlaubt "_dos,
     "Dübel aus Aluminium nicht in Nutzungsklasse 3 erlaubt "_dos},
    {135, "Rechtes Seitenholz nicht hoch genug "_dos,
     "Rechtes Seitenholz nicht hoch genug "_dos},
    {136, "Mittenholz nicht hoch genug "_dos,
     "Mittenholz nicht hoch genug "_dos},
    {137, "gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen "_dos,
     "gemäß 8.3.1.2(1) sollte die Eindringtiefe mindestens 8d betragen "_dos},
    {138, "Achtung! Eindringtiefe ist < 4d "_dos,
     "Achtung! Eindringtiefe ist < 4d "_dos},
    {139, "DIN EN 1995-1-1, NA:2013 8.4 (NA.16) beachten "_dos,
     "DIN EN 1995-1-1, NA:2013 8.4 (NA.16) beachten "_dos},
    {140, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "_dos,
     "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "_dos},
    {141, "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "_dos,
     "gemäß DIN EN 1995-1-1, 8.7.2(2) sollte die Holzdicke mindestens 12d betragen "_dos},
    {142, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 6mm betragen "_dos,
     "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 6mm betragen "_dos},
    {143, "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 8mm betragen "_dos,
     "gemäß ETA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 8mm betragen "_dos},
    {144, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 6mm betragen "_dos,
     "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 6mm betragen "_dos},
    {145, "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 8mm betragen "_dos,
     "gemäß ETA-12/0114, 4.2.2 sollte die Holzdicke mindestens 8mm betragen "_dos},
    {146, "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen "_dos,
     "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen "_dos},
    {147, "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen "_dos,
     "gemäß TA-11/0190, A.1.3.2 sollte die Holzdicke mindestens 1,2d betragen "_dos},
    {148, "gemäß DIN EN 1995-1-1/NA, (NA.11) 8.3.2(1)P dürfen glattschäftige Nägel in vorgebohrten Nagellöchern nicht auf Herausziehen beansprucht werden "_dos,
     "gemäß DIN EN 1995-1-1/NA, (NA.11) 8.3.2(1)P dürfen glattschäftige Nägel in vorgebohrten Nagellöchern nicht auf Herausziehen beansprucht werden "_dos},
    {149, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe glattschäftiger Nägel mindestens 8d betragen "_dos,
     "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe glattschäftiger Nägel mindestens 8d betragen "_dos},
    {150, "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe von Nägeln mit profiliertem Schaft mindestens 6d betragen "_dos,
     "gemäß DIN EN 1995-1-1 8.3.2(7) sollte die Eindringtiefe von Nägeln mit profiliertem Schaft mindestens 6d betragen "_dos},
    {151, "gemäß DIN EN 1995-1-1, NA 2013(NA.16) sollte die Eindringtiefe von Klammern mindestens 12d betragen "_dos,
     "gemäß DIN EN 1995-1-1, NA 2013(NA.16) sollte die Eindringtiefe von Klammern mindestens 12d betragen "_dos},
    {152, "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen "_dos,
     "gemäß DIN EN 1995-1-1, 8.7.2(3) sollte die geringste Eindringtiefe 6d betragen "_dos},
    {153, "Bei Klammern darf nur die beharzte Länge zur Ermittling von Rax angesetzt werden "_dos,
     "Bei Klammern darf nur die beharzte Länge zur Ermittling von Rax angesetzt werden "_dos},
    {154, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für glattschäftige Nägel und Sondernägel der Tragfähigkeitsklasse 1 mindestens 12d betragen "_dos,
     "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für glattschäftige Nägel und Sondernägel der Tragfähigkeitsklasse 1 mindestens 12d betragen "_dos},
    {155, "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für Sondernägel der Tragfähigkeitsklassen 2 und 3 mindestens 8d betragen "_dos,
     "gemäß DIN 1052, 12.8.1(9) muss zur Ermittlung von Rax die Einschlagtiefe für Sondernägel der Tragfähigkeitsklassen 2 und 3 mindestens 8d betragen "_dos},
    {156, "gemäß DIN 1052, 12.8.1(9) wurde zur Ermittlung von Rax die Einschlagtiefe lef auf 20d begrenzt "_dos,
     "gemäß DIN 1052, 12.8.1(9) wurde zur Ermittlung von Rax die Einschlagtiefe lef auf 20d begrenzt "_dos},
    {157, "Fv,Rk nicht ermittelbar "_dos,
     "Fv,Rk nicht ermittelbar "_dos},
    {158, "Lochleibungsspannung im Seitenholz nicht ermittelbar "_dos,
     "Lochleibungsspannung im Seitenholz nicht ermittelbar "_dos},
    {159, "Lochleibungsspannung im Mittenholz nicht ermittelbar "_dos,
     "Lochleibungsspannung im Mittenholz nicht ermittelbar "_dos},
    // The connection check: a row of more than 20 connectors, for which
    // EN 1995-1-1 eq. (8.71) gives no effective number.
    {160, "Mehr als 20 Dübel in einer Reihe: nef nach DIN EN 1995-1-1, Gl. (8.71) nicht ermittelbar "_dos,
     "Für mehr als 20 Dübel besonderer Bauart in einer Reihe in Faserrichtung gibt DIN EN 1995-1-1, Gl. (8.71) keine wirksame Anzahl nef an; die Verbindung ist so nicht nachweisbar "_dos},
    // Refusals of cases that no rule designs (vm_checks.h): a connector
    // without a catalogue row, a member without k_mod in its service class,
    // a fastener of the bolt rules in a board without an embedment strength,
    // a connector of timber-to-timber joints beside a metal plate, no lateral rule
    // of the simplified method, a member without k_mod for the load-duration
    // class, a fastener the members' materials rule out (Calc_Message_Text_Of
    // names the fastener and the reason for 174 and 176), an aluminium plate
    // outside its alloy's thickness range (178; named with its range).
    {170, "Kein Katalogeintrag für diesen Dübel besonderer Bauart: ohne Abmessungen keine Bemessung möglich"_dos,
     "Der Katalog des gewählten Dübels besonderer Bauart enthält keine Zeile (der Katalog des Scheibendübels B1 ist leer): ohne die Abmessungen dc und he ist keine Bemessung möglich "_dos},
    {171, "Kein kmod für den Werkstoff in dieser Nutzungsklasse nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung möglich"_dos,
     "DIN EN 1995-1-1, Tab. 3.1 gibt für den Werkstoff eines Bauteils in der gewählten Nutzungsklasse keinen Modifikationsbeiwert kmod an: der Werkstoff ist dort nicht zu verwenden, die Verbindung nicht zu bemessen "_dos},
    {172, "Keine Lochleibungsfestigkeit nach DIN EN 1995-1-1 für Stabdübel, Bolzen und Schrauben d > 6 mm in Faser- oder Gipskartonplatten"_dos,
     "DIN EN 1995-1-1 gibt die Lochleibungsfestigkeit von Faserplatten und Gipskartonplatten nur für Nägel und Schrauben mit d <= 6 mm an (8.3.1.3, 8.7.1(4)); für Stabdübel, Bolzen und größere Schrauben gibt es keine Regel, die Verbindung ist nicht zu bemessen "_dos},
    {173, "Vereinfachtes Verfahren: für diese Werkstoffe keine Tragfähigkeit ermittelbar, genaues Verfahren wählen"_dos,
     "Das vereinfachte Verfahren des Nationalen Anhangs gibt für Nägel, Klammern und Schrauben in Furnierschichtholz und in den Holzwerkstoffen ohne Beiwert kein Fv,Rk an; das genaue Verfahren nach DIN EN 1995-1-1, 8.2 bemisst sie "_dos},
    {174, "Ringdübel A1 und Einpressdübel C1, C5, C10 neben Stahl- oder Aluminiumblech: keine Bemessung möglich"_dos,
     "Ringdübel A1 und die zweiseitigen Einpressdübel C1, C5 und C10 verbinden zwei Holzbauteile; neben einem Stahl- oder Aluminiumblech gibt DIN EN 1995-1-1, 8.9 und 8.10 für sie keine Tragfähigkeit an. Für Stahlblech-Holz-Verbindungen Scheibendübel B1 oder einseitige Einpressdübel C2, C11 wählen "_dos},
    {175, "Kein kmod für den Werkstoff in dieser Nutzungsklasse bei dieser Lasteinwirkungsdauer nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung möglich"_dos,
     "DIN EN 1995-1-1, Tab. 3.1 gibt für den Werkstoff eines Bauteils in der gewählten Nutzungsklasse keinen Modifikationsbeiwert kmod für die gewählte Klasse der Lasteinwirkungsdauer an (mittelharte Faserplatten in Nutzungsklasse 2 nur für kurze und sehr kurze Einwirkungen): die Verbindung ist so nicht zu bemessen "_dos},
    {176, "Verbindungsmittel für die Werkstoffe dieser Bauteile nicht zulässig: keine Bemessung möglich"_dos,
     "Das gewählte Verbindungsmittel ist für die Werkstoffe der Bauteile, zwischen denen es steht, nicht gemacht (Ring- und Scheibendübel nur in Vollholz oder Brettschichtholz oder an einem Blech, Scheibendübel B1, C2 und C11 nur an einem Stahl- oder Aluminiumblech, Simpson CNA und CSA nur durch ein Seitenblech): keine Bemessung möglich "_dos},
    // A fastener beside an aluminium plate whose hole bears nothing at the
    // distances of the arrangement.
    {177, "Lochleibung im Aluminiumblech: Rand- oder Lochabstand zu klein für DIN EN 1999-1-1, Tab. 8.5, keine Bemessung möglich"_dos,
     "Mit den Abständen der Anordnung im Aluminiumblech ergeben k1 = min(2,8 e2/d0 - 1,7; 1,4 p2/d0 - 1,7; 2,5) oder alpha_b = min(e1/(3 d0); p1/(3 d0) - 0,25; fub/fu; 1,0) nach DIN EN 1999-1-1, Tab. 8.5 keinen Wert über 0: das Loch trägt nichts, die Verbindung ist so nicht zu bemessen (Mindestabstände nach Tab. 8.2) "_dos},
    {178, "Aluminiumblech außerhalb des Dickenbereichs seiner Legierung nach DIN EN 1999-1-1, Tab. 3.2: keine Bemessung möglich"_dos,
     "DIN EN 1999-1-1, Tab. 3.2 gibt fo und fu einer Legierung nur für den Dickenbereich an, für den sie genannt ist; außerhalb davon hat das Aluminiumblech keine Zugfestigkeit fu für seine Lochleibung, die das Verbindungsmittel begrenzt: keine Bemessung möglich "_dos},
    {1000, "gemäß Zulassung ETA-03/0050 für Fermacellplatten darf bei einschnittigen Verbindungen mit Nägeln oder Klammern bei überwiegend kurzzeitiger Beanspruchung die charakteristische Tragfähigkeit parallel zum Rand der Gipsfaserplatte um einen Anteil úFv,Rk erhöht werden "_dos,
     "gemäß Zulassung ETA-03/0050 für Fermacellplatten darf bei einschnittigen Verbindungen mit Nägeln oder Klammern bei überwiegend kurzzeitiger Beanspruchung die charakteristische Tragfähigkeit parallel zum Rand der Gipsfaserplatte um einen Anteil úFv,Rk erhöht werden "_dos},
    {1001, "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondernägeln der Tragfähigkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf der charakteristische Wert der Tragfähigkeit Fv,Rk nach NAD 8.3.1.3 (NA.9) um einen Anteil úFv,Rk erhöht werden "_dos,
     "Bei einschnittigen Holzwerkstoff- Holz- Nagelverbindungen mit Sondernägeln der Tragfähigkeitsklasse 3, nicht jedoch bei Gipskarton- Holz- Verbindungen, darf der charakteristische Wert der Tragfähigkeit Fv,Rk nach NAD 8.3.1.3 (NA.9) um einen Anteil úFv,Rk erhöht werden "_dos},
    {1002, "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil úRk erhöht werden "_dos,
     "Bei einschnittigen Verbindungen mit Holzschrauben darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil úRk erhöht werden "_dos},
    {1003, "Bei Verbindungen mit Bolzen darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil úFv,Rk erhöht werden "_dos,
     "Bei Verbindungen mit Bolzen darf der charakteristische Wert der Tragfähigkeit Fv,Rk infolge der Seilwirkung um einen Anteil úFv,Rk erhöht werden "_dos},
    {1004, "gemäß DIN EN 1995-1-1, 8.3.1.1(8) wird die Tragfähigkeit in Faserrichtung hintereinanderliegender Nägel abgemindert, sofern sie nicht um 1d versetzt angeordnet sind "_dos,
     "gemäß DIN EN 1995-1-1, 8.3.1.1(8) wird die Tragfähigkeit in Faserrichtung hintereinanderliegender Nägel abgemindert, sofern sie nicht um 1d versetzt angeordnet sind "_dos},
    {1005, "gemäß ETA-11/0190, A.1.4.1 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden "_dos,
     "gemäß ETA-11/0190, A.1.4.1 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden "_dos},
    {1006, "gemäß ETA-11/0190, 4.2 dürfen Schrauben mit î ≥ 8 mm nur in die Vollholzarten Fichte, Tanne oder Kiefer eingeschraubt werden "_dos,
     "gemäß ETA-11/0190, 4.2 dürfen Schrauben mit î ≥ 8 mm ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden "_dos},
    {1007, "Nägel in vorgebohrten Nagellöchern dürfen nach NAD 8.3.2(NA.11) nicht auf Herausziehen beansprucht werden "_dos,
     "Nägel in vorgebohrten Nagellöchern dürfen nach NAD 8.3.2(NA.11) nicht auf Herausziehen beansprucht werden "_dos},
    {1008, "gemäß DIN 1052, 12.3(4) wurde zur Ermittlung von fhak, k90=1 gesetzt "_dos,
     "gemäß DIN 1052, 12.3(4) wurde zur Ermittlung von fhak, k90=1 gesetzt "_dos},
    {1009, "Abminderung von f1k auf 1/3 Rax gemäß DIN 1052-10, A.1(2)b "_dos,
     "Abminderung von f1k auf 1/3 Rax gemäß DIN 1052-10, A.1(2)b "_dos},
    {1010, "Abminderung von Rax auf 70% gemäß 8.4.5(5) "_dos,
     "Abminderung von Rax auf 70% gemäß 8.4.5(5) "_dos},
    {1011, "Mindestholzdicke (24mm) des Seitenholz unterschritten => Fv,Rk=0 "_dos,
     "Mindestholzdicke (24mm) des Seitenholz unterschritten => Fv,Rk=0 "_dos},
    {1012, "Wenn der Bohrlochdurchmesser nicht größer als der Kerndurchmesser des Sondernagels ist, darf gemäß NAD 8.3.2 (NA.13) der Ausziehparameter fax,k mit 70% in Ansatz gebracht werden "_dos,
     "Wenn der Bohrlochdurchmesser nicht größer als der Kerndurchmesser des Sondernagels ist, darf gemäß NAD 8.3.2 (NA.13) der Ausziehparameter fax,k mit 70% in Ansatz gebracht werden "_dos},
    {1013, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) "_dos,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-12/0114, 2.1) "_dos},
    {1014, "Rax zu Null gesetzt, da der Einschraubwinkel < 15 (ETA-12/0114, 2.1) "_dos,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 15 (ETA-12/0114, 2.1) "_dos},
    {1015, "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190, A.1.3.1)"_dos,
     "Rax zu Null gesetzt, da der Einschraubwinkel < 30 (ETA-11/0190, A.1.3.1)"_dos},
    {1016, "gemäß Z-9.1-449 wird bei Verwendung von Holzwerkstoffen ohne Unterlegscheiben der Kopfziehwiderstand zu Null gesetzt "_dos,
     "gemäß Z-9.1-449 wird bei Verwendung von Holzwerkstoffen ohne Unterlegscheiben der Kopfziehwiderstand zu Null gesetzt "_dos},
    {1017, "Das Gewinde nach DIN 7998 hat einen Einfluss auf die charakteristische Tragfähigkeit auf Zug in Schaftrichtung "_dos,
     "Das Gewinde nach DIN 7998 hat einen Einfluss auf die charakteristische Tragfähigkeit auf Zug in Schaftrichtung "_dos},
    {1018, "Die Mindestdicke t darf bei Nadelhölzern auch nach Gleichung (8.18) berechnet werden, sofern die Randabstände senkrecht zur Faser erhöht werden "_dos,
     "Die Mindestdicke t darf bei Nadelhölzern auch nach Gleichung (8.18) berechnet werden, sofern die Randabstände senkrecht zur Faser erhöht werden "_dos},
    {1019, "Minimaler Abstand a1 unterschritten "_dos,
     "Minimaler Abstand a1 unterschritten "_dos},
    {1020, " "_dos,
     "gemäß ETA-12/0114, 4.2.2 dürfen Schrauben mit î ≥ 8 mm ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden "_dos},
    {1021, " "_dos,
     "gemäß ETA-12/0114, 4.2.4 müssen bei Douglasien und bei nicht vorgebohrten Schrauben die Mindestabstände in Faserrichtung um 50% erhöht werden "_dos},
    {1022, " "_dos,
     "Der charaktistische Wert des Ausziehparameters fhead,k muss >= 100E-6 ╦╦ sein "_dos},
};
// clang-format on

// The two notes on the gypsum-fibre raise and the raise of special nails in
// panels exist only under the national rules.
bool national_only(int32_t code) { return code == 1000 || code == 1001; }

// Searches the table from the front, so the rows need no particular order, and gaps in the
// numbering do no harm: code 5 has no row and gives null. The pointer returned leads into the
// constant table and stays valid for the whole run.
const MessageRow* find_row(int32_t code) {
  // The row is bound by reference because its address is returned; the address of a copy made for
  // the loop would dangle as soon as the function ends.
  for (const MessageRow& row : kRows)
    if (row.code == code) return &row;
  // Null is an ordinary result here, so callers have to test it before they read a text.
  return nullptr;
}

// Copies a text into a fixed buffer and returns that buffer, so that callers can copy and return
// in one statement. Text and buffer must not overlap, text must not be null, and size must be at
// least 1, because size - 1 is used as a count and as an index. Longer texts are cut without
// notice; as code page 437 has one byte a character, the cut never splits one.
const char* copy_into(char* buffer, std::size_t size, const char* text) {
  // Where the text is shorter than the count, strncpy fills the rest with zeros, so nothing of a
  // longer message from an earlier call remains behind it.
  std::strncpy(buffer, text, size - 1);
  // strncpy writes no terminator when the text fills the whole count. A text of 600 bytes in a
  // buffer of 512 leaves 511 bytes of text, and this line supplies the zero at index 511.
  buffer[size - 1] = '\0';
  // The pointer is the buffer passed in, not the source text, so how long it stays valid depends
  // on the caller's buffer alone.
  return buffer;
}

// Size of each static message buffer below: 511 bytes of text and the terminating zero. copy_into
// and snprintf both cut at this limit, so a longer table text or a longer composed sentence loses
// its end unless this number grows with it.
constexpr std::size_t kBufferSize = 512;

// A thickness as given (mm), trailing zeros trimmed: the fewest decimals (up
// to nine) that give it back, at least as many as it takes to print on the
// side of `limit` where it lies: 6.0005 against 6 "6.0005", never "6";
// 0.449 against 0.45 "0.449", never "0"; 6.75 against 6 "6.75", never "7".
std::string thickness_text(double t, double limit) {
  // Ample for a thickness in millimetres with nine decimals; snprintf would cut a longer number
  // and not write past the end.
  char text[64];
  // Tries the precisions from coarse to fine, so the first text that passes is the shortest. For t
  // = 6.75 it tries no decimals, then one, and stops at two with "6.75". If none passes, the text
  // with nine decimals stays: a third of a millimetre ends as "0.333333333".
  for (int k = 0; k <= 9; ++k) {
    // The precision comes from k through the asterisk. The text is overwritten in each pass, so
    // after the loop it holds the last precision tried.
    std::snprintf(text, sizeof text, "%.*f", k, t);
    // The text is read back as a number because the test concerns what the reader will see, not t
    // itself. Both library calls follow the same C locale, so the decimal sign that is written is
    // also the one that is read.
    const double shown = std::strtod(text, nullptr);
    // The tolerance is absolute up to 1 mm and relative above: 1e-12 for 0.45, 1e-10 for 100. It
    // absorbs the noise of earlier arithmetic, so that a computed 0.1 + 0.2 still prints as "0.3",
    // while a true difference such as 6 against 6.0005 is far outside it.
    const bool given = std::fabs(shown - t) <= 1e-12 * std::max(1.0, std::fabs(t));
    // Both comparisons are needed to tell three cases apart: above, below and equal to the limit.
    // If t equals the limit, the printed number has to equal it as well. For t = 6.0005 and limit
    // 6, "6" already fails the tolerance, and "6.0005" passes it and lies above 6 as t does. The
    // side is tested on its own because a value within the tolerance could still fall on the limit
    // or beyond it.
    if (given && (shown > limit) == (t > limit) && (shown < limit) == (t < limit)) break;
  }
  // Trimming works on a string, which can be shortened in place and returned by value, so the
  // result does not depend on the local array.
  std::string out = text;
  // Only a text with a decimal point may lose zeros; without this test "100" would shrink to "1".
  if (out.find('.') != std::string::npos) {
    // Zeros remain mainly when the loop ran to its end without a match. 2.50000000001 differs from
    // 2.5 by more than the tolerance, so it ends as "2.500000000", and this line turns it into
    // "2.5". The search cannot fail here, as the point itself is a character other than zero.
    out.erase(out.find_last_not_of('0') + 1);
    // If all decimals were zeros, the point is left over: "6.000000000" has become "6." and now
    // turns into "6".
    if (out.back() == '.') out.pop_back();
  }
  // Returned by value, so several thicknesses can be held at once and used in one sentence; a
  // shared static buffer would make them overwrite each other.
  return out;
}

}  // namespace

// Looks up the short text. The three results differ in meaning: null for code 0, a blank for a
// code that has no text to show, and otherwise the text of the row. Callers may print any result
// but null as it is.
const char* Calc_Message_Text(int32_t code) {
  // Separate from the buffer of the long text, so the short and the long message of a code can be
  // used side by side. A second call of this function overwrites the first result, even if the
  // code is another one.
  static char buffer[kBufferSize];
  // Tested before the search, because otherwise code 0 would be taken for an unknown code and give
  // a blank instead of null.
  if (code == 0) return nullptr;
  const MessageRow* row = find_row(code);
  // The national rules are asked for at the time of the call, and only for the two codes that
  // depend on them. Code 1000 gives its note while they apply and a blank when they do not; code
  // 1002 gives its text in both cases.
  if (row == nullptr || (national_only(code) && !Vm_National_Rules())) return copy_into(buffer, kBufferSize, " ");
  // The short text needs no null test, as the rows all have one.
  return copy_into(buffer, kBufferSize, row->short_text);
}

// Works as the short lookup does, with one more way to a blank: a row without a long text. A
// caller who wants some text in that case has to ask for the short one itself.
const char* Calc_Message_Text_Long(int32_t code) {
  // Overwritten by the next call of this function, but not by Calc_Message_Text or
  // Calc_Message_Text_Of, which have buffers of their own.
  static char buffer[kBufferSize];
  // Null tells the caller that there is no message at all, unlike the blank for a message without
  // a long text.
  if (code == 0) return nullptr;
  const MessageRow* row = find_row(code);
  // The order matters: the row has to be known to exist before its long text is read, and the long
  // text has to be known before it is copied, because strncpy must not be given null.
  if (row == nullptr || row->long_text == nullptr || (national_only(code) && !Vm_National_Rules()))
    return copy_into(buffer, kBufferSize, " ");
  // Codes 1020 to 1022 give their message only here, since their short text is blank.
  return copy_into(buffer, kBufferSize, row->long_text);
}

// Gives the name that belongs to a load-duration number, or null if the number is outside the
// list. The names are constant strings, so unlike the messages they are not overwritten by later
// calls and must not be changed or freed.
const char* Load_Duration_Name(int32_t load_duration) {
  // The position in the list is the number: 0 gives the first name, 4 "sehr kurz", 8 "frei". A
  // name inserted in the middle would shift all those after it. Names without umlauts or ß need no
  // conversion, as code page 437 agrees with ASCII there.
  static const char* const names[] = {
      "ständig"_dos,         "lang",     "mittel", "kurz", "sehr kurz", "kurz/sehr kurz",
      "außergewöhnlich"_dos, "Erdbeben", "frei"};
  // The test for negative numbers and the cast keep the comparison between signed values; compared
  // with the unsigned size directly, -1 would turn into a huge number. Taking the size from the
  // array lets the upper bound follow the list: with nine names, 8 is the last valid number and 9
  // gives null.
  return load_duration >= 0 && load_duration < static_cast<int32_t>(std::size(names)) ? names[load_duration] : nullptr;
}

// Explains why a metal plate of thickness t (mm) cannot be designed, or returns null if there is
// nothing to explain. Plate_Strength decides and supplies the limits; this function only chooses
// among three sentences, for sheet steel, other steel and aluminium. The result has no closing
// verdict, so a caller can add its own, as Calc_Message_Text_Of does.
const char* Plate_Thickness_Reason(int32_t kind, int32_t grade, double t, int32_t steel_table) {
  // Belongs to this function alone, so Calc_Message_Text_Of can format the reason into its own
  // buffer without reading and writing the same memory.
  static char buffer[kBufferSize];
  // Keeps other materials out of the last branch below, which takes any metal plate that is not
  // steel for aluminium.
  if (!Is_Metal_Plate(kind)) return nullptr;
  // The steel table is passed through unchanged, so the reason is only right if the caller names
  // the table that its design used.
  const PLATE_STRENGTH s = Plate_Strength(kind, grade, t, steel_table);
  // A plate that is designed has no reason to give. From here on the sentences take it that t lies
  // outside the limits t_from and t_to.
  if (s.designed) return nullptr;
  // Kept as a string of its own, so the name does not depend on the lifetime of the pointer that
  // Material_Name returns.
  const std::string plate = Material_Name(kind, grade);
  // Each limit is its own comparison value, so the text has to read back as exactly that number:
  // 0.45 cannot be shown as "0.5", nor 80 as anything but "80".
  const std::string from = thickness_text(s.t_from, s.t_from), to = thickness_text(s.t_to, s.t_to);
  // Asked before the general steel case, because sheet steel has a lower limit as well and needs a
  // sentence that can point either way.
  if (kind == MAT_STEEL_PLATE && s.sheet_steel) {
    // The sheet steels of EN 10346, within the core thickness EN 1993-1-3
    // designs.
    const bool below = t < s.t_from;
    // The sign, the limit after it and the comparison value for rounding all hang on the same
    // flag, so they cannot contradict each other. With t = 0.449 and a lower limit of 0.45 the
    // sentence reads "t = 0.449 mm < 0.45 mm" and then gives the whole range.
    std::snprintf(buffer, kBufferSize,
                  "%s: t = %s mm %s %s mm; DIN EN 1993-1-3, 3.2.4(1) bemisst Blech der Güte nur von t = %s bis %s "
                  "mm"_dos,
                  plate.c_str(), thickness_text(t, below ? s.t_from : s.t_to).c_str(), below ? "<" : ">",
                  (below ? from : to).c_str(), from.c_str(), to.c_str());
  } else if (kind == MAT_STEEL_PLATE) {
    // This sentence knows only a plate that is too thick, so t is rounded against the upper limit
    // and the lower one is not mentioned. The source named depends on that limit: with a row in EN
    // 1993 and a limit of 80 mm or less both the steel table and the standard are cited, with 100
    // mm the steel table alone.
    std::snprintf(buffer, kBufferSize, "%s: t = %s mm > %s mm; %s fy und fu der Güte nur bis t = %s mm"_dos,
                  plate.c_str(), thickness_text(t, s.t_to).c_str(), to.c_str(),
                  // Table 3.1 ends at 80 mm (S235's table goes on to 100 mm).
                  s.en_1993_row && s.t_to <= 80.0 ? "die Stahltabelle und DIN EN 1993-1-1, Tab. 3.1 geben"
                                                  : "die Stahltabelle gibt",
                  to.c_str());
  } else {
    // The comparison value is the limit that t breaks: the lower one if t is below it, else the
    // upper one. Thus a thickness just outside the range is not rounded onto its edge and shown as
    // if it were inside.
    const std::string shown = thickness_text(t, t < s.t_from ? s.t_from : s.t_to);
    // One wording serves both directions, since it names the two limits and no sign. The suffix on
    // the last piece converts the whole joined literal, so the earlier pieces need none.
    std::snprintf(buffer, kBufferSize,
                  "%s: t = %s mm liegt außerhalb von %s bis %s mm, dem Dickenbereich der Legierung nach DIN EN "
                  "1999-1-1, Tab. 3.2"_dos,
                  plate.c_str(), shown.c_str(), from.c_str(), to.c_str());
  }
  // Valid until the next call; reasons for two plates cannot be held at once unless the first is
  // copied.
  return buffer;
}

// Gives the short message for a code with the details of the record it came from. The codes for an
// aluminium plate, a ruled-out fastener and a missing k_mod get a sentence of their own; the
// others, and those for which the record yields no cause, get the text of the table. The cause is
// worked out again from the record, so the record must still hold the input that led to the code.
// Null is returned only where the table lookup gives null, that is for code 0.
const char* Calc_Message_Text_Of(int32_t code, const VM_CALC_PARAM& record) {
  // Results other than null all end up in this buffer, whichever branch made them, so the caller
  // has one rule for their lifetime: until the next call of this function.
  static char buffer[kBufferSize];
  // The table row for this code speaks of some aluminium plate; this branch puts the plate's name,
  // thickness and range in its place.
  if (code == ALU_PLATE_THICKNESS_CODE) {
    // The plate, its thickness and its alloy's range.
    const int32_t member = Alu_Plate_Outside_Range(record);
    // 0 means that no member is outside its range, 1 is the first member and anything else the
    // second. Only the low 16 bits of the grade are passed on, so 0x00020005 would count as grade
    // 5. The steel table is given as 0, as the sentence for aluminium makes no use of one.
    const char* reason = member == 0   ? nullptr
                         : member == 1 ? Plate_Thickness_Reason(record.kind_1, record.grade_1 & 0xFFFF, record.t_1, 0)
                                       : Plate_Thickness_Reason(record.kind_2, record.grade_2 & 0xFFFF, record.t_2, 0);
    // Without a reason the function does not stop here: it runs on through the tests below, none
    // of which fits this code, and ends with the general text of the table.
    if (reason != nullptr) {
      // Adds the verdict to the reason. The reason lies in the buffer of Plate_Thickness_Reason, a
      // different one, which snprintf requires because source and target must not overlap.
      std::snprintf(buffer, kBufferSize, "%s: keine Bemessung möglich"_dos, reason);
      return buffer;
    }
  }
  // Both codes take the same path, because the sentence follows from the fastener type and the two
  // materials and not from the code.
  if (code == TIMBER_CONNECTOR_BESIDE_PLATE_CODE || code == FASTENER_RULED_OUT_BY_MEMBERS_CODE) {
    // The fastener and why its members rule it out, as the fastener tree
    // says it.
    const char* text = Fastener_Member_Text(record.type, record.kind_1, record.kind_2, "keine Bemessung möglich"_dos);
    // Null means that the members as recorded allow the fastener; the general row of the code is
    // then used further down. The copy is needed because the sentence stands in a buffer that the
    // next call of Fastener_Member_Text overwrites.
    if (text != nullptr) return copy_into(buffer, kBufferSize, text);
  }
  // Kept as a flag because it is needed twice: to choose which search names the member, and later
  // to choose the sentence with or without the load duration.
  const bool by_duration = code == NO_LOAD_DURATION_K_MOD_CODE;
  // The member to blame: 1 or 2, or 0 for none. Each of the two k_mod codes has its own search,
  // and any other code gets 0 without a search, which sends it to the table.
  const int32_t member = code == NO_K_MOD_CODE ? Member_Without_K_Mod(record)
                         : by_duration         ? Member_Without_Load_Duration_K_Mod(record)
                                               : 0;
  // Collects two cases: codes that have no sentence of their own, and codes whose cause could not
  // be found in the record.
  if (member == 0) {
    // Goes through the public lookup and not straight to the table, so that the rule for the
    // national notes and the blank for unknown codes hold here too.
    const char* text = Calc_Message_Text(code);
    // Code 0 comes back as null and has to be passed on as null, since copy_into cannot take it.
    // Other texts are copied, so that a later call of Calc_Message_Text does not change a result
    // given out here.
    return text != nullptr ? copy_into(buffer, kBufferSize, text) : nullptr;
  }
  // Fixes the side once, so that material, grade and service class below come from the same
  // member. Any number other than 1 counts as member 2, as 0 has already been dealt with.
  const bool first = member == 1;
  // Used straight from the returned pointer, as it is only needed until the sentence is formatted.
  const char* material = Material_Name(first ? record.kind_1 : record.kind_2, first ? record.grade_1 : record.grade_2);
  // The members have separate service classes, so the class printed has to be that of the member
  // named: if member 2 is to blame in class 3, the sentence says 3 even if member 1 is in class 1.
  const int32_t service_class = first ? record.service_class_1 : record.service_class_2;
  // Without the flag the code is the one for a service class that has no k_mod, and the load
  // duration is left out because it is not the cause.
  if (!by_duration) {
    // Names the material and the class where the table row can only speak of a member's material
    // in the chosen class.
    std::snprintf(buffer, kBufferSize,
                  "Kein kmod für %s in Nutzungsklasse %d nach DIN EN 1995-1-1, Tab. 3.1: keine Bemessung möglich"_dos,
                  material, service_class);
    // Returns before the duration is worked out, as the sentence has no place for it.
    return buffer;
  }
  // Enough for both forms: the longest name, "außergewöhnlich", takes 15 bytes in code page 437,
  // and "Klasse" with the longest negative 32-bit number takes 18, each with a zero after it. A
  // longer name in the list would be cut at 31 bytes.
  char duration[32];
  // Null for a number outside the list. It must not reach the %s below, so the number itself is
  // then shown: 9 becomes "Klasse 9".
  const char* name = Load_Duration_Name(record.load_duration);
  if (name != nullptr)
    std::snprintf(duration, sizeof duration, "%s", name);
  else
    std::snprintf(duration, sizeof duration, "Klasse %d", record.load_duration);
  // Names all three things that k_mod depends on here: material, service class and load duration.
  // Changing any one of them may therefore lift the refusal, which the general row cannot show for
  // the case at hand.
  std::snprintf(buffer, kBufferSize,
                "Kein kmod für %s in Nutzungsklasse %d bei der Lasteinwirkungsdauer %s nach DIN EN 1995-1-1, Tab. 3.1: "
                "keine Bemessung möglich"_dos,
                material, service_class, duration);
  // The same buffer as in the branches above, so a message still needed after the next call has to
  // be copied first.
  return buffer;
}
