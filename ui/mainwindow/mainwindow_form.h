// The generated form of the main window, Ui::MainWindowBramid_2 (from
// mainwindow_bramid_2.ui), and the pictures it shows.
//
// The window class derives from QMainWindow and from Ui::MainWindowBramid_2
// and calls setupUi(this) once; call MainWindow_Resources_Init() before that,
// so that the toolbar icons, the zoom icons, the two sign-convention pictures
// and the waste bin are found.
#pragma once

#include "ui_mainwindow_bramid_2.h"

// Registers the pictures of the form (this library's and the dialogs' waste
// bin) with Qt's resource system. Safe to call again.
void MainWindow_Resources_Init();
