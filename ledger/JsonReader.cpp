#include "ledger/JsonReader.h"

#include "ledger/Cp1251.h"
#include "ledger/LedgerMessages.h"

#include <algorithm>

namespace {

bool isSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

bool isDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

int hexValue(char ch)
{
    if (isDigit(ch))
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

} // namespace

JsonReader::JsonReader(std::string_view utf8) : text_(utf8) {}

bool JsonReader::fail(const char* fault)
{
    if (!failed()) {
        const std::string_view before = text_.substr(0, pos_);
        const std::size_t lineStart = before.rfind('\n') + 1; // 0 without a line break
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        // A character starts at every byte that is not a continuation byte.
        const auto column =
            std::count_if(before.begin() + static_cast<std::ptrdiff_t>(lineStart), before.end(),
                          [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }) +
            1;
        error_ = FillPlaceholders(JsonPlaceMessage,
                                  {std::to_string(line), std::to_string(column), fault});
    }
    return false;
}

void JsonReader::skipSpace()
{
    while (pos_ < text_.size() && isSpace(text_[pos_]))
        ++pos_;
}

bool JsonReader::peek(Kind& kind)
{
    if (failed())
        return false;
    skipSpace();
    if (pos_ == text_.size())
        return fail(NoValueMessage);
    const char ch = text_[pos_];
    if (ch == '"')
        kind = Kind::String;
    else if (ch == '-' || isDigit(ch))
        kind = Kind::Number;
    else if (ch == 't' || ch == 'f' || ch == 'n')
        kind = Kind::Literal;
    else if (ch == '[')
        kind = Kind::Array;
    else if (ch == '{')
        kind = Kind::Object;
    else
        return fail(NotAValueMessage);
    return true;
}

bool JsonReader::enter()
{
    Kind kind = Kind::Literal;
    if (!peek(kind))
        return false;
    if (kind != Kind::Array && kind != Kind::Object)
        return fail(NotAValueMessage);
    open_.push_back({kind == Kind::Array ? ']' : '}', true});
    ++pos_;
    return true;
}

bool JsonReader::step(char close, bool& more)
{
    if (failed())
        return false;
    skipSpace();
    Open& innermost = open_.back();
    if (pos_ == text_.size())
        return fail(close == ']' ? ArrayOpenMessage : ObjectOpenMessage);
    if (text_[pos_] == close) {
        ++pos_;
        open_.pop_back();
        more = false;
        return true;
    }
    if (innermost.first) {
        innermost.first = false;
        more = true;
        return true;
    }
    if (text_[pos_] != ',')
        return fail(close == ']' ? NoArrayCommaMessage : NoObjectCommaMessage);
    ++pos_;
    more = true;
    return true;
}

bool JsonReader::nextElement(bool& more)
{
    return step(']', more);
}

bool JsonReader::nextMember(bool& more, std::string_view& key, std::string& scratch)
{
    if (!step('}', more) || !more)
        return !failed();
    skipSpace();
    if (pos_ == text_.size() || text_[pos_] != '"')
        return fail(NoKeyMessage);
    if (!readString(key, scratch))
        return false;
    skipSpace();
    if (pos_ == text_.size() || text_[pos_] != ':')
        return fail(NoColonMessage);
    ++pos_;
    return true;
}

bool JsonReader::readString(std::string_view& text, std::string& scratch)
{
    Kind kind = Kind::Literal;
    if (!peek(kind))
        return false;
    if (kind != Kind::String)
        return fail(NotAValueMessage);
    loneSurrogate_ = false;
    const std::size_t start = ++pos_;
    bool high = false; // bytes above ASCII, to be checked as UTF-8
    // Most strings hold no escape: a view of the input.
    while (pos_ < text_.size()) {
        const auto ch = static_cast<unsigned char>(text_[pos_]);
        if (ch == '"' || ch == '\\' || ch < 0x20)
            break;
        high = high || ch >= 0x80;
        ++pos_;
    }
    // A string that is not UTF-8 is named where it starts.
    const auto notUtf8 = [&] {
        pos_ = start - 1;
        return fail(NotUtf8StringMessage);
    };
    if (pos_ < text_.size() && text_[pos_] == '"') {
        text = text_.substr(start, pos_ - start);
        if (high && !isUtf8(text))
            return notUtf8();
        ++pos_;
        return true;
    }
    scratch.assign(text_.substr(start, pos_ - start));
    while (true) {
        if (pos_ == text_.size())
            return fail(StringOpenMessage);
        const auto ch = static_cast<unsigned char>(text_[pos_]);
        if (ch == '"')
            break;
        if (ch < 0x20)
            return fail(RawControlMessage);
        if (ch != '\\') {
            high = high || ch >= 0x80;
            scratch += static_cast<char>(ch);
            ++pos_;
            continue;
        }
        if (pos_ + 1 == text_.size())
            return fail(StringOpenMessage);
        const char escaped = text_[pos_ + 1];
        const std::string_view simple = "\"\\/bfnrt";
        const std::string_view meant = "\"\\/\b\f\n\r\t";
        if (const std::size_t at = simple.find(escaped); at != std::string_view::npos) {
            scratch += meant[at];
            pos_ += 2;
            continue;
        }
        // \uXXXX, and a surrogate pair as two of them.
        const auto unit = [&](std::size_t at) {
            if (text_.size() - at < 6 || text_[at] != '\\' || text_[at + 1] != 'u')
                return -1;
            int value = 0;
            for (std::size_t i = at + 2; i < at + 6; ++i) {
                const int digit = hexValue(text_[i]);
                if (digit < 0)
                    return -1;
                value = value * 16 + digit;
            }
            return value;
        };
        const int first = unit(pos_);
        if (first < 0)
            return fail(BadEscapeMessage);
        pos_ += 6;
        if (first >= 0xD800 && first <= 0xDBFF) {
            const int second = unit(pos_);
            if (second >= 0xDC00 && second <= 0xDFFF) {
                pos_ += 6;
                appendUtf8(scratch, 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) +
                                        (static_cast<char32_t>(second) - 0xDC00));
                continue;
            }
            loneSurrogate_ = true;
        } else if (first >= 0xDC00 && first <= 0xDFFF) {
            loneSurrogate_ = true;
        } else {
            appendUtf8(scratch, static_cast<char32_t>(first));
        }
    }
    if (high && !isUtf8(scratch))
        return notUtf8();
    ++pos_;
    text = scratch;
    return true;
}

