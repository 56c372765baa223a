// The fastener options of the fastener page: user-defined forms follow the
// chosen length, f_u,k follows the steel grade, washer diameters follow the
// fastener, the user screws' inputs follow their thread, the axial increase,
// predrilling and wood-species options follow fastener and members, the hole
// in a plate is asked while a member is a plate, the two
// predrilling boxes act as a pair, and a connector offers only the bolts it
// takes.
#include "mainwindow_bramid_2.h"
#include "mainwindow_bramid_2_p.h"
#include "vm_fastener_form.h"

using namespace mainwindow_state;

void MainWindowBramid_2::set_frei_l() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (has_item) take_fastener_length(fastener_form(), type);
}

void MainWindowBramid_2::set_fuk_guete() {
  TRACE_SLOT();
  set_tensile_strength_of_grade(fastener_form());
}

void MainWindowBramid_2::set_auto_unterleg() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (has_item) set_automatic_washers(fastener_form(), type);
}

void MainWindowBramid_2::set_spax_benutzer() {
  TRACE_SLOT();
  set_user_spax_thread_inputs(fastener_form());
}

void MainWindowBramid_2::set_assy_benutzer() {
  TRACE_SLOT();
  set_user_assy_thread_inputs(fastener_form());
}

void MainWindowBramid_2::set_geharzt() {
  TRACE_SLOT();
  set_resin_option(fastener_form());
}

void MainWindowBramid_2::set_user_defined_fastener() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (has_item) apply_user_defined_group(fastener_form(), type, form_state());
}

void MainWindowBramid_2::update_species_options() {
  TRACE_SLOT();
  bool has_item = false;
  const int type = current_tree_type(&has_item);
  if (has_item) apply_species_options(fastener_form(), type, form_state());
}

void MainWindowBramid_2::update_plate_hole_inputs() {
  TRACE_SLOT();
  apply_plate_hole_inputs(fastener_form(), current_tree_type(), form_state());
}

void MainWindowBramid_2::enable_duebel_bolzen() {
  TRACE_SLOT();
  enable_connector_bolts(fastener_form(), current_tree_type());
}

void MainWindowBramid_2::toggle_vorgebohrt() {
  TRACE_SLOT();
  predrilling_clicked(fastener_form(), cb_vorgebohrt, &vorgebohrt_was_checked);
}

void MainWindowBramid_2::toggle_vorgebohrt_12_8_1_8() {
  TRACE_SLOT();
  predrilling_clicked(fastener_form(), cb_vorgebohrt_12_8_1_8, &vorgebohrt_12_8_1_8_was_checked);
}
