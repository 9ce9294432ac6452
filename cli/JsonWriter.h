#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// The name of an object's member: one of the format's own names, a string literal, so
// it is kept as a view and never copied. The name must be known when compiling, and a name
// that would need an escape in JSON does not compile, so names are written as they are.
class JsonKey {
  public:
    template <std::size_t size>
    consteval JsonKey(const char (&name)[size]) : name_(name, size - 1) {
        for (const char c : name_) {
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
                throw "a member's name must need no escape";
            }
        }
    }

    [[nodiscard]] std::string_view Name() const { return name_; }

  private:
    std::string_view name_;
};

// Writes compact JSON text at the end of a string as it is told, value after value: null,
// true/false, numbers (doubles, in their shortest exact form; a non-finite one as null),
// strings (UTF-8, escaped as JSON requires; a byte that is not UTF-8 is written as the text
// "\xFF"), arrays and objects. It puts the commas between elements and members itself; an
// object's member is its Key followed by its value.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { open('{'); }
    void EndObject() { close('}'); }
    void BeginArray() { open('['); }
    void EndArray() { close(']'); }

    // The member's name; the next value written is the member's.
    JsonWriter& Key(JsonKey key) {
        beginValue();
        out_ += '"';
        out_ += key.Name();
        out_ += "\":";
        afterValue_ = false;
        return *this;
    }

    void Null();
    void Bool(bool value);
    void Number(double value);
    void String(std::string_view text);

  private:
    // A ',' when a value ends before the one that begins.
    void beginValue() {
        if (afterValue_) {
            out_ += ',';
        }
    }
    void open(char bracket) {
        beginValue();
        out_ += bracket;
        afterValue_ = false;
    }
    void close(char bracket) {
        out_ += bracket;
        afterValue_ = true;
    }

    std::string& out_;
    bool afterValue_ = false; // the last character written ends a value
};

// What `write` writes through a JsonWriter, then a line end, at the end of `out`.
template <class Write> void AppendJsonLine(std::string& out, const Write& write) {
    JsonWriter json(out);
    write(json);
    out += '\n';
}

} // namespace cli
