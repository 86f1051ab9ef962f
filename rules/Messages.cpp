#include "rules/Messages.h"

std::string FillPlaceholder(const std::string& format, const std::string& value)
{
    for (std::string::size_type i = 0; i + 1 < format.size(); ++i)
        if (format[i] == '%' && (format[i + 1] == 's' || format[i + 1] == 'd'))
            return format.substr(0, i) + value + format.substr(i + 2);
    return format;
}

std::string FillPlaceholders(const std::string& format, std::initializer_list<std::string> values)
{
    std::string text;
    std::string::size_type from = 0;
    auto value = values.begin();
    for (std::string::size_type i = 0; i + 1 < format.size() && value != values.end(); ++i) {
        if (format[i] == '%' && (format[i + 1] == 's' || format[i + 1] == 'd')) {
            text.append(format, from, i - from);
            text += *value++;
            from = i + 2;
            ++i;
        }
    }
    text.append(format, from);
    return text;
}
