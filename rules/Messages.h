#pragma once

#include "rules/Translatable.h"

#include <initializer_list>
#include <string>

// The program's own texts for field errors, shared by the rules and the window layer.
// All are UTF-8. Each message has exactly one placeholder. The layers above translate them
// under the context "FieldRules".

inline constexpr const char* DayMessage = Translatable(
    "FieldRules", "В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до %d.");
inline constexpr const char* HoursMessage =
    Translatable("FieldRules", "В \"%s\" ЧАСЫ указаны неверно. Допустимое значение от 00 до 23.");
inline constexpr const char* MinutesMessage =
    Translatable("FieldRules", "В \"%s\" МИНУТЫ указаны неверно. Допустимое значение от 00 до 59.");
inline constexpr const char* SecondsMessage = Translatable(
    "FieldRules", "В \"%s\" СЕКУНДЫ указаны неверно. Допустимое значение от 00 до 59.");

// Caption of the box that shows the messages above.
inline constexpr const char* ErrorCaption = Translatable("FieldRules", "Ошибка...");

// Text of the failure when a connect date cannot be turned into a calendar moment.
inline constexpr const char* InvalidDateEncodeMessage = "Invalid argument to date encode";

// Captions of the list's columns 1 to 5, by which the messages name the fields.
inline constexpr const char* ConnectCaption = Translatable("FieldRules", "Подключено");
inline constexpr const char* TimeOnlineCaption = Translatable("FieldRules", "Время в сети");
inline constexpr const char* DisconnectCaption = Translatable("FieldRules", "Отключено");
inline constexpr const char* PaymentCaption = Translatable("FieldRules", "Оплата");
inline constexpr const char* TrafficCaption = Translatable("FieldRules", "Трафик (кБ)");

// Fills the first "%s" or "%d" of `format` with `value`, taken literally: a "%" inside
// `value` is not expanded again.
std::string FillPlaceholder(const std::string& format, const std::string& value);
// The same for every placeholder of `format`, with `values` in order.
std::string FillPlaceholders(const std::string& format, std::initializer_list<std::string> values);
