// The pictures of the dialogs, compiled into this library: the message-box
// pictures (":/Bilder/images/MsgSymbole/..."), the picture buttons
// (":/dialog/..."), the waste bin (":/button/images/trash.png") and the dialog
// button icons (":/buttonbox/images/vesk_ok.ico", "vesk_abbruch.ico",
// "vesk_hilfe.ico").
#pragma once

// Registers the pictures with Qt's resource system; needed once before a
// picture is loaded by its path. QIMsg and tv_ButtonDelegate call it; a window
// of another folder that shows these icons calls it before it builds its
// form. Safe to call again.
void Dialog_Resources_Init();
