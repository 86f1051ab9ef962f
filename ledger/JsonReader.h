#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reads a JSON text (RFC 8259) one value at a time and strictly, for readers that check a form
// of their own as they go and keep nothing of the text: strings come back as views of the
// input where they hold no escapes. Nesting costs no recursion, however deep.
//
// Every reading step returns false once the text is found not to be JSON; error() then names
// the place and the fault, and every later step returns false too.
class JsonReader
{
public:
    enum class Kind
    {
        String,
        Number,
        Literal, // true, false, null
        Array,
        Object
    };

    explicit JsonReader(std::string_view utf8);

    // The kind of the value that starts after the white space here.
    bool peek(Kind& kind);
    // Steps into the array or object that starts here.
    bool enter();
    // In an array: whether another element follows (then read it), else the array is left.
    bool nextElement(bool& more);
    // In an object: whether another member follows, with its key read (then read its value),
    // else the object is left. `scratch` holds a key that needed unescaping.
    bool nextMember(bool& more, std::string_view& key, std::string& scratch);
    // A string as UTF-8: a view of the input, or of `scratch` when it held escapes. An escaped
    // surrogate without its other half is left out and told by loneSurrogate().
    bool readString(std::string_view& text, std::string& scratch);
    bool loneSurrogate() const { return loneSurrogate_; }
    // A number as it is written.
    bool readNumber(std::string_view& text);
    bool readLiteral();
    // Any value, with all it holds.
    bool skipValue();
    // After the outermost value: nothing but white space is left.
    bool finish();

    bool failed() const { return !error_.empty(); }
    // "строка 3, знак 5: не JSON: …" (UTF-8); empty while the text reads.
    const std::string& error() const { return error_; }

private:
    struct Open
    {
        char close;
        bool first;
    };

    bool fail(const char* fault);
    void skipSpace();
    // Past a separator or the closing bracket of the innermost container.
    bool step(char close, bool& more);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<Open> open_;
    std::string error_;
    bool loneSurrogate_ = false;
};
