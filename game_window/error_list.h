// The nonsense printed at the bottom of the window once the truck has come
// near the top, in print order.
#pragma once

#include <array>

inline constexpr std::array<const char*, 10> kErrorList{
    "Illegal Operation in module fire.effects.realistic.mod",
    "Performing rot26 encryption on form_load sub routine",
    "Error 1,672,592: No such error",
    "Eror detteced inn spelpin noddule",
    "Do not pass go. Do not collect 200 dollars",
    "Infection found in file 'you're.winner'",
    "Please return for a full refund",
    "Collision detected unlocked",
    "Current speed: -30 mph",
    "Super 3D Enhanced graphics have been disabled",
};
