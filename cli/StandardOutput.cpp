#include "StandardOutput.h"

#include <ostream>
#include <string>
#include <system_error>

namespace cli {

namespace {

std::string writeFailure(std::ostream& out, std::string_view text) {
    const std::ios_base::iostate mask = out.exceptions();
    std::string reason;
    try {
        out.exceptions(std::ios_base::badbit | std::ios_base::failbit);
        out << text << std::flush;
    } catch (const std::ios_base::failure&) {
        // The stream's own failure carries no system reason.
        reason = "write error";
    } catch (const std::system_error& error) {
        // What the stream buffer raised, passed on by the stream.
        reason = error.code().message();
    }
    out.clear(out.rdstate() & ~(std::ios_base::badbit | std::ios_base::failbit));
    out.exceptions(mask);
    out.setstate(reason.empty() ? std::ios_base::goodbit : std::ios_base::badbit);
    return reason;
}

} // namespace

bool WriteStandardOutput(std::ostream& out, std::ostream& err, std::string_view text) {
    if (!out) {
        err << "paraxial: standard output: write error\n";
        return false;
    }
    const std::string reason = writeFailure(out, text);
    if (reason.empty()) {
        return true;
    }
    err << "paraxial: standard output: " << reason << '\n';
    return false;
}

} // namespace cli
