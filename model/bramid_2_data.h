// The one data object of the connection.
#pragma once

#include <QObject>

class BRAMID_2_DATA : public QObject {
  Q_OBJECT
 public:
  BRAMID_2_DATA();
  ~BRAMID_2_DATA() override;

 signals:
  void data_saved();
};

// Exists from static initialisation to the end of the process.
extern BRAMID_2_DATA bramid_2_data;
