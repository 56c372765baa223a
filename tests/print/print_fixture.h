// Shared fixture of the print-list tests: a fresh data object, the print
// list written into a scratch folder, and readers for what it holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bramid_2_data.h"
#include "olitable.h"
#include "test_support.h"

namespace printtest {

// The data object reset to the defaults of a new position: input record,
// load combinations, fastener group and every result.
void Reset_Data_Object();

// Everything a chapter writes into a stream, as code-page bytes.
std::string Capture(const std::function<void(FILE*)>& write);

// The code-page text as UTF-8.
std::string Utf8(const std::string& dos);

// The lines of a text (without their line ends).
std::vector<std::string> Lines(const std::string& text);

// Every "#SHOWTABLE" block with columns, in order.
struct Table {
  std::vector<std::string> headings;  // UTF-8
  std::vector<std::string> rows;      // UTF-8
  int columns = 0;
};
std::vector<Table> Tables(const std::string& dos);
// The tables of the list whose heading holds a text.
std::vector<Table> Tables_With(const std::string& dos, const std::string& heading);
// The fastener tables of the connection's list, one per printed
// combination, each as one table: the table of the force's parts (F_Mi to
// F_totVi) and the table of the resultant with the design and the
// utilisations (F_toti to U_F,v) joined row by row, the second's number left
// out; the short form is its one table (Nr, U_F,v), and so is the one table
// of an older list.
std::vector<Table> Fastener_Tables(const std::string& dos);
// The first of them (empty when there is none).
Table Fastener_Table(const std::string& dos);

// The lines of every "#SHOWGRAFIC" block (from the block line to its " -1").
std::vector<std::vector<std::string>> Graphics(const std::string& dos);

// Numbers of a plot command line (" 18 32 x y ...", " 1  x1 y1 x2 y2").
std::vector<double> Numbers(const std::string& line);

// The numbers of a table row after a text (from its start when empty), the
// escapes of the table writer (emphasis) left out.
std::vector<double> Row_Numbers(std::string row, const std::string& after = std::string());

// A table row (UTF-8) with the escapes of the table writer (emphasis) each
// turned into a blank.
std::string Without_Escapes(const std::string& row);

// The numbers of a text in the order printed (decimals with a point; the
// comma of a factor such as "0,85" parts it into two numbers).
std::vector<double> Figures(const std::string& text);

// The first line of a text that holds `what`, from `what` on; empty where
// none does.
std::string Line_From(const std::string& list, const std::string& what, size_t from = 0);

// Occurrences of a text.
int Count(const std::string& text, const std::string& what);

// The number after the first occurrence of a text, NaN when the text is not
// there.
double Number_After(const std::string& text, const std::string& what);

// Runs a program with arguments; its exit code (-1 when it did not run) and
// its standard output and error in *output.
int Run_Program(const std::string& program, const std::vector<std::string>& args, std::string* output = nullptr);

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static BRAMID_2_DATA& data() { return bramid_2_data; }
  static BRAMID_2_INPUT& in() { return bramid_2_data.input; }

  // The print list of the data object as it stands (Calculate_Print_Results);
  // *result gets its result.
  std::string Write_List(int* result = nullptr);
  // Reads a demo position, calculates and writes its list (the headless
  // entry); the list's bytes.
  std::string Demo_List(const std::string& name);
  // Reads an input file into the data object.
  void Read(const std::string& path);
  // After the sides of a member were changed here: the loads of an end that
  // no longer meets at the node go to the member's other end, acting on the
  // node as before (that end lies at 180° to it: N and V reversed, M the
  // same). In the window the row of such an end goes with its values and the
  // engineer types them anew; the file keeps no load on an absent end.
  static void Loads_Onto_Present_Ends();
  // The short-nail position as a connection of staples 1.8 x 50 mm (crown
  // 11 mm at 0° to the grain, f_u,k 800 N/mm²) through a steel side plate
  // of 2 mm (S235, hole d + 1 mm) into C24 of 40 mm, one shear plane, in
  // the method given (0 simplified, 1 exact).
  void Staple_Through_Steel_Plate(int method);
  // The data object written as a position and its list made by
  // zq-printlist (code-page bytes); its exit code into *exit_code, else
  // expected 0.
  std::string Printlist_Of_Position(int* exit_code = nullptr);
  // The same with the position naming another annex (its name in code-page
  // bytes, as a file of the user would name it); the exit code into
  // *exit_code and the program's output into *output where given, else the
  // exit code is expected 0.
  std::string Printlist_Naming_Annex(const std::string& annex_dos, int* exit_code = nullptr,
                                     std::string* output = nullptr);

  // The data object written as the position `name` (name.inp), its list made
  // by zq-printlist (UTF-8) into *list and what the program said into *said;
  // the exit code.
  int Printlist_Named(const std::string& name, std::string* list, std::string* said);

  zqtest::ScratchDir dir;
  std::string list_path;
};

}  // namespace printtest
