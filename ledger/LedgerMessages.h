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

// Why a statistics file is not one, as its check tells it.
inline constexpr const char* NotListFileMessage =
    Translatable("Ledger", "не файл статистики: не начинается с «LVF»");
inline constexpr const char* CutInCountMessage =
    Translatable("Ledger", "обрывается на байте %d: число строк не полно");
inline constexpr const char* CutInRowMessage =
    Translatable("Ledger", "обрывается на байте %d: строка %d из %d не полна");
inline constexpr const char* BeyondFormatMessage = Translatable(
    "Ledger", "за пределами формата: больше 65535 строк, подэлементов или байтов в тексте");

// A UTF-8 text that a statistics file cannot hold.
inline constexpr const char* TooLongTextMessage =
    Translatable("Ledger", "текст длиннее 65535 байт");
inline constexpr const char* ZeroCharacterMessage =
    Translatable("Ledger", "знак U+0000: файл статистики обрывает текст на нём");
inline constexpr const char* NotUtf8Message = Translatable("Ledger", "не текст UTF-8 (байт %d)");
inline constexpr const char* NotInCp1251Message =
    Translatable("Ledger", "знака «%s» (%s) нет в кодировке Windows-1251");

// Refusals of an import, CSV and JSON.
inline constexpr const char* MoreReasonsMessage = Translatable("Ledger", "ещё причин: %d");
inline constexpr const char* UnquotedQuoteMessage =
    Translatable("Ledger", "кавычка внутри поля без кавычек");
inline constexpr const char* UnclosedQuoteMessage =
    Translatable("Ledger", "кавычка не закрыта до конца файла");
inline constexpr const char* AfterQuoteMessage =
    Translatable("Ledger", "после закрывающей кавычки нет запятой или конца строки");
inline constexpr const char* FieldCountMessage = Translatable("Ledger", "полей %d, а нужно 5");
inline constexpr const char* FieldTextMessage = Translatable("Ledger", "поле «%s»: %s");
inline constexpr const char* TooManyLinesMessage =
    Translatable("Ledger", "строк %d, а файл статистики держит не больше 65535");
inline constexpr const char* NoHeaderMessage =
    Translatable("Ledger", "первая строка не заголовок «%s»");
inline constexpr const char* NotArrayMessage = Translatable("Ledger", "не массив записей");
inline constexpr const char* NotObjectMessage = Translatable("Ledger", "не объект");
inline constexpr const char* CaptionNotStringMessage =
    Translatable("Ledger", "«caption» не строка");
inline constexpr const char* CaptionTextMessage = Translatable("Ledger", "«caption»: %s");
inline constexpr const char* SubItemsNotArrayMessage =
    Translatable("Ledger", "«subItems» не массив строк");
inline constexpr const char* SubItemNotStringMessage =
    Translatable("Ledger", "«subItems» %d не строка");
inline constexpr const char* SubItemTextMessage = Translatable("Ledger", "«subItems» %d: %s");
inline constexpr const char* TooManySubItemsMessage =
    Translatable("Ledger", "подэлементов больше 65535");
inline constexpr const char* NotImageIndexMessage =
    Translatable("Ledger", "«imageIndex» не целое от -2147483648 до 2147483647");
inline constexpr const char* LoneSurrogateMessage =
    Translatable("Ledger", "не текст: половина суррогатной пары без другой");
inline constexpr const char* UnknownKeyMessage =
    Translatable("Ledger", "ключ «%s» не из записи (caption, subItems, imageIndex)");
inline constexpr const char* RepeatedKeyMessage = Translatable("Ledger", "ключ «%s» повторён");
inline constexpr const char* TooManyRecordsMessage =
    Translatable("Ledger", "записей %d, а файл статистики держит не больше 65535");
inline constexpr const char* JsonPlaceMessage =
    Translatable("Ledger", "строка %d, знак %d: не JSON: %s");
inline constexpr const char* NoValueMessage = Translatable("Ledger", "нет значения");
inline constexpr const char* NotAValueMessage = Translatable("Ledger", "не значение JSON");
inline constexpr const char* ArrayOpenMessage = Translatable("Ledger", "массив не закрыт");
inline constexpr const char* ObjectOpenMessage = Translatable("Ledger", "объект не закрыт");
inline constexpr const char* NoArrayCommaMessage =
    Translatable("Ledger", "нет запятой между элементами массива");
inline constexpr const char* NoObjectCommaMessage =
    Translatable("Ledger", "нет запятой между членами объекта");
inline constexpr const char* NoKeyMessage = Translatable("Ledger", "нет ключа в кавычках");
inline constexpr const char* NoColonMessage = Translatable("Ledger", "нет двоеточия после ключа");
inline constexpr const char* StringOpenMessage = Translatable("Ledger", "строка не закрыта");
inline constexpr const char* RawControlMessage =
    Translatable("Ledger", "управляющий знак в строке без экранирования");
inline constexpr const char* BadEscapeMessage =
    Translatable("Ledger", "неверная экранирующая последовательность");
inline constexpr const char* NotUtf8StringMessage = Translatable("Ledger", "строка не в UTF-8");
inline constexpr const char* BadNumberMessage = Translatable("Ledger", "неверное число");
inline constexpr const char* TrailingMessage =
    Translatable("Ledger", "лишнее после конца документа");

// How an import's refusals are named, and the count of those not shown.
inline constexpr const char* RecordLineMessage = Translatable("Ledger", "запись %d: %s");
inline constexpr const char* MoreLinesMessage = Translatable("Ledger", "ещё строк с отказом: %d");
inline constexpr const char* MoreRecordsMessage =
    Translatable("Ledger", "ещё записей с отказом: %d");
