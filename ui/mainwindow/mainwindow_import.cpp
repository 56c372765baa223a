// The import of members and internal forces from the frame models of the
// environment. Until the import of the host exchange is built, the action
// imports nothing.
#include "mainwindow_bramid_2.h"

int MainWindowBramid_2::import_members_and_forces() { return 0; }
