// The program hints panel.
#include "hints_panel.h"

#include <cstdio>
#include <string>

#include "codepage.h"
#include "host_colour.h"
#include "olve_text.h"
#include "pixel_draw.h"
#include "pixel_surface.h"
#include "view_area.h"
#include "widget_kit_p.h"
#include "widget_shapes.h"

using namespace widget_kit;

namespace {

// The button receives the addresses of both variables, so they live beyond the drawing call. A
// request of 1 is consumed by the next drawing of the panel.
int reactivation_request = 0;
int button_active = 0;

// Measures in font 4096, the font the panel selects for its labels, so that centring matches what
// is drawn.
int text_width_4096(const char* text) {
  Pop_RFont(4096);
  const int w = text_width_px(text);
  Push_RFont();
  return w;
}

// Allows 3 px beyond the measured text: a text of 197 px in a width of 500 starts at 150.
int centred_x(int width, const char* text) { return round_half_away((width - (text_width_4096(text) + 3)) / 2.0); }

}  // namespace

extern "C" void Add_Program_Hints_Panel(int area, int* switches, int width) {
  Select_Widget_Area(area);
  // A pending request is applied before counting, so the same drawing already reports no hint as
  // switched off. Without switches the request is dropped and the count is 0.
  if (switches && reactivation_request == 1)
    for (int i = 0; i < 4; ++i) switches[i] = 1;
  reactivation_request = 0;
  int n = 0;
  for (int i = 0; switches && i < 4; ++i)
    if (switches[i] == 0) ++n;
  Set_Widget_Font(4096);
  Set_Widget_Text_Color(BLACK_CI);
  const int green = Nearest_Color_Index(0, 95, 0);

  const std::string line1 =
      std::string("Von insgesamt ") + Count_Word(4) + " möglichen Programmhinweisen "_dos + (n > 1 ? "sind" : "ist");
  Add_Widget_Label(centred_x(width, line1.c_str()), 50, line1.c_str(), nullptr);
  const std::string line2 = Count_Word(n);
  Set_Widget_Text_Color(green);
  Add_Shadowed_Widget_Label(centred_x(width, line2.c_str()), 75, line2.c_str(), nullptr);
  Set_Widget_Text_Color(BLACK_CI);
  Add_Widget_Label(centred_x(width, "deaktiviert."), 100, "deaktiviert.", nullptr);

  char tooltip[64];
  std::snprintf(tooltip, sizeof tooltip, "%d %s wieder aktivieren", n, n >= 2 ? "Hinweise" : "Hinweis");
  // With nothing switched off there is nothing to reactivate, and the button is inactive.
  button_active = n > 0 ? 1 : 0;
  Add_Bitmap_Button_to_View_Area(area, round_half_away((width - 212) / 2.0), 130, 212, 21,
                                 "but_hinweise_reaktivieren.bmp", 0, Nearest_RGB_Color(255, 251, 240), 18, tooltip, 1,
                                 &reactivation_request, &button_active);

  // Left edge of the explanation's 365 px block: a width of 565 gives d = 100 and a frame from 97
  // to 462.
  const int d = round_half_away((width - 365) / 2.0);
  Set_Widget_Background_Color(Nearest_RGB_Color(240, 240, 240));
  Add_Widget_Rect(d - 3, 202, d + 362, 262);
  Set_Widget_Text_Color(green);
  Draw_Widget_Frame(d - 3, 202, d + 362, 262);
  Set_Widget_Background_Color(Nearest_RGB_Color(255, 251, 240));
  if (Get_Widget_Area() < 0) return;
  // Drawn after the frame, in the new background colour, this strip interrupts the frame's top
  // line at y 202 to make room for the heading.
  Add_Widget_Rect(d + 2, 210, d + 8 + text_width_4096("Programmhinweise"), 193);
  Add_Shadowed_Widget_Label(d + 5, 205, "Programmhinweise", nullptr);
  static const char* const kLines[4] = {
      "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
      "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
      "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen"_dos,
      "führen."_dos,
  };
  const int font = Get_Widget_Font() | 2;
  // The lines sit at y 221, 231, 241 and 251, inside the frame that ends at 262.
  for (int i = 0; i < 4; ++i) Add_Text_to_View_Area(area, d + 5, 221 + 10 * i, kLines[i], font, green, 0);
}
