#pragma once
// The options sheet the main frame opens: the general, new-document, hot key, output and user
// tools pages over the frame's settings. However it closes, the frame's instrument menus are
// rebuilt afterwards.
class CProgramServices;

void ShowOptionsSheet(CProgramServices& services);
