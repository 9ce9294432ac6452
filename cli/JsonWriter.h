#pragma once

#include <cstddef>
#include <cstring>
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
//
// The characters go straight into the string, which is made longer ahead of them and cut
// to what was written when the writer goes: until then the string is not to be used.
class JsonWriter {
  public:
    // Reserves at once the capacity for `expectedSize` characters after what `out` holds.
    explicit JsonWriter(std::string& out, std::size_t expectedSize = 1024);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;
    ~JsonWriter();

    void BeginObject() { open('{'); }
    void EndObject() { close('}'); }
    void BeginArray() { open('['); }
    void EndArray() { close(']'); }

    // The member's name; the next value written is the member's. Written here, where the
    // name's length is known when compiling, so that it is copied without a call.
    JsonWriter& Key(JsonKey key) {
        const std::string_view name = key.Name();
        char* text = valueRoom(name.size() + 3);
        *text++ = '"';
        std::memcpy(text, name.data(), name.size());
        text += name.size();
        *text++ = '"';
        *text++ = ':';
        end_ = text;
        afterValue_ = false;
        return *this;
    }

    void Null();
    void Bool(bool value);
    void Number(double value);
    void String(std::string_view text);

  private:
    // Where `size` characters go, room made for them.
    char* room(std::size_t size) {
        if (static_cast<std::size_t>(limit_ - end_) < size) {
            grow(size);
        }
        return end_;
    }
    // Where a value of at most `size` characters goes, after a ',' when a value ends before.
    char* valueRoom(std::size_t size) {
        char* text = room(size + 1);
        if (afterValue_) {
            *text++ = ',';
        }
        return text;
    }
    void open(char bracket) {
        char* text = valueRoom(1);
        *text++ = bracket;
        end_ = text;
        afterValue_ = false;
    }
    void close(char bracket) {
        *room(1) = bracket;
        ++end_;
        afterValue_ = true;
    }
    void grow(std::size_t size);

    std::string& out_;
    char* end_ = nullptr;     // where the next character goes
    char* limit_ = nullptr;   // the end of the room made
    bool afterValue_ = false; // the last character written ends a value
};

// What `write` writes through a JsonWriter, then a line end, at the end of `out`.
template <class Write>
void AppendJsonLine(std::string& out, std::size_t expectedSize, const Write& write) {
    {
        JsonWriter json(out, expectedSize);
        write(json);
    } // the writer cuts `out` to what it wrote
    out += '\n';
}

} // namespace cli
