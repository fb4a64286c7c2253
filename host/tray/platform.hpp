// The desktop API the shell is written against: the real one on Windows, the
// stand-in layer elsewhere. Strings are UTF-16 on both; `wide` hands a
// char16_t literal to the API's own character type.
#pragma once

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 wide strings");

inline LPCWSTR wide(const char16_t* text) { return reinterpret_cast<LPCWSTR>(text); }
#else
#include "tray/standin.hpp"

using namespace standin;

inline LPCWSTR wide(const char16_t* text) { return text; }
#endif
