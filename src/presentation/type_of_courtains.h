// The directions the scene curtains sweep in.
#pragma once

enum class TypeOfCourtains { LEFT_RIGHT = 0, RIGHT_LEFT = 1, TOP_DOWN = 2, DOWN_TOP = 3 };
