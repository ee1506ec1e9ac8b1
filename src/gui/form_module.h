#pragma once

#include "app/front_end.h"

// The window toolkit's part of QX on Linux is a module of its own, loaded only when a dialog or
// the settings form is to be shown: a calculation run then never loads the toolkit's libraries,
// which cost about as much time and memory at every start as a small plan's whole calculation.

// The module's file, beside the program.
constexpr char kFormModuleName[] = "qx_form.so";
// The name of its entry, which fills `frontEnd` with the toolkit's message box and settings
// window (the session keeps `argc` and `argv` for the toolkit's start).
constexpr char kFormModuleEntry[] = "QxCreateFormFrontEnd";
#define QX_FORM_MODULE_ENTRY __attribute__((visibility("default")))
using FormModuleEntry = void (*)(int* argc, char** argv, qx::CFrontEnd* frontEnd);
