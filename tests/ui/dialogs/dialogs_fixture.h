// Shared helpers of the dialog tests.
#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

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

}  // namespace dialogs_test