bool JsonReader::readNumber(std::string_view& text)
{
    Kind kind = Kind::Literal;
    if (!peek(kind))
        return false;
    const std::size_t start = pos_;
    const auto digits = [&] {
        const std::size_t first = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_]))
            ++pos_;
        return pos_ > first;
    };
    const auto at = [&](char ch) { return pos_ < text_.size() && text_[pos_] == ch; };
    if (at('-'))
        ++pos_;
    if (at('0'))
        ++pos_;
    else if (!digits())
        return fail(BadNumberMessage);
    if (at('.')) {
        ++pos_;
        if (!digits())
            return fail(BadNumberMessage);
    }
    if (at('e') || at('E')) {
        ++pos_;
        if (at('+') || at('-'))
            ++pos_;
        if (!digits())
            return fail(BadNumberMessage);
    }
    text = text_.substr(start, pos_ - start);
    return true;
}

bool JsonReader::readLiteral()
{
    Kind kind = Kind::Literal;
    if (!peek(kind))
        return false;
    for (const std::string_view literal : {"true", "false", "null"}) {
        if (text_.substr(pos_).starts_with(literal)) {
            pos_ += literal.size();
            return true;
        }
    }
    return fail(NotAValueMessage);
}

bool JsonReader::skipValue()
{
    const std::size_t depth = open_.size();
    std::string scratch;
    std::string_view ignored;
    do {
        // At the start of a value.
        Kind kind = Kind::Literal;
        if (!peek(kind))
            return false;
        switch (kind) {
        case Kind::Array:
        case Kind::Object:
            enter();
            break;
        case Kind::String:
            readString(ignored, scratch);
            break;
        case Kind::Number:
            readNumber(ignored);
            break;
        case Kind::Literal:
            readLiteral();
            break;
        }
        // On to the next value inside, leaving the containers that end here.
        bool more = false;
        while (!failed() && open_.size() > depth && !more)
            if (open_.back().close == ']')
                nextElement(more);
            else
                nextMember(more, ignored, scratch);
    } while (!failed() && open_.size() > depth);
    return !failed();
}

bool JsonReader::finish()
{
    if (failed())
        return false;
    skipSpace();
    return pos_ == text_.size() || fail(TrailingMessage);
}
