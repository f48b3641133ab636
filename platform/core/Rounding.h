// The rounding rules of money and decimal digits, below both so that each can name them.
#pragma once

namespace core {

enum class Rounding { HalfAwayFromZero, HalfEven, TowardZero, Up /* toward +inf */, Down };

} // namespace core
