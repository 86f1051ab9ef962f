#pragma once

// The captions of the list's columns are the rules'.
#include "rules/Messages.h"

// Texts of the ledger's findings, UTF-8. "%s" and "%d" are filled in order. The layers above
// translate them under the context "Ledger".

inline constexpr const char* ShapeMessage = Translatable("Ledger", "подэлементов %d, а нужно 4");
inline constexpr const char* EmptyFieldMessage = Translatable("Ledger", "поле «%s» пусто");
inline constexpr const char* NotMomentMessage =
    Translatable("Ledger", "поле «%s»: «%s» не дата и время вида «07.03.2004  21:05:09»");
inline constexpr const char* NotTimeMessage =
    Translatable("Ledger", "поле «%s»: «%s» не время вида «05:30:00»");
inline constexpr const char* NotPaymentMessage = Translatable(
    "Ledger", "поле «%s»: «%s» не сумма, которую держит поле (до 4 цифр, точка, до 2 цифр)");
inline constexpr const char* NotTrafficMessage =
    Translatable("Ledger", "поле «%s»: «%s» не число, которое держит поле (до 6 цифр)");
// The connect check does not limit month and year; the calendar does.
inline constexpr const char* MonthMessage =
    Translatable("Ledger", "В \"%s\" МЕСЯЦ указан неверно. Допустимое значение от 01 до 12.");
inline constexpr const char* YearMessage =
    Translatable("Ledger", "В \"%s\" ГОД указан неверно. Допустимое значение от 0001 до 9999.");
inline constexpr const char* DisconnectDayMessage = Translatable(
    "Ledger", "В \"Отключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до %d.");
inline constexpr const char* DisconnectMismatchMessage = Translatable(
    "Ledger", "«Отключено» «%s» не следует из «Подключено» и «Время в сети»: должно быть «%s»");
inline constexpr const char* NoDerivedDisconnect = Translatable("Ledger", "вне календаря");
// A finding or a refusal named by its row (from 1).
inline constexpr const char* RowLineMessage = Translatable("Ledger", "строка %d: %s");
