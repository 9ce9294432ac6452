#pragma once

#include <exception>
#include <string>
#include <utility>

// The exception family every command reports through the application object.
// Messages are UTF-8 text shown to the user as they stand.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    [[nodiscard]] const std::string& Message() const noexcept { return message_; }
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

class EMathError : public Exception {
  public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EVariantTypeCastError : public Exception {
  public:
    EVariantTypeCastError()
        : Exception("Could not convert variant of type (String) into type (Double)") {}
};

class EInvalidGridOperation : public Exception {
  public:
    EInvalidGridOperation() : Exception("Grid index out of range") {}
};

class ERangeError : public Exception {
  public:
    ERangeError() : Exception("Range check error") {}
};
