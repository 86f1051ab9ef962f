#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Where an export writes its text: kept whole, or handed on in pieces as it grows, so that an
// export to a stream holds one piece at a time however large the text.
class TextOutput
{
public:
    // Delivers a piece; false when it could not (nothing more is handed on after that).
    using Drain = std::function<bool(std::string_view piece)>;

    // Keeps the whole text.
    TextOutput() = default;
    explicit TextOutput(Drain drain);

    // The writers append here. Kept whole, this is the text once finished.
    std::string& text() { return text_; }
    // A point where the writer has finished a part (a row): the text so far may be handed on.
    void partDone()
    {
        if (drain_ && text_.size() >= PieceSize)
            handOn();
    }
    // Hands on what is left; whether every piece was delivered.
    bool finish();

private:
    static constexpr std::size_t PieceSize = std::size_t{1} << 18;

    void handOn();

    Drain drain_;
    std::string text_;
    bool failed_ = false;
};
