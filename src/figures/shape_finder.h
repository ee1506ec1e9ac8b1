#pragma once

// The shape finder's former place: the rooms that hand it layers still include it from here.
#include "figures/chains/shape_finder.h"
