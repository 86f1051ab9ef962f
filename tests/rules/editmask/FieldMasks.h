#pragma once

// The masks of the editor's fields, written out here so that the tests pin their texts.
inline constexpr const char* Connect = "!90.00.2000  00:00:00;1;0";
inline constexpr const char* Online = "!900:00:00;1;0";
inline constexpr const char* Money = "!9000.00;1;0";
inline constexpr const char* Traffic = "!900000;1;0";
// The connect mask frozen on a first row of March 2004.
inline constexpr const char* ConnectMarch = "!90.\\0\\3\\.\\2\\0\\0\\4  00:00:00;1;0";
