#pragma once
// The host context handed to a plug-in that is asked for its instrument names outside the host:
// a reference-counted object that answers IUnknown and the host interfaces a plug-in asks for,
// whose every other method does nothing and reports that it is not implemented.
#include <windows.h>
#include <unknwn.h>

// A new context with one reference, or null when there is no memory.
IUnknown* CreatePluginHostContext();
