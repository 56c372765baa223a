#include "dialog_resources.h"

#include <QtGlobal>

// A resource file in a static library is linked only when something refers
// to it: this function does.
static void register_dialog_pictures() { Q_INIT_RESOURCE(dialog_pictures); }

void Dialog_Resources_Init() {
  static const bool registered = [] {
    register_dialog_pictures();
    return true;
  }();
  (void)registered;
}
