#pragma once

// Every OpenGL call of the program goes through the process-wide entry-point table, generated
// from the system's OpenGL headers at build time.
#include "gl_entry_point_table.h"
