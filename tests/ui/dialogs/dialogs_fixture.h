// Shared helpers of the dialog tests.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <memory>

#include "bramid_2_data.h"
#include "build_paths.h"
#include "catalogue.h"
#include "dialog_vm.h"
#include "input_file.h"
#include "platform.h"
#include "startup_values.h"
#include "vesk_spinbox.h"

namespace dialogs_test {

// Replaces the text of a number field keystroke by keystroke, as a user types
// it; the field's pattern refuses what it does not admit.
inline void type_into(VESKSpinBox* box, const QString& keys) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, keys);
}

// Ends the edit as the Return key does, and runs what waits for the event
// loop: the message of a refused number comes up after the key.
inline void finish_edit(VESKSpinBox* box) {
  QTest::keyClick(box, Qt::Key_Return);
  QCoreApplication::processEvents();
}

// A fastener dialog on the shipped catalogues: the position's input record
// is given back after each test, the dialog's state of the process and the
// recorded questions start empty.
class FastenerDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    load_catalogues();
    program_data_dir = QString::fromUtf8(ZQ_DIST_DIR) + QStringLiteral("/zq-bramid/data/");
  }

  void SetUp() override {
    saved_ = bramid_2_data.input;
    Dialog_vm::reset_process_state();
    platform::clear_recorded();
    platform::clear_answers();
  }

  void TearDown() override {
    dlg_.reset();
    bramid_2_data.input = saved_;
    platform::clear_answers();
  }

  static BRAMID_2_INPUT& input() { return bramid_2_data.input; }

  std::unique_ptr<Dialog_vm> dlg_;

 private:
  BRAMID_2_INPUT saved_;
};

}  // namespace dialogs_test
