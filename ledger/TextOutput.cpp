#include "ledger/TextOutput.h"

TextOutput::TextOutput(Drain drain) : drain_(std::move(drain))
{
    text_.reserve(2 * PieceSize);
}

void TextOutput::handOn()
{
    if (!failed_ && !drain_(text_))
        failed_ = true;
    text_.clear();
}

bool TextOutput::finish()
{
    if (drain_ && !text_.empty())
        handOn();
    return !failed_;
}
