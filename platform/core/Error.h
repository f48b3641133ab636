// Base exception of the project's own layers; Message() is the text shown to the user.
#pragma once
#include <stdexcept>
#include <string>

namespace core {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    std::string Message() const { return what(); }
};

// A text that does not convert (to a number, a date, a code page).
class ConversionError : public Error {
public:
    using Error::Error;
};

} // namespace core
