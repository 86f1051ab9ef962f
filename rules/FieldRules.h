#pragma once

#include "rules/PartChecks.h"

#include <functional>
#include <string>
#include <string_view>

// Text forms of the five row fields, their normalisation and range checks.
// Texts are single-byte (the field texts are ASCII); positions count from 1.

int DaysInMonth(int month, int year);
std::string CopyRange(const std::string& text, int first, int last); // positions from 1
std::string TwoDigits(unsigned n);
std::string TimeText(unsigned seconds); // "hh:mm:ss"; hours past 99 take more digits
std::string ZeroBlanks(std::string text);
std::string ZeroDateTimeBlanks(std::string text);

struct FieldTexts
{
    std::string connect, time, disconnect, money, traffic;
};
FieldTexts NormalizeFields(const FieldTexts& readBack);

using ErrorSink = std::function<void(const std::string& message)>; // UTF-8 text
bool CheckTimeText(const std::string& text, bool limitHours, bool silent,
                   const std::string& caption, const ErrorSink& sink);
bool CheckConnectText(const std::string& text, bool silent, const std::string& caption,
                      const ErrorSink& sink);
// The two checks above, silent, over a view of the text: whether it passes. Readers of many
// rows call these and ask the checks above only for the message of a text that fails.
bool PassesTimeCheck(std::string_view text, bool limitHours);
bool PassesConnectCheck(std::string_view text);

// The same checks over a text already read into its numbers (PassesConnectParts,
// PassesTimeParts in PartChecks.h), for readers that have read it once: for parts that do not
// pass, the message of the first fault.
std::string ConnectPartsMessage(const DateTimeParts& parts, const std::string& caption);
std::string TimePartsMessage(int hours, int minutes, int seconds, bool limitHours,
                             const std::string& caption);

std::string FreezeConnectMask(const std::string& connectReadBack);
inline constexpr const char* ConnectMaskBase = "!90.00.2000  00:00:00;1;0";
// The masks of the other three fields, which never change.
inline constexpr const char* TimeMaskBase = "!900:00:00;1;0";
inline constexpr const char* MoneyMaskBase = "!9000.00;1;0";
inline constexpr const char* TrafficMaskBase = "!900000;1;0";
