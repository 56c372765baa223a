// The work of higher libraries that the lower ones call through hooks,
// registered once at the start of the program.
#pragma once

// Base's error list, page header and picture panel get the layout library
// (flags, page layout, the table sheet and its colours), the host colours and
// the screen size; the message lists are written into the print list as
// framed note lists; the data object's print slots get the print list of
// results, which shows the busy window while it writes; the busy animation of
// base's busy message is the host-tool library's (frames stepped on the
// user-interface thread). The host's pixel drawing of the picture panel is
// not registered here: its calls stay recorded until the pixel surface is.
void Register_Library_Hooks();
