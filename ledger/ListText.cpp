#include "ledger/ListText.h"

#include "statfile/ListFileFormat.h"

Cp1251Encoding ListTextFromUtf8(std::string_view utf8)
{
    Cp1251Encoding encoded = Utf8ToCp1251(utf8);
    if (!encoded.problem.empty()) {
        return encoded;
    }
    if (encoded.bytes.find('\0') != std::string::npos) {
        encoded.problem = "знак U+0000: файл статистики обрывает текст на нём";
    } else if (encoded.bytes.size() > ListFileFormat::MaxCount) {
        encoded.problem = "текст длиннее 65535 байт";
    }
    return encoded;
}
