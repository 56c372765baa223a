// Shared set-up of the dialog tests: the data object as a new position has
// it, a host window registered as the dialogs' main window, and the recorded
// host calls cleared.
#pragma once

#include <gtest/gtest.h>

#include "bramid_2_data.h"
#include "dialog_window.h"
#include "host_window.h"
#include "platform.h"

namespace mainwindow_test {

// The data object's own values at start, then the input defaults of a new
// position (no input file).
inline void reset_data_object() {
  BRAMID_2_DATA& d = bramid_2_data;
  d.vorlage = 0;
  d.vorlage_winkel = 0.0;
  d.cal_auto = 0;
  d.nk_sni = 3;
  d.masstab_optimal = 0;
  d.import_mat = 0;
  d.import_geo = 0;
  d.skizze_snidef = 0;
  d.sni_alle = 0;
  d.koor_vm = 0;
  d.nw_vm_ausfuhrlich = 1;
  set_input_defaults(&d.input);
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_data_object();
    Set_Dialogs_Main_Window(&host);
    platform::clear_recorded();
    platform::clear_answers();
  }
  void TearDown() override {
    Set_Dialogs_Main_Window(nullptr);
    reset_data_object();
  }

  HostWindow host;
};

}  // namespace mainwindow_test
