// The keys of the on-screen keypad (and their physical-keyboard equivalents): the ten digits,
// whose values equal the digit, then erase, check and skip.
#pragma once

#include <cstdint>

enum class KeypadInputs : int32_t {
    CERO = 0,
    UNO = 1,
    DOS = 2,
    TRES = 3,
    CUATRO = 4,
    CINCO = 5,
    SEIS = 6,
    SIETE = 7,
    OCHO = 8,
    NUEVE = 9,
    BORRAR = 10,
    OK = 11,
    SKIP = 12,
};
