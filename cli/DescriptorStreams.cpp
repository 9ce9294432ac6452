#include "DescriptorStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace cli {

namespace {

[[noreturn]] void raiseSystemError() {
    throw std::system_error(errno, std::generic_category());
}

} // namespace

DescriptorInputBuffer::int_type DescriptorInputBuffer::underflow() {
    while (true) {
        const ssize_t count = ::read(fd_, buffer_.data(), buffer_.size());
        if (count > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
            return traits_type::to_int_type(buffer_[0]);
        }
        if (count == 0) {
            return traits_type::eof();
        }
        if (errno != EINTR) {
            raiseSystemError();
        }
    }
}

DescriptorOutputBuffer::DescriptorOutputBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutputBuffer::int_type DescriptorOutputBuffer::overflow(int_type c) {
    writePending();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutputBuffer::xsputn(const char* text, std::streamsize count) {
    // A large piece goes to the descriptor as it is, after what is pending: passing it
    // through the buffer would only copy it once more.
    constexpr std::streamsize direct = 4096;
    if (count < direct) {
        return std::streambuf::xsputn(text, count);
    }
    writePending();
    writeAll(text, static_cast<std::size_t>(count));
    return count;
}

int DescriptorOutputBuffer::sync() {
    writePending();
    return 0;
}

void DescriptorOutputBuffer::writePending() {
    const char* pending = pbase();
    const auto count = static_cast<std::size_t>(pptr() - pending);
    // What could not be written is dropped: the stream is broken from here on.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    writeAll(pending, count);
}

void DescriptorOutputBuffer::writeAll(const char* text, std::size_t count) {
    const char* const end = text + count;
    while (text < end) {
        const ssize_t written = ::write(fd_, text, static_cast<std::size_t>(end - text));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            raiseSystemError();
        }
        text += written;
    }
}

void ReserveStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor is `fd` itself.
            ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        }
    }
}

} // namespace cli
