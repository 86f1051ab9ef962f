#pragma once

// Marks a text that the layers above show translated. lupdate reads a call as it reads
// QT_TRANSLATE_NOOP: `context` is the text's group in the catalogue. The text itself is the
// program's own Russian wording, and what the pure core hands on.
constexpr const char* Translatable(const char* /*context*/, const char* text)
{
    return text;
}
