#pragma once

#include <array>
#include <streambuf>

namespace cli {

// Stream buffers over a file descriptor that raise std::system_error, with the system's
// reason, when a read or a write fails: the standard library's own buffers for the
// standard streams take a read error for the end of the input and lose a write error's
// reason. Streams report such an error by setting badbit, or by raising it again when
// their exception mask holds badbit.

class DescriptorInputBuffer : public std::streambuf {
  public:
    explicit DescriptorInputBuffer(int fd) : fd_(fd) {}

  protected:
    int_type underflow() override;

  private:
    int fd_;
    std::array<char, 65536> buffer_; // only the part read or written is used: not zeroed
};

class DescriptorOutputBuffer : public std::streambuf {
  public:
    explicit DescriptorOutputBuffer(int fd);

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    void writePending();
    void writeAll(const char* text, std::size_t count);

    int fd_;
    std::array<char, 65536> buffer_; // only the part read or written is used: not zeroed
};

// Opens /dev/null on any of the descriptors 0, 1 and 2 that is closed, so no file the
// program opens later takes the place of a standard stream. Standard input is opened for
// writing and the others for reading: using a closed stream still fails, as it would
// have, and is reported.
void ReserveStandardDescriptors();

} // namespace cli
