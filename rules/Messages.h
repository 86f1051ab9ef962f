#pragma once

#include <string>

// The program's own texts for field errors, shared by the rules and the window layer.
// All are UTF-8. Each message has exactly one placeholder.

inline constexpr const char* DayMessage =
    "В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до %d.";
inline constexpr const char* HoursMessage =
    "В \"%s\" ЧАСЫ указаны неверно. Допустимое значение от 00 до 23.";
inline constexpr const char* MinutesMessage =
    "В \"%s\" МИНУТЫ указаны неверно. Допустимое значение от 00 до 59.";
inline constexpr const char* SecondsMessage =
    "В \"%s\" СЕКУНДЫ указаны неверно. Допустимое значение от 00 до 59.";

// Caption of the box that shows the messages above.
inline constexpr const char* ErrorCaption = "Ошибка...";

// Text of the failure when a connect date cannot be turned into a calendar moment.
inline constexpr const char* InvalidDateEncodeMessage = "Invalid argument to date encode";

// Captions of the list's columns 1 to 5, by which the messages name the fields.
inline constexpr const char* ConnectCaption = "Подключено";
inline constexpr const char* TimeOnlineCaption = "Время в сети";
inline constexpr const char* DisconnectCaption = "Отключено";
inline constexpr const char* PaymentCaption = "Оплата";
inline constexpr const char* TrafficCaption = "Трафик (кБ)";

// Fills the first "%s" or "%d" of `format` with `value`, taken literally: a "%" inside
// `value` is not expanded again.
std::string FillPlaceholder(const std::string& format, const std::string& value);
